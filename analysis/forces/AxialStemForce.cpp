/*
 * Rebuilds the dead and live point forces and their text label from a load set. The forces are
 * members that one collection refers to, while the label is a new heap object handed to the other.
 */
#include "analysis/forces/AxialStemForce.h"

#include "analysis/forces/ForcePlace.h"

#include <memory>

namespace {

CString FormatLabelValue(ETTzqQuantity quantity, double value)
{
    CString text;
    GetForceQuantity(quantity)->Format(text, value, TRUE, 2);
    return text;
}

} // namespace

CAxialStemForce::CAxialStemForce()
{
    // The collection points at members of this object, so it must not delete them.
    loads.ownsForces = FALSE;
}

void CAxialStemForce::Calculate(const CLoadSet& loadSet)
{
    // Both lists are emptied first, so a repeated calculation does not add the same loads and
    // label twice.
    loads.RemoveAll(FALSE);
    labels.RemoveAll(TRUE);
    const CPoint2D at = GetLoadSetPoint(loadSet, CLoadSet::POINT_AXIAL_LOAD);
    const CQuantity* axial = GetForceQuantity(TQ_AXIAL_FORCE);
    deadLoad.Set(0.0, -loadSet.m_AxialDeadLoad, at, axial);
    liveLoad.Set(0.0, -loadSet.m_AxialLiveLoad, at, axial);
    loads.Add(&deadLoad);
    loads.Add(&liveLoad);

    auto label = std::make_unique<CPointForce2D>(0.0, -1.0, at, nullptr);
    label->label.Format("DL=%s, LL=%s", static_cast<const char*>(FormatLabelValue(TQ_AXIAL_FORCE, loadSet.m_AxialDeadLoad)),
                        static_cast<const char*>(FormatLabelValue(TQ_AXIAL_FORCE, loadSet.m_AxialLiveLoad)));
    if (loadSet.m_AxialEccentricity != 0.0)
        label->label += "  (e=" + FormatLabelValue(TQ_FORCE_ECCENTRICITY, loadSet.m_AxialEccentricity) + ")";
    // Ownership passes to the collection here; until then the unique_ptr frees the label if
    // formatting throws.
    labels.Add(label.release());
    eccentricity = loadSet.m_AxialEccentricity;
}
