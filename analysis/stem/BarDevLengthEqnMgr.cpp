/*
 * Feeds one bar end's record into the development length equations for concrete or masonry and
 * reads the length back. The base class picks the group and calls the matching input method, so
 * the record must be set before the calculation starts. The result stays readable after the record
 * is detached.
 */
#include "analysis/stem/BarDevLengthEqnMgr.h"

#include "analysis/stem/BarSetDevelopmentInfo.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"

#include <cfloat>

namespace {

constexpr CStemEqnMgr::TGroups kDevelopmentGroups{EGS_DEVELOPMENT_LENGTH_CALC, EGS_MASONRY_DEVELOPMENT_LENGTH_CALC,
                                                  "MasonryDevelopmentCalc", 10, 4};

// The hook's side cover is taken as meeting the code's limit.
constexpr double kSideCoverMeetsLimit = -2.0;

} // namespace

CBarDevLengthEqnMgr::CBarDevLengthEqnMgr() : CBarDevLengthEqnMgr(true) {}

CBarDevLengthEqnMgr::CBarDevLengthEqnMgr(bool useHookExtensionCover)
    : CStemEqnMgr(kDevelopmentGroups), m_useHookExtensionCover(useHookExtensionCover)
{
}

double CBarDevLengthEqnMgr::GetDevelopmentLength() const
{
    // Stays at this value when ReadResult finds nothing to write, so a caller can tell a missing
    // result from a real length.
    double length = -DBL_MAX;
    ReadResult(VAR_LD, MVAR_LD, length);
    return length;
}

void CBarDevLengthEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    // Without a record no inputs are written at all, not even the constant ones below.
    if (m_record == nullptr)
        return;
    using Info = CBarSetDevelopmentInfo;
    values.SetValue(VAR_FC, m_record->GetValue(Info::VALUE_CONCRETE_FPC));
    values.SetValue(VAR_FY, m_record->GetValue(Info::VALUE_REBAR_FY));
    values.SetValue(VAR_DB, m_record->GetValue(Info::VALUE_BAR_DIAMETER));
    values.SetValue(VAR_COVER, m_record->GetValue(Info::VALUE_COVER));
    values.SetValue(VAR_S_CLEAR, m_record->GetValue(Info::VALUE_CLEAR_SPACING));
    values.SetValue(VAR_S, m_record->GetValue(Info::VALUE_SPACING));
    values.SetValue(VAR_EPOXY_COATED, m_record->GetValue(Info::VALUE_IS_EPOXY_COATED));
    values.SetValue(VAR_CAST_BELOW_DEPTH, m_record->GetValue(Info::VALUE_FRESH_CONCRETE_BELOW));
    values.SetValue(VAR_HOOKED, m_record->GetValue(Info::VALUE_IS_HOOKED));
    values.SetValue(VAR_HOOK_SIDE_COVER, kSideCoverMeetsLimit);
    // A manager built with the flag off passes 0 here even when the record holds a cover.
    values.SetValue(VAR_HOOK_EXTENSION_COVER,
                    m_useHookExtensionCover ? m_record->GetValue(Info::VALUE_HOOK_EXTENSION_END_COVER) : 0.0);
    values.SetValue(VAR_AB, m_record->GetBarArea());
    // No moment demand or capacity is known for a bar end here, so both go in as 0.
    for (const int id : TIds{VAR_PHI_MN, VAR_MU})
        values.SetValue(id, 0.0);
}

void CBarDevLengthEqnMgr::SetMasonryInputs(CSimpleVariableValueCollection& values)
{
    // Masonry takes the bar stress and fpm and has no hook, coating or casting depth inputs, so
    // those record fields have no effect on this path.
    if (m_record == nullptr)
        return;
    using Info = CBarSetDevelopmentInfo;
    values.SetValue(MVAR_FPM, m_record->GetValue(Info::VALUE_MASONRY_FPM));
    values.SetValue(MVAR_FS, m_record->GetValue(Info::VALUE_REBAR_FS));
    values.SetValue(MVAR_DB, m_record->GetValue(Info::VALUE_BAR_DIAMETER));
    values.SetValue(MVAR_FY, m_record->GetValue(Info::VALUE_REBAR_FY));
    values.SetValue(MVAR_COVER, m_record->GetValue(Info::VALUE_COVER));
    values.SetValue(MVAR_S_CLEAR, m_record->GetValue(Info::VALUE_CLEAR_SPACING));
}

void CBarDevLengthEqnMgr::SetConcreteDefaults(CSimpleVariableValueCollection& values)
{
    // No reduction for excess steel by default, so the length is not shortened.
    values.SetValue(VAR_EXCESS_REDUCTION, 0.0);
}
