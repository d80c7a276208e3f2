#pragma once
// CForce2D: a load in the plane of the wall's cross-section. Positions in inches, forces in
// pounds, line intensities in pounds per inch, moments in inch-pounds counter-clockwise positive.

#include "framework/geometry/Point2D.h"
#include "platform/mfc/String.h"

// What a load or a part of it adds up to: its components and its moment about a point.
struct TForceAction {
    double forceX = 0.0;
    double forceY = 0.0;
    double moment = 0.0;
};

class CForce2D {
public:
    virtual ~CForce2D() = default;

    // Of the resultant for a distributed load; 0 for a moment.
    virtual double GetForceX() const = 0;
    virtual double GetForceY() const = 0;
    virtual double GetMomentAbout(const CPoint2D& point) const = 0;
    // A new load, owned by the caller, for the part with from <= x (or y) <= to; NULL for none.
    virtual CForce2D* CreatePartInXRange(double from, double to) const = 0;
    virtual CForce2D* CreatePartInYRange(double from, double to) const = 0;
    // What the part CreatePartInXRange (byX) or CreatePartInYRange makes would add up to, its
    // moment about the point, without making it; FALSE where none is made.
    virtual BOOL GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                               TForceAction& action) const = 0;
    virtual void GetDescription(CString& text) const = 0;
    virtual void Translate(double dx, double dy) = 0;
    // Multiplies the magnitudes and the number that a fixed label begins with.
    virtual void Scale(double factor) = 0;
    virtual CForce2D* Clone() const = 0;
    // Adds a load of the same kind at the same place into this one; FALSE and no change otherwise.
    virtual BOOL Combine(const CForce2D* other) = 0;
    virtual BOOL IsZero() const = 0;

    // Chosen by whoever adds the force to a collection.
    int tag = 0;
    // Shown in load labels.
    CString name;
    CString note;

protected:
    // Ends included.
    static BOOL IsInBand(double value, double from, double to) { return from <= value && value <= to; }

    CForce2D() = default;
    CForce2D(const CForce2D&) = default;
    CForce2D& operator=(const CForce2D&) = default;
};
