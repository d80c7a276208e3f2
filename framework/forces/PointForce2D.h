#pragma once
// CPointForce2D: a concentrated force.

#include "framework/forces/Force2D.h"
#include "framework/forces/ForceLabel.h"

class CPointForce2D : public CForce2D {
public:
    CPointForce2D() = default;
    // With a quantity the label is the magnitude in its unit.
    CPointForce2D(double fx, double fy, const CPoint2D& at, const CQuantity* labelQuantity);

    // Empties the label.
    void Set(double fx, double fy, const CPoint2D& at, const CQuantity* labelQuantity);

    double GetForceX() const override { return forceX; }
    double GetForceY() const override { return forceY; }
    double GetMomentAbout(const CPoint2D& point) const override { return MomentAbout(forceX, forceY, location, point); }
    // Of a force with those components at that location.
    static double MomentAbout(double fx, double fy, const CPoint2D& at, const CPoint2D& point)
    {
        return (point.y - at.y) * fx + (at.x - point.x) * fy;
    }
    CForce2D* CreatePartInXRange(double from, double to) const override;
    CForce2D* CreatePartInYRange(double from, double to) const override;
    BOOL GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                       TForceAction& action) const override;
    void GetDescription(CString& text) const override;
    void Translate(double dx, double dy) override;
    void Scale(double factor) override;
    CForce2D* Clone() const override { return new CPointForce2D(*this); }
    // Same location: the components add, and differing label suffixes leave none.
    BOOL Combine(const CForce2D* other) override;
    BOOL IsZero() const override { return forceX == 0.0 && forceY == 0.0; }
    virtual CString GetDebugString() const;

    // The magnitude in the quantity's unit followed by the suffix, or the fixed label.
    CString GetLabelText() const;
    double GetMagnitude() const;
    // Merges the other force in as one resultant: x is weighted by the vertical components and y
    // by the horizontal ones, signs included, so that the moment is kept unless they cancel.
    void Accumulate(const CPointForce2D& other);

    double forceX = 0.0;
    double forceY = 0.0;
    CPoint2D location;
    CString label;
    CString labelSuffix;
    // Not owned; NULL for a fixed label.
    const CQuantity* quantity = nullptr;
};
