/*
 * Feeds wall values, forces and the stem base results into the equation groups that design the
 * footing's toe and heel. A controlling-moment manager works first and yields a design moment; the
 * part's CFootingEqnMgr then reads that moment together with the geometry and steel from its part
 * table. In each manager SetInputs stores the pointers, CanCalculate confirms that none is null,
 * and SetGroupInputs uses them without testing, so they must be called in that order. The display
 * collections are built from whichever group was created.
 */
#include "analysis/footing/FootingEqnMgrs.h"

#include "analysis/footing/FootingForces.h"
#include "analysis/footing/HeelToeMiscCalcs.h"
#include "analysis/stem/StemBaseDevelopmentCheck.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "model/wall/RetWall.h"

namespace {

using RW = CRetWall;

constexpr int kToeControllingMomentDisplayGroup = 8;
constexpr int kHeelControllingMomentDisplayGroup = 7;
// The hooked bar's side cover is taken as meeting its limit.
constexpr double kSideCoverMet = -2.0;

// Says where each role is found for the toe. All entries index the values of the wall except
// forcesFor166, which indexes the values of the part's forces object, so the two kinds must not be
// mixed up.
constexpr CFootingEqnMgr::TPart kToePart{
    .depth = RW::VALUE_TOE_BAR_DEPTH,
    .steelPerLength = RW::VALUE_TOE_STEEL_AREA,
    .barDiameter = RW::VALUE_TOE_BAR_DIAMETER,
    .cover = RW::VALUE_TOE_BAR_COVER,
    .clearSpacing = RW::VALUE_TOE_BAR_CLEAR_SPACING,
    .spacing = RW::VALUE_TOE_BAR_SPACING,
    .barArea = RW::VALUE_TOE_BAR_AREA,
    .epoxy = RW::VALUE_TOE_ZERO,
    .available = RW::VALUE_TOE_AVAILABLE_DEVELOPMENT,
    .hooked = RW::VALUE_TOE_BARS_HOOKED_INTO_STEM,
    .availableAtEnd = RW::VALUE_TOE_AVAILABLE_DEVELOPMENT_AT_END,
    .extensionCover = RW::VALUE_TOE_BAR_COVER_4,
    .unreinforced = RW::VALUE_TOE_UNREINFORCED,
    .castBelow = RW::VALUE_TOE_BAR_COVER_2,
    .length = RW::VALUE_TOE_LENGTH,
    .forcesFor166 = CToeForces::VALUE_SUM_FY,
};

// The heel's hook extension cover is the toe's: the bottom face, where a downward hook ends.
constexpr CFootingEqnMgr::TPart kHeelPart{
    .depth = RW::VALUE_HEEL_BAR_DEPTH,
    .steelPerLength = RW::VALUE_HEEL_STEEL_AREA,
    .barDiameter = RW::VALUE_HEEL_BAR_DIAMETER,
    .cover = RW::VALUE_HEEL_BAR_COVER,
    .clearSpacing = RW::VALUE_HEEL_BAR_CLEAR_SPACING,
    .spacing = RW::VALUE_HEEL_BAR_SPACING,
    .barArea = RW::VALUE_HEEL_BAR_AREA,
    .epoxy = RW::VALUE_HEEL_ZERO,
    .available = RW::VALUE_HEEL_AVAILABLE_DEVELOPMENT,
    .hooked = RW::VALUE_HEEL_BARS_HOOKED_DOWN,
    .availableAtEnd = RW::VALUE_HEEL_AVAILABLE_DEVELOPMENT_AT_END,
    .extensionCover = RW::VALUE_TOE_BAR_COVER_3,
    .unreinforced = RW::VALUE_HEEL_UNREINFORCED,
    .castBelow = RW::VALUE_HEEL_BAR_TOP_DEPTH,
    .length = RW::VALUE_HEEL_LENGTH,
    .forcesFor166 = CHeelForces::VALUE_SHEAR,
};

// Pairs a variable of the equation group with the index of the value that fills it.
struct TFootingBinding {
    int variable;
    int source;
};

// The wall values toe and heel share.
constexpr TFootingBinding kCommonWallBindings[] = {
    {VAR_FC, RW::VALUE_FOOTING_FC},
    {VAR_FY, RW::VALUE_FOOTING_FY},
    {VAR_H, RW::VALUE_FOOTING_THICKNESS},
    {VAR_H_OVERALL, RW::VALUE_FOOTING_THICKNESS},
    {VAR_AG_PER_LENGTH, RW::VALUE_FOOTING_THICKNESS},
    {VAR_T_ST, RW::VALUE_FOOTING_THICKNESS},
    {VAR_HORIZONTAL_BARS, RW::VALUE_UNITY},
    {VAR_SM, RW::VALUE_FOOTING_SECTION_MODULUS},
    {VAR_S_ST, RW::VALUE_TRANSVERSE_BAR_SPACING},
    {VAR_AST_ST, RW::VALUE_FOOTING_TRANSVERSE_BAR_AREA},
    {VAR_AST_ST_PER_LENGTH, RW::VALUE_FOOTING_TRANSVERSE_STEEL_AREA},
};

// Pairs a variable of the equation group with a fixed number, where no wall value is read.
struct TFootingConstant {
    int variable;
    double value;
};

// Fixed for a footing section, before the toe and heel defaults.
constexpr TFootingConstant kFootingConstants[] = {
    {VAR_HOOK_SIDE_COVER, kSideCoverMet},
    {VAR_SEISMIC_SHEAR_SECOND, 0},
    {VAR_LC, 0},
};

// Gives 0 for a zero denominator, so a part with no bar spacing or depth yields a zero ratio
// instead of infinity or NaN.
double FootingRatio(double numerator, double denominator)
{
    return denominator != 0.0 ? numerator / denominator : 0.0;
}

} // namespace

