/*
 * Works out the stem's moment capacity over its height, separately for negative and positive
 * bending. CSignificantPoints collects the heights where the capacity can change, with a section
 * for each direction; WorkOutMomentCapacities scales the bars for development, runs an equation
 * manager per section and keeps the results as points sorted by height. The lookup, the list of
 * heights and the plot read those points through m_worked, which several objects may hold at once
 * when a share is used. Calculate must therefore run after the development lengths and forces are
 * ready.
 */
#include "analysis/stem/StemMomentCapacityCalcs.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/CapacityLookup.h"
#include "analysis/stem/StemCodes.h"
#include "analysis/stem/StemDevelopmentCalcEqnMgr.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/StemMomentCapacityShare.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/concrete/ConcMember.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

using namespace NSConcrete;

namespace {

// Points closer together than this count as one place when they are merged.
constexpr double kMergeDistance = 0.01;

// A place where the capacity can change, with its sections for either direction.
struct TSigPt {
    double height = 0.0;
    // A set of bits: a side of a section change carries CAPACITY_POINT_ONE_SIDE as well as the
    // section-change bit.
    int kind = 0;
    // Null when the point says nothing about that direction; Merge may fill it from a point at the
    // same place.
    std::unique_ptr<CConcSection> negative;
    std::unique_ptr<CConcSection> positive;
};

// Serves for one Collect call, which moves the points out. It keeps references to the member and
// the development lengths, so both must outlive it.
class CSignificantPoints {
public:
    CSignificantPoints(const CConcMember& member, const TStemCodes& codes, bool pinned,
                       const CStemDevLengthCalcs& developments)
        : m_member(member), m_codes(codes), m_pinned(pinned), m_developments(developments)
    {
    }

    std::vector<TSigPt> Collect();

private:
    void Add(double height, int kind, bool negative, bool positive, int jointRule,
             const CConcMemberBarSet* startSubject = nullptr, const CConcMemberBarSet* endSubject = nullptr);
    double RequiredLength(const CConcMemberBarSet& barSet, double position) const;
    void AddBarSetPoints(const CConcMemberBarSet& barSet);
    void AddSectionChanges();
    double TrialCapacity(double height, bool negative, int jointRule) const;
    void Merge();

