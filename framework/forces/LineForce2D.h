#pragma once
// CLineForce2D: a trapezoidal line load between two points. With inclination 0 a positive load
// acts perpendicular to the line, to the right of the direction from start to end (a line drawn
// upward pushes toward +x, one drawn toward +x pushes toward -y); a positive inclination turns
// it clockwise.

#include "framework/forces/PointForce2D.h"

class CLineForce2D : public CForce2D {
public:
    CLineForce2D() = default;
    CLineForce2D(double startValue, double endValue, const CPoint2D& from, const CPoint2D& to, double angle,
                 const CQuantity* labelQuantity);

    void Set(double startValue, double endValue, const CPoint2D& from, const CPoint2D& to, double angle,
             const CQuantity* labelQuantity);

    double GetForceX() const override { return resultant.forceX; }
    double GetForceY() const override { return resultant.forceY; }
    // Exact also where the intensity changes sign and the resultant alone would lose a couple.
    double GetMomentAbout(const CPoint2D& point) const override;
    // The part cut to the band, intensities interpolated; a load wholly outside it gives a load
    // of zero length at (0, 0). NULL for an empty band or a load of no length.
    CForce2D* CreatePartInXRange(double from, double to) const override { return CreatePartInRange(TRUE, from, to); }
    CForce2D* CreatePartInYRange(double from, double to) const override { return CreatePartInRange(FALSE, from, to); }
    BOOL GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                       TForceAction& action) const override;
    void GetDescription(CString& text) const override;
    void Translate(double dx, double dy) override;
    void Scale(double factor) override;
    CForce2D* Clone() const override { return new CLineForce2D(*this); }
    // Exactly the same points and inclination: the intensities add.
    BOOL Combine(const CForce2D* other) override;
    BOOL IsZero() const override;

    // Both intensities in the quantity's unit, or the fixed labels.
    void GetLabelTexts(CString& startText, CString& endText) const;
    CPointForce2D GetResultant() const { return resultant; }
    // A new load on the same points carrying the horizontal component of this one: intensities
    // times |Fx| / |F|, turned to act horizontally toward the side Fx acts on.
    CLineForce2D* CreateXComponentLoad() const;

    double startIntensity = 0.0;
    double endIntensity = 0.0;
    CPoint2D start;
    CPoint2D end;
    double inclination = 0.0;
    // Kept up to date with every change.
    CPointForce2D resultant;
    CString startLabel;
    CString endLabel;
    // Not owned; NULL for fixed labels.
    const CQuantity* quantity = nullptr;

private:
    void UpdateResultant();
    CForce2D* CreatePartInRange(BOOL byX, double from, double to) const;
};
