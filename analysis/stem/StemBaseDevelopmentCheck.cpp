#include "analysis/stem/StemBaseDevelopmentCheck.h"

#include "analysis/stem/StemMomentResults.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "model/project/UserInputsCIP.h"

#include <cfloat>
#include <cmath>

namespace {

// The hook's side cover is taken as meeting the code's limit.
constexpr double kBaseSideCoverMeetsLimit = -2.0;

struct TMomentPair {
    double Mu = 0.0;
    double phiMn = 0.0;
};

// The base moment and capacity the layout's bars resist.
TMomentPair BaseMomentPair(int layout, const CStemMomentResults& moments)
{
    const TMomentPair negative{moments.GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_MOMENT),
                               moments.GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_CAPACITY)};
    const TMomentPair positive{moments.GetPositiveBaseMoment(), moments.GetPositiveCapacityAtBase()};
    switch (layout) {
    case LAYOUT_SINGLE_CURTAIN: return negative;
    case LAYOUT_CENTERED_CURTAIN:
    case LAYOUT_TWO_CURTAINS:
    case LAYOUT_UNREINFORCED:
        if (std::fabs(negative.Mu) != std::fabs(positive.Mu))
            return std::fabs(negative.Mu) > std::fabs(positive.Mu) ? negative : positive;
        return std::fabs(negative.phiMn) > std::fabs(positive.phiMn) ? negative : positive;
    case LAYOUT_RESTRAINED_SINGLE_CURTAIN: return positive;
    default: return {};
    }
}

// The first bar set, unless a later one with embedment below the base has larger bars, or the
// one taken has none.
const NSConcrete::CConcSectionBarSet& GoverningBaseBarSet(const NSConcrete::CConcSection& section)
{
    const NSConcrete::CConcSectionBarSet* chosen = section.GetBarSet(0);
    for (int i = 1; i < section.GetBarSetCount(); ++i) {
        const NSConcrete::CConcSectionBarSet* candidate = section.GetBarSet(i);
        const double available = candidate->GetStartDevelopment().GetLength();
        if (available > 0.0 && (candidate->GetBar().GetDiameter() > chosen->GetBar().GetDiameter() ||
                                chosen->GetStartDevelopment().GetLength() == 0.0))
            chosen = candidate;
    }
    return *chosen;
}

} // namespace

CStemDevelopmentCheckEqnMgr::CStemDevelopmentCheckEqnMgr() : CStemEqnMgr({EGS_DEVELOPMENT_CHECK, 0, nullptr, 13, 0}) {}

void CStemDevelopmentCheckEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    using Info = CBarSetDevelopmentInfo;
    const CBarSetDevelopmentInfo& info = developmentInfo;
    values.SetValue(VAR_FC, info.GetValue(Info::VALUE_CONCRETE_FPC));
    values.SetValue(MVAR_FPM, info.GetValue(Info::VALUE_MASONRY_FPM));
    values.SetValue(VAR_FY, info.GetValue(Info::VALUE_REBAR_FY));
    values.SetValue(VAR_DB, info.GetValue(Info::VALUE_BAR_DIAMETER));
    values.SetValue(VAR_COVER, info.GetValue(Info::VALUE_COVER));
    values.SetValue(VAR_S_CLEAR, info.GetValue(Info::VALUE_CLEAR_SPACING));
    values.SetValue(VAR_S, info.GetValue(Info::VALUE_SPACING));
    values.SetValue(VAR_EPOXY_COATED, info.GetValue(Info::VALUE_IS_EPOXY_COATED));
    values.SetValue(VAR_CAST_BELOW_DEPTH, info.GetValue(Info::VALUE_FRESH_CONCRETE_BELOW));
    values.SetValue(VAR_HOOKED, info.GetValue(Info::VALUE_IS_HOOKED));
    values.SetValue(VAR_HOOK_SIDE_COVER, kBaseSideCoverMeetsLimit);
    values.SetValue(VAR_HOOK_EXTENSION_COVER, info.GetValue(Info::VALUE_HOOK_EXTENSION_END_COVER));
    values.SetValue(VAR_AB, info.GetBarArea());
    values.SetValue(VAR_MU_PER_LENGTH, Mu);
    values.SetValue(VAR_PHI_MN_PER_LENGTH, phiMn);
    values.SetValue(VAR_LD_PROVIDED, availableLength);
    values.SetValue(VAR_LDH_PROVIDED, availableLength);
}