CFootingEqnMgrBase::CFootingEqnMgrBase(int groupId) : m_groupId(groupId)
{
    ResetDisplayCollection(m_display);
}

CFootingEqnMgrBase::~CFootingEqnMgrBase() = default;

void CFootingEqnMgrBase::CreateEquationGroups()
{
    m_group = AddEquationGroup(m_groupId, CString());
}

// Starts from a reset collection on each call, so display groups don't pile up. Without an
// equation group the collection is still returned, with no display groups added.
CDisplayGroupedEquationCollection& CFootingEqnMgrBase::BuildDisplay(std::initializer_list<int> displayGroups)
{
    ResetDisplayCollection(m_display);
    if (m_group != nullptr) {
        for (const int id : displayGroups)
            CreateDisplayGroup(m_display.get(), m_group->GetGroup(), id);
    }
    return *m_display;
}

CFootingControllingMomentEqnMgr::CFootingControllingMomentEqnMgr(int groupId, int displayGroupId, int momentVariable)
    : CFootingEqnMgrBase(groupId), m_displayGroupId(displayGroupId), m_momentVariable(momentVariable)
{
}

CLogicalEquationGroup* CFootingControllingMomentEqnMgr::CreateEquationGroup(int codeId, int groupId,
                                                                           const CString& kind)
{
    // The kind isn't consulted here, unlike in CFootingEqnMgr, where it decides whether a group is
    // made at all.
    return CreateRetainingWallEquationGroup(codeId, groupId);
}

// Sets what toe and heel have in common: whether the stem base is pinned, the signed heel moment
// and the stem base moment. The toe's manager extends this with its own moment.
void CFootingControllingMomentEqnMgr::SetGroupInputs()
{
    if (GetGroup() == nullptr)
        return;
    CSimpleVariableValueCollection& values = GetGroup()->GetValues();
    CopyVariableValue(&values, RWV_STEM_BASE_PINNED, m_wall, RW::VALUE_STEM_BASE_IS_PINNED);
    CopyVariableValue(&values, RWV_M_HEEL, m_heelForces, CHeelForces::VALUE_SIGNED_MOMENT);
    CopyVariableValue(&values, RWV_M_STEM, m_miscCalcs, CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT);
}

