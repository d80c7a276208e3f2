#include "analysis/stem/StemShrinkTempSteelChecks.h"

#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "model/criteria/BuildingCode.h"
#include "model/project/UserInputsCIP.h"

#include <cfloat>

namespace {

struct TRatioVariables {
    int minimum;
    int provided;
};

TRatioVariables HorizontalRatioVariables(int buildingCode)
{
    switch (buildingCode) {
    case BUILDING_CODE_IBC_2021: return {VAR_RHO_ST_MIN, VAR_RHO_ST_PROVIDED};
    case BUILDING_CODE_IBC_2015:
    case BUILDING_CODE_IBC_2018: return {VAR_RHO_HORZ_MIN, VAR_RHO_T};
    default: return {VAR_RHO_HORZ_LIMIT, VAR_RHO_HORZ};
    }
}

// A spacing the group did not give comes back as the most negative double.
bool IsSpacingCalculated(double spacing)
{
    return spacing != -DBL_MAX;
}

} // namespace

CStemShrinkTempSteelCheckEqnMgr::CStemShrinkTempSteelCheckEqnMgr()
    : CStemEqnMgr({EGS_WALL_HORZ_REINF_CHECKS, 0, nullptr, 16, 0})
{
}

void CStemShrinkTempSteelCheckEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    values.SetValue(VAR_AS_HORZ, wallBarArea);
    values.SetValue(VAR_S_HORZ, spacing);
    values.SetValue(VAR_T_ST, baseThickness);
    values.SetValue(VAR_T_WALL, topThickness);
    values.SetValue(VAR_DB_HORZ, barDiameter);
    values.SetValue(VAR_AG_PER_LENGTH, thickness);
    values.SetValue(VAR_FY, fy);
    values.SetValue(VAR_AS_HORZ_PER_LENGTH, areaPerLength);
    values.SetValue(VAR_AST_ST, wallBarArea);
    values.SetValue(VAR_S_ST, spacing);
    values.SetValue(VAR_H, topThickness);
}

void CStemShrinkTempSteelCheckPoint::Calculate(const CRetWall& wall, int codeId, int buildingCode, double atHeight)
{
    if (!useGivenThicknesses)
        baseThickness = topThickness = thickness = wall.GetStemThicknessAtHeight(atHeight);
    const CRebarSize& bar = GetRebarSize(wall.m_HorizontalBarSize);
    m_manager.barArea = bar.GetArea();
    m_manager.wallBarArea = wall.GetValue(CRetWall::VALUE_STEM_HORZ_BAR_AREA);
    m_manager.areaPerLength = wall.GetValue(CRetWall::VALUE_STEM_HORZ_STEEL_AREA);
    m_manager.spacing = wall.m_HorizontalBarSpacing;
    m_manager.baseThickness = baseThickness;
    m_manager.topThickness = topThickness;
    m_manager.barDiameter = bar.GetDiameter();
    m_manager.thickness = thickness;
    m_manager.fy = wall.GetEffectiveStemFy();
    m_manager.SetCodeAndCalculate(codeId);

    height = atHeight;
    CEquationManager::CEquationGroupData* group = m_manager.GetConcreteGroup();
    if (group == nullptr) {
        maximumSpacing = spacing = -DBL_MAX;
        return;
    }
    CSimpleVariableValueCollection& values = group->GetValues();
    maximumSpacing = values.GetValue(VAR_S_MAX);
    spacing = values.GetValue(VAR_S_HORZ);
    const TRatioVariables ratio = HorizontalRatioVariables(buildingCode);
    values.TryGetValue(ratio.minimum, &minimumRatio);
    values.TryGetValue(ratio.provided, &providedRatio);
    values.TryGetValue(VAR_AS_HORZ_PER_LENGTH, &providedArea);
    values.TryGetValue(VAR_AS_HORZ_MIN_PER_LENGTH, &minimumArea);
}