void CStemDevelopmentCheckEqnMgr::SetConcreteDefaults(CSimpleVariableValueCollection& values)
{
    values.SetValue(VAR_EXCESS_REDUCTION, 1.0);
}

void CStemBaseDevelopmentCheck::Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member,
                                          const CStemMomentResults& momentResults)
{
    const CRetWall& wall = inputs.m_Wall;
    if (wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) != 0.0)
        return;
    if (member == nullptr) {
        StoreValue(VALUE_AVAILABLE_LENGTH, 0.0);
        StoreValue(VALUE_REQUIRED_LENGTH, DBL_MAX);
        return;
    }
    const std::unique_ptr<NSConcrete::CConcSection> section =
        member->CreateSectionAt(0.0, TRUE, NSConcrete::JOINT_LOWER_PIECE, nullptr, nullptr);
    if (section == nullptr)
        return;
    section->CombineIdenticalBarSets(FALSE);
    if (section->GetBarSetCount() == 0)
        return;
    const NSConcrete::CConcSectionBarSet& bars = GoverningBaseBarSet(*section);
    const NSConcrete::CBarDevelopment& development = bars.GetStartDevelopment();

    CBarSetDevelopmentInfo& info = m_manager.developmentInfo;
    info.concreteFpc = wall.m_FootingFc;
    info.cover = bars.cover;
    info.barSize = bars.barSize;
    info.freshConcreteBelow = section->GetBarSetDepth(bars);
    info.isEpoxyCoated = bars.option != FALSE;
    info.isHooked = development.GetKind() == NSConcrete::DEVELOPMENT_HOOKED;
    info.isMasonry = development.IsEndInMasonry() != FALSE;
    info.rebarFs = bars.barStress;
    info.rebarFy = section->fy;
    info.spacing = bars.spacing;
    info.hookExtensionEndCover = wall.GetValue(CRetWall::VALUE_STEM_HOOK_COVER);

    const TMomentPair moments = BaseMomentPair(wall.m_ReinforcementLayout, momentResults);
    m_manager.Mu = moments.Mu;
    m_manager.phiMn = moments.phiMn;
    m_manager.availableLength = development.GetLength();
    m_manager.SetCodeAndCalculate(inputs.m_Criteria.GetConcreteCodeIndex());

    double available = -1.0;
    double required = -1.0;
    m_manager.ReadResult(VAR_LD_PROVIDED, VAR_LD_PROVIDED, available);
    m_manager.ReadResult(VAR_LD, VAR_LD, required);
    const bool calculable = m_manager.HasGroup() && required >= 0.0;
    StoreValue(VALUE_AVAILABLE_LENGTH, calculable ? available : 0.0);
    StoreValue(VALUE_REQUIRED_LENGTH, calculable ? required : DBL_MAX);
}

void SetToeHeelDefaultInputs(CSimpleVariableValueCollection& values)
{
    values.SetValue(VAR_DEEP_MEMBER_TEST_OFF, 0.0);
    values.SetValue(VAR_NU_PER_LENGTH, 0.0);
    values.SetValue(VAR_SEISMIC_SHEAR_FIRST, 0.0);
    values.SetValue(VAR_SLAB_OR_FOOTING, 1.0);
    values.SetValue(VAR_EXCESS_REDUCTION, 1.0);
    values.SetValue(VAR_CAST_AGAINST_SOIL, 1.0);
    values.SetValue(VAR_UNRESTRAINED_ENDS, 0.0);
}
