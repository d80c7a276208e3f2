#pragma once
// CArbitraryForce2D: a load along a vertical or horizontal line whose intensity is a function of
// the position (earth pressures and surcharges). The function is evaluated from startPosition at
// point1 to endPosition at point2; a positive resultant acts toward +x on a vertical line and
// toward +y on a horizontal one.

#include "framework/forces/PointForce2D.h"
#include "framework/numerics/FunctionSampling.h"

#include <memory>
#include <optional>
#include <vector>

class CArbitraryForce2D : public CForce2D {
public:
    CArbitraryForce2D() = default;
    CArbitraryForce2D(IntensityFunction function, double fromPosition, double toPosition, const CPoint2D& first,
                      const CPoint2D& second, const CQuantity* labelQuantity, double factor);

    // Keeps the scale.
    void Set(IntensityFunction function, double fromPosition, double toPosition, const CPoint2D& first,
             const CPoint2D& second, const CQuantity* labelQuantity);

    double GetForceX() const override { return resultant.forceX; }
    double GetForceY() const override { return resultant.forceY; }
    double GetMomentAbout(const CPoint2D& point) const override { return resultant.GetMomentAbout(point); }
    // The part on the band, with its positions and points; NULL when the line has no extent in
    // that coordinate or meets the band in no length.
    CForce2D* CreatePartInXRange(double from, double to) const override { return CreatePartInRange(TRUE, from, to); }
    CForce2D* CreatePartInYRange(double from, double to) const override { return CreatePartInRange(FALSE, from, to); }
    BOOL GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                       TForceAction& action) const override;
    void GetDescription(CString& text) const override { text = "Implement this if needed"; }
    void Translate(double dx, double dy) override;
    void Scale(double factor) override;
    CForce2D* Clone() const override { return new CArbitraryForce2D(*this); }
    BOOL Combine(const CForce2D*) override { return FALSE; }
    BOOL IsZero() const override { return maxIntensity == 0.0; }

    // The start, end and largest intensities in the quantity's unit, or the fixed labels.
    void GetLabelTexts(CString& startText, CString& endText, CString& maxText) const;
    // A new copy when the line is exactly vertical, else NULL.
    CArbitraryForce2D* CreateCopyIfVertical() const;

    IntensityFunction intensityFunction;
    double startPosition = 0.0;
    double endPosition = 0.0;
    int stepCount = 100;
    CPoint2D point1;
    CPoint2D point2;
    CString startLabel;
    CString endLabel;
    CString maxLabel;
    // Not owned; NULL for fixed labels.
    const CQuantity* quantity = nullptr;
    // Applied to the function's values.
    double scale = 1.0;

    // Kept up to date with every change; a line neither vertical nor horizontal, or whose position
    // range does not match its length, keeps what it had.
    CPointForce2D resultant;
    double startIntensity = 0.0;
    double endIntensity = 0.0;
    double maxIntensity = 0.0;

private:
    // An integral of the function over a range of positions, and the range's centroid.
    struct TIntegral {
        double from;
        double to;
        int stepCount;
        double value;
        double centroid;
    };

    // IntegrateFunction over the range, or the same figures worked out before for this function.
    double Integral(double from, double to, double* centroid) const;

    // The band's stretch of the line: its positions and end points.
    struct TCut {
        double from;
        double to;
        CPoint2D first;
        CPoint2D second;
    };

    // The resultant of the function from one position to the other along the line between the
    // points; false, leaving the result as it was, when that line is neither vertical nor
    // horizontal or its length is not the positions' span.
    bool ResultantOver(double from, double to, const CPoint2D& first, const CPoint2D& second,
                       CPointForce2D& result) const;
    void UpdateResultant();
    double GetScaledIntensity(double position) const;
    // Nothing when the line has no extent in that coordinate or meets the band in no length.
    std::optional<TCut> CutInRange(BOOL byX, double from, double to) const;
    CForce2D* CreatePartInRange(BOOL byX, double from, double to) const;

    // Shared by the copies of a load until one is given a new function: a combination scales its
    // copy and cuts it at the same stations as the others do theirs.
    mutable std::shared_ptr<std::vector<TIntegral>> m_integrals;
};
