#include "analysis/stem/StemShearCapacityCalcs.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemCodes.h"
#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/concrete/ConcMember.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <cmath>

using namespace NSConcrete;

namespace {

constexpr double kNearlyZeroDemand = 1e-5;
// Where a masonry section has no demand, a vanishing shear keeps the base's M/V.
constexpr double kVanishingShear = 1e-9;
constexpr double kRatioWithoutBaseShear = 10.0;

// Where the alternate bars end inside the stem, -1 without them. Above it only the bars left
// count, which lowers a capacity that depends on the steel ratio.
double CutoffHeight(const CRetWall& wall, double stemLength)
{
    if (!wall.m_CutOffAlternateBars || wall.IsMultiSection())
        return -1.0;
    const double cutoff = wall.m_CutoffLength;
    return cutoff > 0.0 && cutoff < stemLength ? cutoff : -1.0;
}

// A joint whose upper section differs from the lower one in thickness or construction, so that
// each side keeps its own capacity and neither is taken across it.
bool SectionChanges(const CConcMemberPiece& lower, const CConcMemberPiece* upper)
{
    return upper != nullptr &&
           (upper->isMasonry != lower.isMasonry || upper->startThickness != lower.endThickness);
}

// A height where the stem's moment changes sign, and so the face its bars are in tension on,
// with the face below it.
struct TInflection {
    double height;
    bool backfillFaceBelow;
};

// Between the stations of each section's own forces where the moment goes from one sign to the
// other, at the straight line's zero.
std::vector<TInflection> MomentSignChanges(const CConcMember& member, const CStemForces* strength,
                                           const CStemForces* masonry)
{
    std::vector<TInflection> changes;
    double pieceStart = 0.0;
    for (int i = 0; i < member.GetPieceCount(); ++i) {
        const CConcMemberPiece* piece = member.GetPiece(i);
        if (piece == nullptr)
            continue;
        const double pieceEnd = pieceStart + piece->length;
        const CStemForces* forces = piece->isMasonry ? masonry : strength;
        double lastHeight = 0.0;
        double lastMoment = 0.0;
        for (int k = 0; forces != nullptr && k < forces->stemDiagram.GetResultCount(); ++k) {
            const double height = forces->stemDiagram.GetResultPoint(k)->position - forces->stemBaseElevation;
            if (height < pieceStart || height > pieceEnd)
                continue;
            const double moment = forces->GetMomentAt(height);
            if (std::fabs(moment) < kNearlyZeroDemand)
                continue;
            if (lastMoment != 0.0 && (lastMoment < 0.0) != (moment < 0.0))
                changes.push_back({lastHeight + (height - lastHeight) * lastMoment / (lastMoment - moment),
                                   lastMoment < 0.0});
            lastHeight = height;
            lastMoment = moment;
        }
        pieceStart = pieceEnd;
    }
    return changes;
}

} // namespace

CStemShearCapacityCalcs::CStemShearCapacityCalcs()
{
    m_display.SetOwnsGroups(false);
}

void CStemShearCapacityCalcs::Calculate(const CRetWall& wall, const CConcMember* member, const CCriteria& criteria,
                                        const CStemForces* strength, const CStemForces* masonry)
{
    m_points.clear();
    m_positive.clear();
    m_negative.clear();
    m_display.RemoveAll(false);
    m_calculable = false;
    if (member == nullptr || member->GetPieceCount() == 0)
        return;
    m_calculable = true;
    m_stemLength = member->GetLength();
    const TStemCodes codes = GetStemCodes(wall, criteria);
    const ETensionFace face =
        wall.m_HasLateralSupport ? ETensionFace::BY_MOMENT_ELSE_TOE : ETensionFace::BY_MOMENT_ELSE_BACKFILL;
    const auto addPoint = [&](bool upperPiece, ETensionFace tension, double at) {
        AddCapacityPoint(*member, upperPiece, strength, masonry, codes.concrete, codes.masonry, tension, at);
    };
    // The bars in tension change face where the moment changes sign: a point on each side, so
    // that no capacity is read between the two faces.
    const std::vector<TInflection> inflections = MomentSignChanges(*member, strength, masonry);
    auto nextInflection = inflections.begin();
    const auto addInflectionsBelow = [&](double limit) {
        for (; nextInflection != inflections.end() && nextInflection->height < limit; ++nextInflection) {
            const bool backfillBelow = nextInflection->backfillFaceBelow;
            addPoint(false, backfillBelow ? ETensionFace::BACKFILL : ETensionFace::TOE, nextInflection->height);
            addPoint(false, backfillBelow ? ETensionFace::TOE : ETensionFace::BACKFILL, nextInflection->height);
        }
    };

    addPoint(false, face, 0.0);
    const double cutoff = CutoffHeight(wall, m_stemLength);
    double height = 0.0;
    for (int i = 0; i < member->GetPieceCount(); ++i) {
        const CConcMemberPiece* piece = member->GetPiece(i);
        if (piece == nullptr)
            continue;
        if (height < cutoff && cutoff < height + piece->length) {
            addInflectionsBelow(cutoff);
            addPoint(false, face, cutoff);
            addPoint(true, face, cutoff);
        }
        height += piece->length;
        addInflectionsBelow(height);
        addPoint(false, face, height);
        if (SectionChanges(*piece, member->GetPiece(i + 1)))
            addPoint(true, face, height);
    }
    BuildDisplay(wall.m_ReinforcementLayout == LAYOUT_SINGLE_CURTAIN);
}

