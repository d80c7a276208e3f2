/*
 * Builds one load's bearing share with its moment worked out once, and keeps such records in a
 * list that owns them and lends out plain pointers.
 */
#include "analysis/stability/BearingContributorForce.h"

// With 10 vertical at x = 2 and 3 horizontal at y = 4, the moment is 20 - 12 = 8. Changing a force
// or offset afterwards leaves it as it was.
CBearingContributorForce::CBearingContributorForce(const CString& name, ETLoadSource verticalStrength,
                                                   ETLoadSource horizontalStrength, ETLoadSource verticalStability,
                                                   ETLoadSource horizontalStability, double vertForce,
                                                   double horzForce, double vertForceOffset, double horzForceOffset)
    : name(name), horizontalSourceStrength(horizontalStrength), verticalSourceStrength(verticalStrength),
      horizontalSourceStability(horizontalStability), verticalSourceStability(verticalStability), horzForce(horzForce),
      vertForce(vertForce), horzForceOffset(horzForceOffset), vertForceOffset(vertForceOffset),
      moment(vertForce * vertForceOffset - horzForce * horzForceOffset)
{
}

CBearingContributorForce* CBearingContributorForceCollection::Add(std::unique_ptr<CBearingContributorForce> record)
{
    // Read before the move, which leaves the unique_ptr empty.
    CBearingContributorForce* added = record.get();
    m_records.Add(std::move(record));
    return added;
}

CBearingContributorForce* CBearingContributorForceCollection::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_records.GetAt(index) : nullptr;
}
