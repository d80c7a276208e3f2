/*
 * Finds the development length at both ends of one bar set in a stem member. Calculate fills a
 * record with what the ends share, CalculateEnd adds what differs and runs that end's manager, and
 * the two lengths are then stored and compared.
 */
#include "analysis/stem/BarSetDevLengthCalcs.h"

#include "analysis/stem/BarSetDevelopmentInfo.h"
#include "framework/concrete/ConcMember.h"

#include <algorithm>

using namespace NSConcrete;

IMPLEMENT_DYNCREATE(CBarSetDevLengthCalcs, CObject)

namespace {

// Fills the fields of one end and calculates its manager with the code of the piece the end
// lies in (the upper piece at a joint).
void CalculateEnd(const CConcMember& member, const CConcMemberBarSet& barSet, bool atStart, double clampedEnd,
                  int masonryCode, int concreteCodeIndex, CBarSetDevelopmentInfo& record, CBarDevLengthEqnMgr& manager)
{
    record.spacing = member.GetSpacingAtBarEnd(barSet, atStart, TRUE);
    // Spacing and depth use the bar's own end position, while the piece below is looked up with
    // the end clamped into the member.
    record.freshConcreteBelow =
        member.GetBarDepthAt(barSet, atStart ? barSet.startPosition : barSet.endPosition, TRUE);
    record.isHooked = atStart ? barSet.startHooked : barSet.endHooked;
    record.hookExtensionEndCover = atStart ? barSet.startHookCover : barSet.endHookCover;
    double offset = 0.0;
    const CConcMemberPiece* piece = member.GetPieceAt(clampedEnd, TRUE, offset);
    // An end with no piece counts as concrete and takes the member's strength and the concrete
    // code.
    record.isMasonry = piece != nullptr && piece->isMasonry;
    int code = concreteCodeIndex;
    if (record.isMasonry) {
        record.masonryFpm = piece->masonryStrength;
        code = masonryCode;
    } else {
        record.concreteFpc = member.fc;
    }
    manager.SetRecord(&record);
    manager.SetCodeAndCalculate(code);
    // The record is a local of Calculate while the managers are members, so the pointer is dropped
    // before it would dangle.
    manager.SetRecord(nullptr);
}

} // namespace

CBarSetDevLengthCalcs::CBarSetDevLengthCalcs() : CModelResultObject(VALUE_COUNT)
{
    BuildPropertyPage();
}

const CModelDescription& CBarSetDevLengthCalcs::GetDescription() const
{
    using C = CBarSetDevLengthCalcs;
    static const CModelDescription description =
        CDescriptionBuilder<C>().Bool<&C::m_bothEndsAreSame>("BothEndsAreSame").Build();
    return description;
}

void CBarSetDevLengthCalcs::Calculate(const CConcMember& member, const CConcMemberBarSet& barSet, int masonryCode,
                                      int concreteCodeIndex)
{
    m_barSetIndex = barSet.sequenceNumber;
    m_barSetName = barSet.name;
    // Bars may run past the member: from -3 to 150 in a length of 120 gives 0 and 120.
    const double start = std::max(0.0, barSet.startPosition);
    const double end = std::min(member.GetLength(), barSet.endPosition);

    CBarSetDevelopmentInfo record;
    record.cover = barSet.cover;
    record.barSize = barSet.GetBar().GetId();
    // Here option is read as the epoxy coating flag, and option2 of the member as the vertical
    // flag.
    record.isEpoxyCoated = barSet.option;
    record.rebarFs = barSet.barStress;
    record.rebarFy = member.fy;
    record.isVertical = member.option2;
    CalculateEnd(member, barSet, true, start, masonryCode, concreteCodeIndex, record, m_bottom);
    // Reuses the record of the first end, so each field that depends on the end has to be set
    // again in CalculateEnd.
    CalculateEnd(member, barSet, false, end, masonryCode, concreteCodeIndex, record, m_top);

    const double bottomLength = m_bottom.GetDevelopmentLength();
    const double topLength = m_top.GetDevelopmentLength();
    StoreValue(VALUE_BOTTOM_LENGTH, bottomLength);
    StoreValue(VALUE_TOP_LENGTH, topLength);
    // An exact comparison, so the slightest difference between the lengths counts as different.
    m_bothEndsAreSame = bottomLength == topLength ? TRUE : FALSE;
}