void CStemShearCapacityCalcs::AddCapacityPoint(const CConcMember& member, bool upperPiece, const CStemForces* strength,
                                               const CStemForces* masonry, int concreteCode, int masonryCode,
                                               ETensionFace face, double height)
{
    const int jointRule = upperPiece ? JOINT_UPPER_PIECE : JOINT_LOWER_PIECE;
    const std::unique_ptr<CConcSection> negative = member.CreateSectionAt(height, TRUE, jointRule, nullptr, nullptr);
    const std::unique_ptr<CConcSection> positive = member.CreateSectionAt(height, FALSE, jointRule, nullptr, nullptr);
    auto point = std::make_unique<CStemShearCapacityPoint>();
    point->height = height;
    const bool masonrySection = positive != nullptr && positive->isMasonry;
    const CStemForces* forces = masonrySection ? masonry : strength;
    const double signedMoment = forces != nullptr ? forces->GetMomentAt(height) : 0.0;
    // The depth is that of the bars the moment there puts in tension, and where there is no
    // moment of the face the stem bends that way: a restrained stem's toe face, a cantilever's
    // backfill face. A face without bars leaves the section no tension steel and its fallback
    // depth. The top's section lies below a couple there, which bends it.
    double belowTopCouple = 0.0;
    const bool underTopCouple =
        forces != nullptr && height >= m_stemLength && forces->GetHeightBelowTopCouple(&belowTopCouple);
    const double bending = underTopCouple ? forces->GetMomentAt(belowTopCouple) : signedMoment;
    const bool byMoment = face == ETensionFace::BY_MOMENT_ELSE_BACKFILL || face == ETensionFace::BY_MOMENT_ELSE_TOE;
    const bool backfillUnbent = face == ETensionFace::BACKFILL || face == ETensionFace::BY_MOMENT_ELSE_BACKFILL;
    const bool backfillFaceInTension = byMoment && bending != 0.0 ? bending < 0.0 : backfillUnbent;
    const CConcSection* section = backfillFaceInTension ? negative.get() : positive.get();
    double moment = std::fabs(signedMoment);
    double shear = forces != nullptr ? std::fabs(forces->GetShearAt(height)) : 0.0;
    if (masonrySection && forces != nullptr && moment < kNearlyZeroDemand && shear < kNearlyZeroDemand) {
        const double baseMoment = std::fabs(forces->GetMomentAt(0.0));
        const double baseShear = std::fabs(forces->GetShearAt(0.0));
        moment = (baseShear == 0.0 ? kRatioWithoutBaseShear : baseMoment / baseShear) * kVanishingShear;
        shear = kVanishingShear;
    }
    const double axial =
        forces != nullptr ? forces->stemDiagram.GetResultAt(forces->stemBaseElevation + height).axial : 0.0;
    if (section != nullptr) {
        for (const bool positiveSide : {true, false}) {
            CStemShearCapacityEqnMgr& manager = point->GetManager(positiveSide);
            manager.SetSection(section);
            manager.SetForces(axial, shear, moment);
            manager.SetCodeAndCalculate(section->isMasonry ? masonryCode : concreteCode);
            manager.SetSection(nullptr);
            double capacity = 0.0;
            if (!manager.HasGroup()) {
                m_calculable = false;
                continue;
            }
            // A group that publishes no capacity (its equation shows why) leaves the stem's shear
            // capacity not calculable; the point stands with none.
            if (!manager.ReadResult(VAR_PHI_VN_PER_LENGTH, MVAR_V_ALLOW_PER_LENGTH, capacity))
                m_calculable = false;
            (positiveSide ? m_positive : m_negative).push_back({height, capacity});
        }
    }
    m_points.push_back(std::move(point));
}

void CStemShearCapacityCalcs::CollectPointHeights(bool positive, CDoubleArray& heights) const
{
    for (const std::unique_ptr<CStemShearCapacityPoint>& point : m_points) {
        if (point->GetManager(positive).HasGroup())
            heights.Add(point->height);
    }
}

double CStemShearCapacityCalcs::GetCapacityAt(bool positive, double height) const
{
    return LookUpCapacity(positive ? m_positive : m_negative, height);
}

void CStemShearCapacityCalcs::GetPlotPoints(TPlotPointArray& points, int curve) const
{
    for (const TCapacityAt& at : m_positive)
        points.Add(CPlotPoint2D(at.capacity, at.height));
    for (auto it = m_negative.rbegin(); it != m_negative.rend(); ++it)
        points.Add(CPlotPoint2D(-it->capacity, it->height));
}

void CStemShearCapacityCalcs::GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    const auto largest = [](const std::vector<TCapacityAt>& field) {
        double value = 0.0;
        for (const TCapacityAt& at : field)
            value = std::max(value, at.capacity);
        return value;
    };
    xMin = -largest(m_negative);
    xMax = largest(m_positive);
    yMin = 0.0;
    yMax = m_stemLength;
}

void CStemShearCapacityCalcs::GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const
{
    title = "Shear Capacity";
    xTitle = "Capacity";
    yTitle = "Offset";
}

void CStemShearCapacityCalcs::BuildDisplay(bool singleCurtain)
{
    m_display.RemoveAll(false);
    for (const std::unique_ptr<CStemShearCapacityPoint>& point : m_points) {
        const CString at = FormatStemHeight(" @ %s from base", point->height);
        for (const bool positive : {true, false}) {
            if (!positive && singleCurtain)
                continue;
            CStemShearCapacityEqnMgr& manager = point->GetManager(positive);
            if (!manager.HasGroup())
                continue;
            CEquationDisplayGroup* group = manager.BuildDisplayGroup();
            if (group == nullptr)
                continue;
            CString title = group->GetTitle() + at;
            if (!positive)
                title += kNegativeShearText;
            else if (!singleCurtain)
                title += kPositiveShearText;
            group->SetTitle(title);
            m_display.AddGroup(group);
        }
    }
}