    const CConcMember& m_member;
    TStemCodes m_codes;
    bool m_pinned;
    const CStemDevLengthCalcs& m_developments;
    std::vector<TSigPt> m_points;
};

// Builds a section only for the directions asked for. The joint rule selects the piece to use
// where two meet, and the subjects name the bar set whose development starts or ends at this
// height.
void CSignificantPoints::Add(double height, int kind, bool negative, bool positive, int jointRule,
                             const CConcMemberBarSet* startSubject, const CConcMemberBarSet* endSubject)
{
    TSigPt point;
    point.height = height;
    point.kind = kind;
    if (negative)
        point.negative = m_member.CreateSectionAt(height, TRUE, jointRule, startSubject, endSubject);
    if (positive)
        point.positive = m_member.CreateSectionAt(height, FALSE, jointRule, startSubject, endSubject);
    m_points.push_back(std::move(point));
}

// The development length toward one end, by the code of the piece there.
double CSignificantPoints::RequiredLength(const CConcMemberBarSet& barSet, double position) const
{
    double offset = 0.0;
    const CConcMemberPiece* piece = m_member.GetPieceAt(position, TRUE, offset);
    CStemDevelopmentCalcEqnMgr manager;
    CBarSetDevelopmentInfo& record = manager.GetRecord();
    record.spacing = barSet.spacing;
    record.cover = barSet.cover;
    record.barSize = barSet.GetBar().GetId();
    record.isEpoxyCoated = barSet.option;
    record.rebarFy = m_member.fy;
    record.rebarFs = barSet.barStress;
    record.concreteFpc = m_member.fc;
    record.isVertical = m_member.option2;
    // Repeats the clamping done by AddBarSetPoints: a bar set starting at -6 is asked about at 0,
    // which must still count as its start and use the start hook.
    record.isHooked = position <= std::max(0.0, barSet.startPosition) ? barSet.startHooked : barSet.endHooked;
    // The greater depth of the two ends serves for both, and a negative depth counts as 0.
    record.freshConcreteBelow = std::max({0.0, m_member.GetBarDepthAt(barSet, barSet.startPosition, TRUE),
                                          m_member.GetBarDepthAt(barSet, barSet.endPosition, TRUE)});
    record.isMasonry = piece != nullptr && piece->isMasonry;
    if (record.isMasonry)
        record.masonryFpm = piece->masonryStrength;
    const int code = record.isMasonry ? m_codes.masonry : m_codes.concrete;
    // The record and the code together are the key of the remembered lengths, so the record has to
    // be complete before this lookup.
    if (const std::optional<double> remembered = m_developments.FindRememberedLength(record, code))
        return *remembered;
    manager.SetCodeAndCalculate(code);
    const double length = manager.GetDevelopmentLength();
    m_developments.RememberLength(record, code, length);
    return length;
}

// Adds the places where this bar set begins, becomes fully developed, stops being so and ends. An
// end lapped with another set is mostly covered by a single lap point instead.
void CSignificantPoints::AddBarSetPoints(const CConcMemberBarSet& barSet)
{
    const double length = m_member.GetLength();
    // Bars may reach beyond the member; only the part within it counts. A set from -12 to 40 in a
    // stem of 120 is taken from 0 to 40.
    const double s0 = std::max(0.0, barSet.startPosition);
    const double s1 = std::min(length, barSet.endPosition);
    const double ld1 = RequiredLength(barSet, s0);
    const double ld2 = RequiredLength(barSet, s1);
    // Read below as bar start, end of the lower development, start of the upper development and
    // bar end. A bar from 0 to 60 that needs 20 at each end would read 0, 20, 40, 60. The starting
    // values describe a bar with no development zones.
    std::array<double, 4> range = {s0, s0, s1, s1};
    m_member.GetFullyDevelopedRange(barSet, ld1, ld2, range);

    for (const bool atStart : {true, false}) {
        BOOL differentSize = FALSE;
        BOOL differentCover = FALSE;
        BOOL differentSpacing = FALSE;
        int lapKind = LAP_NONE;
        const bool lapped =
            m_member.GetLapInfo(barSet, atStart, differentSize, differentCover, lapKind, differentSpacing) != FALSE;
        // At its start the bar lies in the piece above and at its end in the piece below, so a bar
        // end right at a joint takes the section that holds the bar.
        const int jointRule = atStart ? JOINT_UPPER_PIECE : JOINT_LOWER_PIECE;
        const double barEnd = atStart ? barSet.startPosition : barSet.endPosition;
        if (lapped) {
            const bool sameBars = !differentSize && !differentCover && !differentSpacing;
            // A lap of equal bars does not change the section, so it gets no point at a bar set's
            // end, and at a start only when the stem has more than one piece.
            const bool leftOut = sameBars && (!atStart || m_member.GetPieceCount() == 1);
            if (!leftOut)
                Add(barEnd, CAPACITY_POINT_LAP, lapKind == LAP_BACKFILL_FACE || lapKind == LAP_CENTRED,
                    lapKind == LAP_TOE_FACE || lapKind == LAP_CENTRED, JOINT_UPPER_PIECE);
        }
        // The lap point stands in for the bar end. Centred bars lapped at a different cover go on,
        // because their effective depth changes there.
        if (lapped && !(barSet.face == FACE_CENTRED && differentCover))
            continue;
        // Bars on the toe side do not count for negative bending, nor those on the backfill side
        // for positive bending. The lap kinds leave out a direction that the lap point above
        // already covers.
        const bool negative =
            barSet.face != FACE_TOE_SIDE && lapKind != LAP_BACKFILL_FACE && lapKind != LAP_CENTRED;
        const bool positive =
            barSet.face != FACE_BACKFILL_SIDE && lapKind != LAP_TOE_FACE && lapKind != LAP_CENTRED;
        if (atStart) {
            Add(range[0], CAPACITY_POINT_BAR_END, negative, positive, jointRule);
            // With no development zone both heights coincide, and a second point would only repeat
            // the first.
            if (range[1] > range[0])
                Add(range[1], CAPACITY_POINT_DEVELOPMENT_END, negative, positive, jointRule, &barSet, nullptr);
        } else if (barSet.endPosition <= length) {
            Add(range[3], CAPACITY_POINT_BAR_END, negative, positive, jointRule);
            if (range[3] > range[2] && range[2] >= 0.0)
                Add(range[2], CAPACITY_POINT_DEVELOPMENT_END, negative, positive, jointRule, nullptr, &barSet);
        }
    }
}

// A throwaway calculation for comparing the two sides of a joint. It sets no axial force and
// applies no development factors, so its result is not one of the stem's capacities.
double CSignificantPoints::TrialCapacity(double height, bool negative, int jointRule) const
{
    const std::unique_ptr<CConcSection> section = m_member.CreateSectionAt(height, negative, jointRule, nullptr, nullptr);
    if (section == nullptr)
        return 0.0;
    CStemMomentCapacityEqnMgr manager;
    manager.SetSection(section.get());
    manager.SetPinnedBase(m_pinned);
    manager.SetCodeAndCalculate(m_codes.For(section->isMasonry));
    return manager.GetCapacity();
}

void CSignificantPoints::AddSectionChanges()
{
    double joint = 0.0;
    for (int i = 1; i < m_member.GetPieceCount(); ++i) {
        const CConcMemberPiece* lower = m_member.GetPiece(i - 1);
        const CConcMemberPiece* upper = m_member.GetPiece(i);
        joint += lower->length;
        // A joint matters only if the thickness or the material jumps: 12 meeting 12 in the same
        // material is passed over, 12 meeting 8 is not.
        if (upper->startThickness == lower->endThickness && upper->isMasonry == lower->isMasonry)
            continue;
        // The comparison is exact and covers both directions, so any difference at all leads to
        // two points.
        const bool same = TrialCapacity(joint, true, JOINT_LOWER_PIECE) == TrialCapacity(joint, true, JOINT_UPPER_PIECE) &&
                          TrialCapacity(joint, false, JOINT_LOWER_PIECE) == TrialCapacity(joint, false, JOINT_UPPER_PIECE);
        if (same) {
            Add(joint, CAPACITY_POINT_SECTION_CHANGE, true, true, JOINT_LONGER_REACH);
            continue;
        }
        // Two points at one height, the lower piece first, let the capacity jump at the joint
        // instead of sloping to the next point.
        Add(joint, CAPACITY_POINT_SECTION_CHANGE | CAPACITY_POINT_ONE_SIDE, true, true, JOINT_LOWER_PIECE);
        Add(joint, CAPACITY_POINT_SECTION_CHANGE | CAPACITY_POINT_ONE_SIDE, true, true, JOINT_UPPER_PIECE);
    }
}

// From the last point back: a point near a later one hands it the sections it lacks and goes,
// unless it is one side of a section change.
void CSignificantPoints::Merge()
{
    std::vector<double> seen;
    // Erasing while going backward moves only points already visited, so the index stays valid.
    for (std::size_t i = m_points.size(); i-- > 0;) {
        TSigPt& point = m_points[i];
        const auto near = std::find_if(seen.begin(), seen.end(),
                                       [&](double h) { return std::fabs(point.height - h) < kMergeDistance; });
        if (near == seen.end()) {
            seen.push_back(point.height);
            continue;
        }
        // Both sides of a jump share a height on purpose; merging them would lose one of the two
        // capacities.
        if (point.kind & CAPACITY_POINT_ONE_SIDE)
            continue;
        const double h = *near;
        // The first later point at that place receives the sections. One it already has is kept,
        // and the earlier point's section for that direction is dropped: of points at 20.000 and
        // 20.004, the one added later stays, with its own height.
        for (std::size_t j = i + 1; j < m_points.size(); ++j) {
            TSigPt& later = m_points[j];
            if (std::fabs(later.height - h) >= kMergeDistance)
                continue;
            if (later.negative == nullptr)
                later.negative = std::move(point.negative);
            if (later.positive == nullptr)
                later.positive = std::move(point.positive);
            break;
        }
        m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<TSigPt> CSignificantPoints::Collect()
{
    Add(0.0, CAPACITY_POINT_STEM_BASE, true, true, JOINT_UPPER_PIECE);
    for (int i = 0; i < m_member.GetBarSetCount(); ++i) {
        if (const CConcMemberBarSet* barSet = m_member.GetBarSet(i))
            AddBarSetPoints(*barSet);
    }
    AddSectionChanges();
    Add(m_member.GetLength(), CAPACITY_POINT_STEM_TOP, true, true, JOINT_LOWER_PIECE);
    // Merging goes by the order of adding and so must come before the sort. Section changes and
    // the top are added last and outlast bar points at the same place, while the base, added
    // first, gives way to a bar point at 0.
    Merge();
    // The sort is stable so that the lower side of a section change stays ahead of the upper side
    // at the same height.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const TSigPt& a, const TSigPt& b) { return a.height < b.height; });
    return std::move(m_points);
}

// Scales each bar set by how much of its development length it has toward either end.
void ApplyDevelopmentFactors(CConcSection& section, const CStemDevLengthCalcs& developments)
{
    for (int i = 0; i < section.GetBarSetCount(); ++i) {
        CConcSectionBarSet& barSet = *section.GetBarSet(i);
        const CBarSetDevLengthCalcs* calcs = developments.FindBarSet(barSet.sequenceNumber);
        if (calcs == nullptr)
            return;
        const double r1 = calcs->GetBottomLength();
        const double r2 = calcs->GetTopLength();
        // A required length of 0 gives nothing to compare with and would be a divisor below, so
        // the factor is left as it is.
        if (r1 == 0.0 || r2 == 0.0)
            continue;
        // Only these kinds are reduced in proportion to their length; other kinds count in full
        // unless the bar ends here.
        const auto straight = [](int kind) {
            return kind == DEVELOPMENT_STRAIGHT || kind == DEVELOPMENT_BEYOND_MEMBER || kind == DEVELOPMENT_STRAIGHT_SUBJECT;
        };
        const CBarDevelopment& start = barSet.GetStartDevelopment();
        // The weaker end decides. With 15 of 20 at the start and 10 of 25 at the end, the factor
        // goes from 0.75 to 0.4; a bar that ends at this height counts for nothing.
        double factor = 1.0;
        if (straight(start.GetKind()) && start.GetLength() < r1)
            factor = std::min(1.0, start.GetLength() / r1);
        else if (start.GetKind() == DEVELOPMENT_ENDS_HERE)
            factor = 0.0;
        const CBarDevelopment& end = barSet.GetEndDevelopment();
        if (straight(end.GetKind()) && end.GetLength() < r2)
            factor = std::min(end.GetLength() / r2, factor);
        else if (end.GetKind() == DEVELOPMENT_ENDS_HERE)
            factor = 0.0;
        barSet.SetModificationFactor(factor);
    }
}

double AxialForceAt(const CStemForces* forces, double height)
{
    if (forces == nullptr)
        return 0.0;
    // Heights are measured from the stem base but the diagram uses elevations, hence the shift:
    // height 30 on a base at 100 is read at 130.
    return forces->stemDiagram.GetResultAt(forces->stemBaseElevation + height).axial;
}

// Lists the points' groups, each titled with its height and, with two curtains, its side.
void BuildMomentCapacityDisplay(CStemMomentCapacityCalcs::TWorkedOut& worked, bool singleCurtain)
{
    for (const std::unique_ptr<CStemMomentCapacityPoint>& point : worked.points) {
        const CString at = FormatStemHeight("    @ %s from base", point->height);
        for (const bool positive : {false, true}) {
            // With a single curtain only the negative side is listed, and its title then needs no
            // side.
            if (positive && singleCurtain)
                continue;
            CStemMomentCapacityEqnMgr& manager = point->GetManager(positive);
            // Also passes over a direction that had no section and was therefore not calculated.
            if (!manager.HasGroup())
                continue;
            CEquationDisplayGroup* group = manager.BuildDisplayGroup();
            if (group == nullptr)
                continue;
            CString title = group->GetTitle() + at;
            if (positive)
                title += kPositiveBendingText;
            else if (!singleCurtain)
                title += kNegativeBendingText;
            group->SetTitle(title);
            worked.display.AddGroup(group);
        }
    }
}

// An empty result, so that m_worked points to something even before the first calculation. The
// display lists groups made by the points' own managers and is told not to own them.
std::shared_ptr<CStemMomentCapacityCalcs::TWorkedOut> NoMomentCapacities()
{
    auto worked = std::make_shared<CStemMomentCapacityCalcs::TWorkedOut>();
    worked->display.SetOwnsGroups(false);
    return worked;
}

std::shared_ptr<const CStemMomentCapacityCalcs::TWorkedOut> WorkOutMomentCapacities(const CRetWall& wall, const CCriteria& criteria,
                                                                    const CStemDevLengthCalcs& developments,
                                                                    const CStemForces* concreteForces,
                                                                    const CStemForces* masonryForces)
{
    const std::shared_ptr<CStemMomentCapacityCalcs::TWorkedOut> worked = NoMomentCapacities();
    const std::unique_ptr<CConcMember> member = wall.CreateStemConcreteMember();
    if (member == nullptr)
        return worked;
    worked->stemLength = member->GetLength();
    worked->calculable = true;
    const TStemCodes codes = GetStemCodes(wall, criteria);
    const bool pinned = wall.m_HasLateralSupport && wall.m_StemBaseIsPinned;

    for (TSigPt& sig : CSignificantPoints(*member, codes, pinned, developments).Collect()) {
        for (std::unique_ptr<CConcSection>* section : {&sig.negative, &sig.positive}) {
            if (*section == nullptr)
                continue;
            // Where the member has bars but this section has none, the direction gets no
            // calculation. A member with no bars at all keeps its sections and is calculated as
            // plain.
            if ((*section)->GetBarSetCount() == 0 && member->GetBarSetCount() > 0) {
                section->reset();
                continue;
            }
            // The factors are found by sequence number, so they are applied while the bar sets are
            // still separate, before identical ones are combined.
            ApplyDevelopmentFactors(**section, developments);
            (*section)->CombineIdenticalBarSets(FALSE);
        }
        auto point = std::make_unique<CStemMomentCapacityPoint>();
        point->height = sig.height;
        point->kind = sig.kind;
        // The point has one axial force for both directions; masonry in either section selects the
        // masonry force set.
        const bool masonry = (sig.negative && sig.negative->isMasonry) || (sig.positive && sig.positive->isMasonry);
        const double axial = AxialForceAt(masonry ? masonryForces : concreteForces, sig.height);
        for (const bool positive : {false, true}) {
            const CConcSection* section = positive ? sig.positive.get() : sig.negative.get();
            if (section == nullptr)
                continue;
            CStemMomentCapacityEqnMgr& manager = point->GetManager(positive);
            manager.SetSection(section);
            manager.SetAxialForce(axial);
            manager.SetPinnedBase(pinned);
            manager.SetStemLength(worked->stemLength);
            manager.SetCodeAndCalculate(codes.For(section->isMasonry));
            // The section belongs to the collected point and dies with this loop, while the
            // manager lives on in the results, so it must not keep the pointer.
            manager.SetSection(nullptr);
            // One section whose code has no group marks the whole result as not calculable, yet
            // the remaining points are still worked out.
            if (!manager.HasGroup())
                worked->calculable = false;
            // The first slot holds the yield check and the second its limit, for this direction.
            double* yield = positive ? point->positiveYield : point->negativeYield;
            // A yield check the group does not work out is unknown, not 0.
            if (!manager.ReadResult(VAR_C_OVER_D_YIELD_CHECK, -1, yield[0]))
                yield[0] = DBL_MAX;
            manager.ReadResult(VAR_YIELD_LIMIT, -1, yield[1]);
            // The peaks are gathered along the way because GetPlotExtents takes the width of the
            // plot from them.
            double& maximum = positive ? worked->maxPositive : worked->maxNegative;
            maximum = std::max(maximum, manager.GetCapacity());
        }
        worked->points.push_back(std::move(point));
    }
    BuildMomentCapacityDisplay(*worked, wall.m_ReinforcementLayout == LAYOUT_SINGLE_CURTAIN);
    return worked;
}

} // namespace

CStemMomentCapacityCalcs::CStemMomentCapacityCalcs() : m_worked(NoMomentCapacities()) {}

// Takes a finished result from the share if there is one, else works it out and offers it to the
// share. The share is asked by the two force sets alone, so one share must serve a single
// combination of wall, criteria and development lengths.
void CStemMomentCapacityCalcs::Calculate(const CRetWall& wall, const CCriteria& criteria,
                                         const CStemDevLengthCalcs& developments, const CStemForces* concreteForces,
                                         const CStemForces* masonryForces, CStemMomentCapacityShare* share)
{
    if (share != nullptr) {
        if (std::shared_ptr<const TWorkedOut> shared = share->Find(concreteForces, masonryForces)) {
            m_worked = std::move(shared);
            return;
        }
    }
    m_worked = WorkOutMomentCapacities(wall, criteria, developments, concreteForces, masonryForces);
    if (share != nullptr)
        share->Add(concreteForces, masonryForces, m_worked);
}

double CStemMomentCapacityCalcs::GetMomentCapacityAt(bool positive, double height) const
{
    // Outside the stem, or without any points, there is no capacity to speak of; the two ends
    // themselves are still looked up.
    if (m_worked->points.empty() || height < 0.0 || height > m_worked->stemLength)
        return 0.0;
    // An end point without a calculation for the direction counts as no capacity.
    std::vector<TCapacityAt> capacities;
    // Two places more than the points, for the zero entries that may be added at the ends.
    capacities.reserve(m_worked->points.size() + 2);
    // If positive bending is calculated only at 30 and 60 on a stem of 120, the list gets 0 at
    // height 0, the two capacities, and 0 at 120. Points without a calculation between the ends
    // are left out. The list rises with height because the points are sorted.
    if (!m_worked->points.front()->HasCalculation(positive))
        capacities.push_back({m_worked->points.front()->height, 0.0});
    for (const std::unique_ptr<CStemMomentCapacityPoint>& point : m_worked->points) {
        if (point->HasCalculation(positive))
            capacities.push_back({point->height, point->GetManager(positive).GetCapacity()});
    }
    if (!m_worked->points.back()->HasCalculation(positive))
        capacities.push_back({m_worked->points.back()->height, 0.0});
    return LookUpCapacity(capacities, height);
}

// Appends to the caller's array without emptying it. A section change with two sides gives its
// height twice.
void CStemMomentCapacityCalcs::GetCapacityPointHeights(bool positive, CDoubleArray& heights) const
{
    for (const std::unique_ptr<CStemMomentCapacityPoint>& point : m_worked->points) {
        if (point->HasCalculation(positive))
            heights.Add(point->height);
    }
}

// Draws one continuous outline: up the stem along the negative capacities, plotted to the left,
// and back down along the positive ones. With capacities of 10 and 6 at the base, it starts at
// (-10, 0) and ends at (6, 0). The curve number makes no difference.
void CStemMomentCapacityCalcs::GetPlotPoints(TPlotPointArray& points, int curve) const
{
    for (const std::unique_ptr<CStemMomentCapacityPoint>& point : m_worked->points) {
        if (point->HasCalculation(false))
            points.Add(CPlotPoint2D(-point->negativeBending.GetCapacity(), point->height));
    }
    // Running backward joins the two sides at the top; going upward again would draw a line across
    // the plot.
    for (auto it = m_worked->points.rbegin(); it != m_worked->points.rend(); ++it) {
        if ((*it)->HasCalculation(true))
            points.Add(CPlotPoint2D((*it)->positiveBending.GetCapacity(), (*it)->height));
    }
}

void CStemMomentCapacityCalcs::GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    // The peaks are stored as magnitudes, so the negative one changes sign to match the outline's
    // left side.
    xMin = -m_worked->maxNegative;
    xMax = m_worked->maxPositive;
    yMin = 0.0;
    yMax = m_worked->stemLength;
}

void CStemMomentCapacityCalcs::GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const
{
    title = "Moment Capacity";
    xTitle = "Capacity";
    yTitle = "Offset";
}
