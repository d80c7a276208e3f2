#pragma once
// CForce2DCollection: the loads of one calculation in insertion order. An owning collection
// deletes its forces when it is destroyed; one that borrows them (ownsForces FALSE) forgets them.

#include "framework/forces/Force2D.h"
#include "framework/forces/ForceLabel.h"
#include "framework/geometry/Point2DArray.h"
#include "platform/mfc/OwningPtrArray.h"

class CForce2DCollection {
public:
    CForce2DCollection() = default;
    ~CForce2DCollection() { RemoveAll(ownsForces); }
    CForce2DCollection(const CForce2DCollection&) = delete;
    CForce2DCollection& operator=(const CForce2DCollection&) = delete;

    // Takes the force over; NULL is ignored.
    void Add(CForce2D* force);
    void AddLineForce(double startIntensity, double endIntensity, const CPoint2D& start, const CPoint2D& end,
                      const CString& startLabel, const CString& endLabel, double inclination, int tag,
                      const CQuantity* quantity);
    void AddPointForce(double forceX, double forceY, const CPoint2D& location, const CQuantity* quantity, int tag,
                       const CString& labelSuffix);
    void AddLabelledPointForce(double forceX, double forceY, const CPoint2D& location, const CString& label, int tag);

    int GetCount() const { return static_cast<int>(forces.GetSize()); }
    // NULL for an index out of range.
    CForce2D* GetAt(int index) const;
    // The first force with that tag, or NULL.
    CForce2D* FindByTag(int tag) const;

    double SumForceX() const;
    double SumForceY() const;
    double SumMomentAbout(const CPoint2D& point) const;
    // Appends the locations of the point forces and moments, from the last force to the first.
    void GetConcentratedLoadPoints(TPoint2DArray& points) const;

    // Deletes the forces first when asked, last first.
    void RemoveAll(BOOL deleteForces);

    COwningPtrArray<CForce2D> forces;
    BOOL ownsForces = TRUE;
};
