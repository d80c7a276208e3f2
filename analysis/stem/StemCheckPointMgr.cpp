#include "analysis/stem/StemCheckPointMgr.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemCodes.h"
#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/StemMomentCapacityCalcs.h"
#include "analysis/stem/StemShearCapacityCalcs.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"

namespace {

// A place of masonry only in a stem of sections; at a joint either side counts.
bool IsMasonryAt(const CRetWall& wall, double height)
{
    if (!wall.IsMultiSection())
        return false;
    for (const bool preferUpper : {true, false}) {
        const CStemPiece* piece = wall.GetStemPieceAtHeight(height, preferUpper);
        if (piece != nullptr && piece->m_Type == STEM_MASONRY)
            return true;
    }
    return false;
}

} // namespace

CStemCheckPointMgr::CStemCheckPointMgr() : m_blankLine(" ")
{
    m_display.SetOwnsGroups(false);
}

CStemCheckPointMgr::~CStemCheckPointMgr() = default;

TDemandCapacity CStemCheckPointMgr::GetGoverningPoint(bool positive) const
{
    std::vector<TDemandCapacity> points;
    for (const std::unique_ptr<CStemCheckPoint>& point : GetPoints(positive))
        points.push_back({point->demand, point->capacity});
    return ::GetGoverningPoint(points);
}

TDemandCapacity CStemCheckPointMgr::GetGoverningPointOfBothSides() const
{
    std::vector<TDemandCapacity> points;
    for (const bool positive : {true, false}) {
        for (const std::unique_ptr<CStemCheckPoint>& point : GetPoints(positive))
            points.push_back({point->demand, point->capacity});
    }
    return ::GetGoverningPoint(points);
}

void CStemCheckPointMgr::AddDemandExtremes(const CStemForces& strength, bool positive, CDoubleArray& heights) const
{
    CDoubleArray capacityHeights;
    GetCapacityHeights(positive, capacityHeights);
    if (capacityHeights.GetSize() == 0)
        return;
    double from = capacityHeights[0];
    for (INT_PTR i = 1; i < capacityHeights.GetSize(); ++i) {
        const double to = capacityHeights[i];
        double value = 0.0;
        double at = 0.0;
        if (!GetExtremeInRange(strength, positive, from, to, &value, &at))
            continue;
        if (value != 0.0 && at != from && at != to)
            heights.Add(at);
        from = to;
    }
}

void CStemCheckPointMgr::CalculatePoints(const CStemForces* strength, const CStemForces* masonry, const CRetWall& wall,
                                         const CCriteria& criteria, bool makePositive)
{
    m_positive.clear();
    m_negative.clear();
    const TStemCodes codes = GetStemCodes(wall, criteria);
    for (const bool positive : {true, false}) {
        if (positive && !makePositive)
            continue;
        CDoubleArray heights;
        GetCapacityHeights(positive, heights);
        if (strength != nullptr && strength->IsCalculated()) {
            AddDemandExtremes(*strength, positive, heights);
            AddLoadPlaces(*strength, heights);
        }
        heights.RemoveDuplicates();
        heights.Sort();
        for (INT_PTR i = 0; i < heights.GetSize(); ++i) {
            const double height = heights[i];
            const bool masonryPlace = IsMasonryAt(wall, height);
            const CStemForces* forces = masonryPlace ? masonry : strength;
            if (forces == nullptr || !forces->IsCalculated())
                continue;
            const double value = GetStemValueAt(*forces, height);
            if (positive ? !(value > 0.0) : !(value < 0.0))
                continue;
            auto point = std::make_unique<CStemCheckPoint>(NewCheckManager());
            point->demand = positive ? value : -value;
            point->capacity = GetCapacityAt(positive, height);
            point->height = height;
            point->manager->SetDemandAndCapacity(point->demand, point->capacity);
            point->manager->SetCodeAndCalculate(codes.For(masonryPlace));
            (positive ? m_positive : m_negative).push_back(std::move(point));
        }
    }
}

