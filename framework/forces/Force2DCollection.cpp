/*
 * Holds a list of mixed loads, builds the common kinds in place and adds up their components and
 * moments. The sums rely on each load's virtual methods, so distributed and concentrated loads
 * count alike through their resultants. A null entry adds nothing to a sum and is passed over by a
 * search, and an empty list sums to 0.0.
 */
#include "framework/forces/Force2DCollection.h"

#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"

#include <memory>

void CForce2DCollection::Add(CForce2D* force)
{
    // Null is dropped, so the result of CreatePartInXRange or CreatePartInYRange can be handed in
    // unchecked.
    if (force != nullptr)
        forces.Add(force);
}

void CForce2DCollection::AddLineForce(double startIntensity, double endIntensity, const CPoint2D& start,
                                      const CPoint2D& end, const CString& startLabel, const CString& endLabel,
                                      double inclination, int tag, const CQuantity* quantity)
{
    auto load = std::make_unique<CLineForce2D>(startIntensity, endIntensity, start, end, inclination, quantity);
    load->startLabel = startLabel;
    load->endLabel = endLabel;
    load->tag = tag;
    forces.Add(std::move(load));
}

void CForce2DCollection::AddPointForce(double forceX, double forceY, const CPoint2D& location,
                                       const CQuantity* quantity, int tag, const CString& labelSuffix)
{
    auto force = std::make_unique<CPointForce2D>(forceX, forceY, location, quantity);
    force->labelSuffix = labelSuffix;
    force->tag = tag;
    forces.Add(std::move(force));
}

void CForce2DCollection::AddLabelledPointForce(double forceX, double forceY, const CPoint2D& location,
                                               const CString& label, int tag)
{
    // No quantity is passed, as the label text is given ready-made.
    auto force = std::make_unique<CPointForce2D>(forceX, forceY, location, nullptr);
    force->label = label;
    force->tag = tag;
    forces.Add(std::move(force));
}

CForce2D* CForce2DCollection::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return forces[index];
}

CForce2D* CForce2DCollection::FindByTag(int tag) const
{
    // Tags need not be unique; the earliest load with the tag wins.
    for (CForce2D* force : forces) {
        if (force != nullptr && force->tag == tag)
            return force;
    }
    return nullptr;
}

double CForce2DCollection::SumForceX() const
{
    double sum = 0.0;
    for (const CForce2D* force : forces)
        sum += force != nullptr ? force->GetForceX() : 0.0;
    return sum;
}

double CForce2DCollection::SumForceY() const
{
    double sum = 0.0;
    for (const CForce2D* force : forces)
        sum += force != nullptr ? force->GetForceY() : 0.0;
    return sum;
}

double CForce2DCollection::SumMomentAbout(const CPoint2D& point) const
{
    double sum = 0.0;
    for (const CForce2D* force : forces)
        sum += force != nullptr ? force->GetMomentAbout(point) : 0.0;
    return sum;
}

void CForce2DCollection::GetConcentratedLoadPoints(TPoint2DArray& points) const
{
    // Runs from the last load to the first and appends to what points already holds. A null entry
    // fails both casts, and a load of neither kind adds no point.
    for (INT_PTR i = forces.GetUpperBound(); i >= 0; --i) {
        if (const auto* force = dynamic_cast<const CPointForce2D*>(forces[i]))
            points.Add(force->location);
        else if (const auto* moment = dynamic_cast<const CMoment2D*>(forces[i]))
            points.Add(moment->location);
    }
}

void CForce2DCollection::RemoveAll(BOOL deleteForces)
{
    // With FALSE the loads themselves live on, so something else has to own them.
    if (deleteForces)
        forces.DeleteAll();
    else
        forces.RemoveAll();
}
