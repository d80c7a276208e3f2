#pragma once
// The ACI 318-14 equation groups, on ACI 318-14 classes only. The ACI 318-19 mode makes the
// same classes follow ACI 318-19; five ACI 318-19 groups derive from these.

#include "equations/common/groups/EditionEqnGroupBases.h"
#include "framework/equations/MemberListEqnGroup.h"

using CACI14Group = CMemberListEqnGroup<CZentrovaACI14EqnGroupBase>;

class CZentrovaACI14_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_TOE_HEEL_CHECKS_EqnGroup()
        : CACI14Group({4170, 4163, 4087, 4095, 4217, 4189, 4184, 4185},
                      {{0, "Shear Check (ACI 318-14 13.3.2.1, 7.5.3.1, \xBB" "22.5.1, \xBB" "22.5.5, 7.5.1.1b)", {0}},
                       {1, "Flexure Check (ACI 318-14 13.3.2.1, 7.5.2.1, \xBB" "22.3, \xBB" "22.2, 7.5.1.1a)", {1}},
                       {2, "Minimum Strain Check (ACI 318-14 13.3.2.1, 7.3.3.1)", {2}},
                       {3, "Minimum Steel Check (ACI 318-14 13.3.2.1, 9.6.1)", {3}},
                       {4, "Development Check (ACI 318-14 13.2.8.1, 25.4.2.3, 25.4.10)", {4, 5}},
                       {5, "Shrinkage and Temperature Steel (ACI 318-14 13.2.8.1, 7.6.4.1, 24.4.3.2, 24.4.3.3)", {6, 7}}})
    {
    }
};

class CZentrovaACI14_EGS_MOMENT_CAPACITY_EqnGroup : public CACI14Group {
public:
    CZentrovaACI14_EGS_MOMENT_CAPACITY_EqnGroup()
        : CACI14Group({4162}, 6, "Capacity (ACI 318-14 11.5.2.2, \xBB" "22.3, \xBB" "22.2)")
    {
    }
};

class CZentrovaACI14_EGS_MOMENT_CHECK_EqnGroup : public CACI14Group {
public:
    CZentrovaACI14_EGS_MOMENT_CHECK_EqnGroup() : CACI14Group({4164}, 7, "Check (ACI 318-14 11.5.1.1b)") {}
};

class CZentrovaACI14_EGS_SHEAR_CAPACITY_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_SHEAR_CAPACITY_EqnGroup()
        : CACI14Group({4169}, 8, "Shear Capacity (ACI 318-14 11.5.5.1, 22.5.1.1, 22.5.5.1)")
    {
    }
};

class CZentrovaACI14_EGS_SHEAR_CHECK_EqnGroup : public CACI14Group {
public:
    CZentrovaACI14_EGS_SHEAR_CHECK_EqnGroup() : CACI14Group({4171}, 9, "Shear Check (ACI 318-14 11.5.1.1c)") {}
};

class CZentrovaACI14_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup()
        : CACI14Group({4188}, 10, "Development Length Calculation (ACI 318-14 11.7.1.2, 25.4.2.3, 25.4.3)")
    {
    }
};

class CZentrovaACI14_EGS_MIN_REINF_CHECK_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_MIN_REINF_CHECK_EqnGroup() : CACI14Group({4095}, 11, "Minimum Steel Check (ACI 318-14 9.6.1)") {}
};

// ACI 318-14 limits flexural steel through the net tensile strain.
class CZentrovaACI14_EGS_MAX_REINF_CHECK_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_MAX_REINF_CHECK_EqnGroup() : CACI14Group({4087}, 12, "Maximum Steel Check (ACI 318-14 9.3.3.1)") {}
};

class CZentrovaACI14_EGS_DEVELOPMENT_CHECK_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_DEVELOPMENT_CHECK_EqnGroup()
        : CACI14Group({4217, 4189}, 13, "Development Check (ACI 318-14 11.7.1.2, 25.4.2.3, 25.4.10)")
    {
    }
};

class CZentrovaACI14_EGS_BAR_CUTOFF_CHECKS_EqnGroup : public CACI14Group {
public:
    CZentrovaACI14_EGS_BAR_CUTOFF_CHECKS_EqnGroup()
        : CACI14Group({4090, 4091}, 14, "Cutoff Checks (ACI 318-14 7.7.3.3, 7.7.3.5)")
    {
    }
};

class CZentrovaACI14_EGS_LAP_SPLICE_CHECKS_EqnGroup : public CACI14Group {
public:
    CZentrovaACI14_EGS_LAP_SPLICE_CHECKS_EqnGroup()
        : CACI14Group({4220, 4219}, 15, "Lap Splice Checks (ACI 318-14 11.7.1.3, 25.5.1.3, 25.5.2)")
    {
    }
};

class CZentrovaACI14_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup final : public CACI14Group {
public:
    CZentrovaACI14_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup()
        : CACI14Group({4104, 4105}, 16, "Wall Horizontal Steel (ACI 318-14 11.6.1, 11.7.3)")
    {
    }
};
