#pragma once
// The ACI 318-19 equation groups. Five are the ACI 318-14 groups with their titles naming
// ACI 318-19 and its clauses; the other seven are declared as tables. Their ACI 318-14 classes
// follow ACI 318-19 while the ACI 318-19 mode is on.

#include "equations/common/groups/ACI14EqnGroups.h"
#include "equations/common/groups/LaterEditionEqnGroup.h"

// The rules shared by the derived groups; each adds its titles: the edition, then its clauses.
struct TACI19Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationACI14;
    static constexpr TTitleReplacement kEdition = {"ACI 318-14", "ACI 318-19"};
};

struct TACI19MomentCapacity : TACI19Edition {
    static constexpr TTitleReplacement kTitles[] = {kEdition,
                                                    {"11.5.2.2, \xBB" "22.3, \xBB" "22.2", "13.3.6.1\xBB, 7.5.2.1\xBB, 22.3"}};
};
struct TACI19MomentCheck : TACI19Edition {
    static constexpr TTitleReplacement kTitles[] = {kEdition, {"11.5.1.1b", "13.3.6.1\xBB, 7.5.1.1a"}};
};
struct TACI19ShearCheck : TACI19Edition {
    static constexpr TTitleReplacement kTitles[] = {kEdition, {"11.5.1.1c", "13.3.6.1\xBB, 7.5.1.1b"}};
};
struct TACI19BarCutoffs : TACI19Edition {
    static constexpr TTitleReplacement kTitles[] = {kEdition, {"7.7.3.3, 7.7.3.5", "13.3.6.1\xBB, 7.7.3.3, 7.7.3.5"}};
};
struct TACI19LapSplices : TACI19Edition {
    static constexpr TTitleReplacement kTitles[] = {
        kEdition, {"11.7.1.3, 25.5.1.3, 25.5.2", "13.3.6.1\xBB, 7.7.1.3\xBB, 25.5.1.3, 25.5.2"}};
};

class CZentrovaACI19_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_TOE_HEEL_CHECKS_EqnGroup()
    {
        AddDisplayGroup(0, "Shear Check (ACI 318-19 13.3.2.1\xBB, 7.5.1.1b, 7.5.3.1\xBB, 22.5.1, 22.5.5)", {4170});
        AddDisplayGroup(1, "Flexure Check (ACI 318-19 13.3.2.1\xBB, 7.5.1.1a, 7.5.2.1\xBB, 22.3, 22.2)", {4163});
        AddDisplayGroup(2, "Minimum Strain Check + Flexural Phi Determination (ACI 318-19 13.3.2.1\xBB, 7.3.3.1\xBB, 21.2.2)",
                        {4087});
        AddDisplayGroup(3, "Minimum Steel Check (ACI 318-19 13.3.2.1\xBB, 7.6.1.1)", {7009});
        AddDisplayGroup(4, "Development Check (ACI 318-19 13.2.8.1\xBB, 25.4, 25.4.2)", {4217, 4189});
        AddDisplayGroup(5, "Shrinkage and Temperature Steel (ACI 318-19 13.3.2.1\xBB, 7.6.4.1\xBB, 24.4.3.2, 24.4.3.3)",
                        {4184, 4185});
    }
};

class CZentrovaACI19_EGS_MOMENT_CAPACITY_EqnGroup final
    : public CLaterEditionEqnGroup<CZentrovaACI14_EGS_MOMENT_CAPACITY_EqnGroup, TACI19MomentCapacity> {};
class CZentrovaACI19_EGS_MOMENT_CHECK_EqnGroup final
    : public CLaterEditionEqnGroup<CZentrovaACI14_EGS_MOMENT_CHECK_EqnGroup, TACI19MomentCheck> {};

class CZentrovaACI19_EGS_SHEAR_CAPACITY_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_SHEAR_CAPACITY_EqnGroup()
    {
        AddDisplayGroup(8, "Shear Capacity (ACI 318-19 13.3.6.1\xBB, 7.5.3.1\xBB, 22.5, 22.5.5)", {4169});
    }
};

class CZentrovaACI19_EGS_SHEAR_CHECK_EqnGroup final
    : public CLaterEditionEqnGroup<CZentrovaACI14_EGS_SHEAR_CHECK_EqnGroup, TACI19ShearCheck> {};

class CZentrovaACI19_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup()
    {
        AddDisplayGroup(10, "Development Length Calculation (ACI 318-19 13.3.6.1\xBB, 7.7.1.2\xBB, 25.4, 25.4.2)", {4188});
    }
};

// "Section" stands in this title alone, as the program has always shown it.
class CZentrovaACI19_EGS_MIN_REINF_CHECK_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_MIN_REINF_CHECK_EqnGroup()
    {
        AddDisplayGroup(11, "Minimum Steel Check (ACI 318-19 Section 13.3.6.1\xBB, 7.6.1.1)", {7009});
    }
};

class CZentrovaACI19_EGS_MAX_REINF_CHECK_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_MAX_REINF_CHECK_EqnGroup() { AddDisplayGroup(12, "Flexural Phi Determination (ACI 318-19 21.2.2)", {4087}); }
};

class CZentrovaACI19_EGS_DEVELOPMENT_CHECK_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_DEVELOPMENT_CHECK_EqnGroup()
    {
        AddDisplayGroup(13, "Development Check (ACI 318-19 13.3.6.1\xBB, 7.7.1.2\xBB, 25.4.2.4, 25.4.3.1, 25.4.10)",
                        {4217, 4189});
    }
};

class CZentrovaACI19_EGS_BAR_CUTOFF_CHECKS_EqnGroup final
    : public CLaterEditionEqnGroup<CZentrovaACI14_EGS_BAR_CUTOFF_CHECKS_EqnGroup, TACI19BarCutoffs> {};
class CZentrovaACI19_EGS_LAP_SPLICE_CHECKS_EqnGroup final
    : public CLaterEditionEqnGroup<CZentrovaACI14_EGS_LAP_SPLICE_CHECKS_EqnGroup, TACI19LapSplices> {};

class CZentrovaACI19_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CZentrovaACI19_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup()
    {
        AddDisplayGroup(16, "Wall Horizontal Steel (ACI 318-19 13.3.2.1\xBB, 7.6.4.1\xBB, 24.4.3.2, 24.4.3.3)", {4184, 4185});
    }
};