// Without a group this returns false and leaves the caller's moment untouched, which
// CFootingEqnMgr relies on for its fallback. The variable read is the one given at construction,
// RWV_MU_TOE or RWV_MU_HEEL.
bool CFootingControllingMomentEqnMgr::GetDesignMoment(double& moment) const
{
    return GetGroup() != nullptr && GetGroup()->GetValues().TryGetValue(m_momentVariable, &moment);
}

CToeControllingMomentEqnMgr::CToeControllingMomentEqnMgr()
    : CFootingControllingMomentEqnMgr(EGS_TOE_CONTROLLING_MOMENT, kToeControllingMomentDisplayGroup, RWV_MU_TOE)
{
}

void CToeControllingMomentEqnMgr::SetInputs(const CRetWall* wall, const CToeForces* toeForces,
                                            const CHeelForces* heelForces, const CHeelToeMiscCalcs* miscCalcs)
{
    // Only the pointers are kept, so the objects must outlive the calculation that reads them.
    m_wall = wall;
    m_toeForces = toeForces;
    m_heelForces = heelForces;
    m_miscCalcs = miscCalcs;
}

bool CToeControllingMomentEqnMgr::CanCalculate()
{
    // The heel forces are required for the toe as well, because the shared inputs include the heel
    // moment.
    return m_wall != nullptr && m_toeForces != nullptr && m_heelForces != nullptr && m_miscCalcs != nullptr;
}

void CToeControllingMomentEqnMgr::SetGroupInputs()
{
    CFootingControllingMomentEqnMgr::SetGroupInputs();
    // The group is tested again because the base method returns without a sign when there is none.
    if (GetGroup() != nullptr)
        CopyVariableValue(&GetGroup()->GetValues(), RWV_M_TOE, m_toeForces, CToeForces::VALUE_MOMENT);
}

CHeelControllingMomentEqnMgr::CHeelControllingMomentEqnMgr()
    : CFootingControllingMomentEqnMgr(EGS_HEEL_CONTROLLING_MOMENT, kHeelControllingMomentDisplayGroup, RWV_MU_HEEL)
{
}

void CHeelControllingMomentEqnMgr::SetInputs(const CRetWall* wall, const CHeelForces* heelForces,
                                             const CHeelToeMiscCalcs* miscCalcs)
{
    m_wall = wall;
    m_heelForces = heelForces;
    m_miscCalcs = miscCalcs;
}

bool CHeelControllingMomentEqnMgr::CanCalculate()
{
    // No toe forces are asked for, since nothing the heel's inputs read comes from them.
    return m_wall != nullptr && m_heelForces != nullptr && m_miscCalcs != nullptr;
}

// Toe and heel use the same equation group id; the part table alone tells them apart.
CFootingEqnMgr::CFootingEqnMgr(const TPart& part) : CFootingEqnMgrBase(EGS_TOE_HEEL_CHECKS), m_part(part) {}

// The controlling-moment manager must have finished its calculation before this manager sets its
// group inputs, because its resulting moment is read there.
void CFootingEqnMgr::SetInputs(const CRetWall* wall, const CFootingForces* forces, const CHeelToeMiscCalcs* miscCalcs,
                               const CFootingControllingMomentEqnMgr* controllingMoment)
{
    m_wall = wall;
    m_forces = forces;
    m_miscCalcs = miscCalcs;
    m_controllingMoment = controllingMoment;
}

CLogicalEquationGroup* CFootingEqnMgr::CreateEquationGroup(int codeId, int groupId, const CString& kind)
{
    // Only the group with an empty kind is made; for other kinds the result is null.
    return kind.IsEmpty() ? CreateConcreteEquationGroup(codeId, groupId) : nullptr;
}

bool CFootingEqnMgr::CanCalculate()
{
    // The controlling-moment manager itself must be present, even though its equation group may be
    // absent.
    return m_wall != nullptr && m_forces != nullptr && m_miscCalcs != nullptr && m_controllingMoment != nullptr;
}