void CStemCheckPointMgr::BuildDisplay(bool oneSideOnly)
{
    m_display.RemoveAll(false);
    CEquationDisplayGroup* last = nullptr;
    for (const bool positive : {true, false}) {
        if (!ShowsSide(positive, oneSideOnly))
            continue;
        for (const std::unique_ptr<CStemCheckPoint>& point : GetPoints(positive)) {
            CEquationDisplayGroup* group = point->manager->BuildDisplayGroup();
            if (group == nullptr)
                continue;
            CString title = group->GetTitle() + FormatStemHeight(GetHeightFormat(), point->height);
            if (const char* side = GetSideText(positive, oneSideOnly))
                title += side;
            group->SetTitle(title);
            m_display.AddGroup(group);
            last = group;
        }
    }
    if (last != nullptr)
        last->AddEquation(&m_blankLine);
}

void CStemMomentCheckPointMgr::Calculate(const CStemForces* strength, const CStemForces* masonry,
                                         const CStemMomentCapacityCalcs& capacity, const CRetWall& wall,
                                         const CCriteria& criteria)
{
    m_capacity = &capacity;
    const bool bentTowardToe = (strength != nullptr && strength->maxMoment > 0.0) ||
                               (masonry != nullptr && masonry->maxMoment > 0.0);
    CalculatePoints(strength, masonry, wall, criteria, bentTowardToe);
    BuildDisplay(!bentTowardToe);
}

std::unique_ptr<CStemCheckEqnMgr> CStemMomentCheckPointMgr::NewCheckManager() const
{
    return std::make_unique<CStemMomentCheckEqnMgr>();
}

void CStemMomentCheckPointMgr::GetCapacityHeights(bool positive, CDoubleArray& heights) const
{
    m_capacity->GetCapacityPointHeights(positive, heights);
}

double CStemMomentCheckPointMgr::GetCapacityAt(bool positive, double height) const
{
    return m_capacity->GetMomentCapacityAt(positive, height);
}

double CStemMomentCheckPointMgr::GetStemValueAt(const CStemForces& forces, double height) const
{
    return forces.GetMomentBetweenStations(height);
}

bool CStemMomentCheckPointMgr::GetExtremeInRange(const CStemForces& forces, bool positive, double from, double to,
                                                 double* value, double* height) const
{
    return forces.GetExtremeMomentInRange(positive, from, to, value, height);
}

void CStemMomentCheckPointMgr::AddLoadPlaces(const CStemForces& forces, CDoubleArray& heights) const
{
    double height = 0.0;
    if (forces.GetHeightBelowTopCouple(&height))
        heights.Add(height);
}

const char* CStemMomentCheckPointMgr::GetSideText(bool positive, bool oneSideOnly) const
{
    if (positive)
        return kPositiveBendingText;
    return oneSideOnly ? nullptr : kNegativeBendingText;
}

void CStemShearCheckPointMgr::Calculate(const CStemForces* strength, const CStemForces* masonry,
                                        CStemShearCapacityCalcs& capacity, const CRetWall& wall,
                                        const CCriteria& criteria)
{
    m_capacity = &capacity;
    CalculatePoints(strength, masonry, wall, criteria, true);
    const auto noNegativeShear = [](const CStemForces* forces) { return forces == nullptr || !(forces->minShear < 0.0); };
    BuildDisplay(noNegativeShear(strength) && noNegativeShear(masonry));
}

std::unique_ptr<CStemCheckEqnMgr> CStemShearCheckPointMgr::NewCheckManager() const
{
    return std::make_unique<CStemShearCheckEqnMgr>();
}

void CStemShearCheckPointMgr::GetCapacityHeights(bool positive, CDoubleArray& heights) const
{
    m_capacity->CollectPointHeights(positive, heights);
}

double CStemShearCheckPointMgr::GetCapacityAt(bool positive, double height) const
{
    return m_capacity->GetCapacityAt(positive, height);
}

double CStemShearCheckPointMgr::GetStemValueAt(const CStemForces& forces, double height) const
{
    return forces.GetShearBetweenStations(height);
}

bool CStemShearCheckPointMgr::GetExtremeInRange(const CStemForces& forces, bool positive, double from, double to,
                                                double* value, double* height) const
{
    return forces.GetExtremeShearInRange(positive, from, to, value, height);
}

const char* CStemShearCheckPointMgr::GetSideText(bool positive, bool oneSideOnly) const
{
    if (!positive)
        return kNegativeShearText;
    return oneSideOnly ? nullptr : kPositiveShearText;
}
