#pragma once
// CMoment2D: a concentrated moment, counter-clockwise positive.

#include "framework/forces/Force2D.h"
#include "framework/forces/ForceLabel.h"

class CMoment2D : public CForce2D {
public:
    CMoment2D() = default;
    CMoment2D(double value, const CPoint2D& at, const CQuantity* labelQuantity)
        : magnitude(value), location(at), quantity(labelQuantity)
    {
    }

    double GetForceX() const override { return 0.0; }
    double GetForceY() const override { return 0.0; }
    // The same about every point.
    double GetMomentAbout(const CPoint2D&) const override { return magnitude; }
    CForce2D* CreatePartInXRange(double from, double to) const override;
    CForce2D* CreatePartInYRange(double from, double to) const override;
    BOOL GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                       TForceAction& action) const override;
    void GetDescription(CString& text) const override;
    void Translate(double dx, double dy) override;
    void Scale(double factor) override;
    CForce2D* Clone() const override { return new CMoment2D(*this); }
    BOOL Combine(const CForce2D* other) override;
    BOOL IsZero() const override { return magnitude == 0.0; }

    // The magnitude in the quantity's unit, or the fixed label.
    CString GetLabelText() const;

    double magnitude = 0.0;
    CPoint2D location;
    CString label;
    // Not owned; NULL for a fixed label.
    const CQuantity* quantity = nullptr;
};
