#pragma once
// The ACI 318-11 equation groups: the ACI 318-08 groups, their titles naming ACI 318-11.

#include "equations/common/groups/ACI08EqnGroups.h"

struct TACI11Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationACI11;
    static constexpr TTitleReplacement kTitles[] = {{"ACI 318-08", "ACI 318-11"}};
};

template <class TParent>
using CACI11Of = CLaterEditionEqnGroup<TParent, TACI11Edition>;

class CZentrovaACI11_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_TOE_HEEL_CHECKS_EqnGroup> {};
class CZentrovaACI11_EGS_MOMENT_CAPACITY_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_MOMENT_CAPACITY_EqnGroup> {};
class CZentrovaACI11_EGS_MOMENT_CHECK_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_MOMENT_CHECK_EqnGroup> {};
class CZentrovaACI11_EGS_SHEAR_CAPACITY_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_SHEAR_CAPACITY_EqnGroup> {};
class CZentrovaACI11_EGS_SHEAR_CHECK_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_SHEAR_CHECK_EqnGroup> {};
class CZentrovaACI11_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup final
    : public CACI11Of<CZentrovaACI08_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup> {};
class CZentrovaACI11_EGS_MIN_REINF_CHECK_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_MIN_REINF_CHECK_EqnGroup> {};
class CZentrovaACI11_EGS_MAX_REINF_CHECK_EqnGroup final : public CACI11Of<CZentrovaACI08_EGS_MAX_REINF_CHECK_EqnGroup> {};
class CZentrovaACI11_EGS_DEVELOPMENT_CHECK_EqnGroup final
    : public CACI11Of<CZentrovaACI08_EGS_DEVELOPMENT_CHECK_EqnGroup> {};
class CZentrovaACI11_EGS_BAR_CUTOFF_CHECKS_EqnGroup final
    : public CACI11Of<CZentrovaACI08_EGS_BAR_CUTOFF_CHECKS_EqnGroup> {};
class CZentrovaACI11_EGS_LAP_SPLICE_CHECKS_EqnGroup final
    : public CACI11Of<CZentrovaACI08_EGS_LAP_SPLICE_CHECKS_EqnGroup> {};
class CZentrovaACI11_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup final
    : public CACI11Of<CZentrovaACI08_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup> {};