void CStemShrinkTempSteelChecks::Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member)
{
    RemoveAllPoints();
    const CRetWall& wall = inputs.m_Wall;
    if (member == nullptr) {
        if (wall.HasEffectiveHorizontalBars()) {
            for (const int demand : {VALUE_MINIMUM_RATIO, VALUE_MINIMUM_AREA, VALUE_SPACING})
                StoreValue(demand, DBL_MAX);
            for (const int capacity : {VALUE_PROVIDED_RATIO, VALUE_PROVIDED_AREA, VALUE_MAXIMUM_SPACING})
                StoreValue(capacity, 0.0);
        }
        return;
    }
    const CCriteria& criteria = inputs.m_Criteria;
    if (!wall.IsMultiSection()) {
        CStemShrinkTempSteelCheckPoint& point = m_points.Add();
        point.useGivenThicknesses = true;
        point.topThickness = wall.m_StemTopThickness;
        point.baseThickness =
            wall.m_StemTopThickness + wall.GetEffectiveExtraThicknessAtToe() + wall.GetEffectiveExtraThicknessAtHeel();
        point.thickness = wall.GetStemThicknessAtHeight(member->GetLength());
        point.Calculate(wall, criteria.GetConcreteCodeIndex(), criteria.m_BuildingCode, member->GetLength());
    } else {
        // Each section of concrete at its own top, with its own thicknesses: the thickest asks most.
        const bool several = member->GetPieceCount() > 1;
        for (int i = 0; i < member->GetPieceCount(); ++i) {
            const NSConcrete::CConcMemberPiece* concrete = member->GetPiece(i);
            if (concrete == nullptr || concrete->isMasonry)
                continue;
            CStemShrinkTempSteelCheckPoint& point = m_points.Add();
            point.useGivenThicknesses = true;
            point.named = several;
            point.topThickness = point.thickness = concrete->endThickness;
            point.baseThickness = concrete->startThickness;
            point.Calculate(wall, criteria.GetConcreteCodeIndex(), criteria.m_BuildingCode,
                            member->GetPieceStart(concrete) + concrete->length);
        }
    }
    double values[VALUE_COUNT] = {};
    GetGoverningValues(&values[VALUE_MINIMUM_RATIO], &values[VALUE_PROVIDED_RATIO], &values[VALUE_PROVIDED_AREA],
                       &values[VALUE_MINIMUM_AREA], &values[VALUE_MAXIMUM_SPACING], &values[VALUE_SPACING]);
    for (int id = 0; id < VALUE_COUNT; ++id)
        StoreValue(id, values[id]);
    BuildDisplayGroups();
}

void CStemShrinkTempSteelChecks::GetGoverningValues(double* minimumRatio, double* providedRatio,
                                                    double* providedArea, double* minimumArea,
                                                    double* maximumSpacing, double* spacing) const
{
    using P = CStemShrinkTempSteelCheckPoint;
    auto calculable = [](const P& point) {
        return IsSpacingCalculated(point.maximumSpacing) && IsSpacingCalculated(point.spacing);
    };
    const TDemandCapacity ratio =
        GetGoverningPair([](const P& point) { return TDemandCapacity{point.minimumRatio, point.providedRatio}; },
                         calculable);
    const TDemandCapacity area =
        GetGoverningPair([](const P& point) { return TDemandCapacity{point.minimumArea, point.providedArea}; },
                         calculable);
    // A point without spacings takes no part in their pair.
    const TDemandCapacity spacingPair = GetGoverningPair(
        [&calculable](const P& point) {
            return calculable(point) ? TDemandCapacity{point.spacing, point.maximumSpacing} : TDemandCapacity{};
        },
        calculable);
    *minimumRatio = ratio.demand;
    *providedRatio = ratio.capacity;
    *providedArea = area.capacity;
    *minimumArea = area.demand;
    *maximumSpacing = spacingPair.capacity;
    *spacing = spacingPair.demand;
}

CString CStemShrinkTempSteelCheckPoint::GetTitleText() const
{
    return named ? FormatStemHeight(" @ top of section, %s from base", height) : CString();
}