void CFootingEqnMgr::SetGroupInputs()
{
    if (GetGroup() == nullptr)
        return;
    CSimpleVariableValueCollection& values = GetGroup()->GetValues();
    // These values are the same for both parts. The footing thickness fills several variables,
    // among them the section height and the gross area per length.
    for (const TFootingBinding& binding : kCommonWallBindings)
        CopyVariableValue(&values, binding.variable, m_wall, binding.source);
    // Made on each call because the sources depend on m_part: VAR_D comes from the toe bar depth
    // for the toe and from the heel bar depth for the heel.
    const TFootingBinding partBindings[] = {
        {VAR_D, m_part.depth},
        {VAR_AS_PER_LENGTH, m_part.steelPerLength},
        {VAR_DB, m_part.barDiameter},
        {VAR_COVER, m_part.cover},
        {VAR_S_CLEAR, m_part.clearSpacing},
        {VAR_S, m_part.spacing},
        {VAR_AB, m_part.barArea},
        {VAR_EPOXY_COATED, m_part.epoxy},
        {VAR_CAST_BELOW_DEPTH, m_part.castBelow},
        {VAR_LD_PROVIDED, m_part.available},
        {VAR_HOOKED, m_part.hooked},
        {VAR_LDH_PROVIDED, m_part.availableAtEnd},
        {VAR_HOOK_EXTENSION_COVER, m_part.extensionCover},
        {VAR_UNREINFORCED, m_part.unreinforced},
        {VAR_SHEAR_SPAN, m_part.length},
    };
    for (const TFootingBinding& binding : partBindings)
        CopyVariableValue(&values, binding.variable, m_wall, binding.source);

    CopyVariableValue(&values, VAR_VU_PER_LENGTH, m_forces, CFootingForces::VALUE_SHEAR);
    // The index comes from the part table and belongs to CToeForces or CHeelForces, though it is
    // read through the base pointer. The forces given to SetInputs must therefore be of the same
    // part: the toe reads VALUE_SUM_FY, the heel VALUE_SHEAR.
    CopyVariableValue(&values, VAR_VF_SUPPORT, m_forces, m_part.forcesFor166);
    // A missing controlling-moment group leaves the footing moment unlimited.
    double moment = m_forces->GetValue(CFootingForces::VALUE_MOMENT);
    // The return value can be ignored: moment already holds the footing's own moment and is
    // replaced only when a design moment was found.
    m_controllingMoment->GetDesignMoment(moment);
    // Both variables get the same number, so an equation may use either form of the moment.
    values.SetValue(VAR_MU, moment);
    values.SetValue(VAR_MU_PER_LENGTH, moment);
    // One result fills two variables, here and in the next line; a change of source has to be made
    // in both.
    CopyVariableValue(&values, VAR_C_SC, m_miscCalcs, CHeelToeMiscCalcs::VALUE_C);
    CopyVariableValue(&values, VAR_X, m_miscCalcs, CHeelToeMiscCalcs::VALUE_C);
    CopyVariableValue(&values, VAR_MR_SC_PER_LENGTH, m_miscCalcs, CHeelToeMiscCalcs::VALUE_MR);

    for (const TFootingConstant& constant : kFootingConstants)
        values.SetValue(constant.variable, constant.value);
    // Comes after the bindings and constants, so moving it could change which value a variable set
    // in both places ends up with.
    SetToeHeelDefaultInputs(values);
    values.SetValue(VAR_FOOTING_SECTION, 1.0);
    // Bar area over spacing times depth: an area of 0.6 at spacing 10 and depth 20 gives 0.003. It
    // is worked out from the wall's values directly, not from those copied into the group.
    values.SetValue(VAR_RHO, FootingRatio(m_wall->GetValue(m_part.barArea),
                                   m_wall->GetValue(m_part.spacing) * m_wall->GetValue(m_part.depth)));
}

// Toe and heel differ only in the table passed here, so a role added to TPart needs an entry in
// both tables.
CToeEqnMgr::CToeEqnMgr() : CFootingEqnMgr(kToePart) {}

CHeelEqnMgr::CHeelEqnMgr() : CFootingEqnMgr(kHeelPart) {}
