/*
 * Derived groups here stand at the end of a chain: the ACI 318-02 class supplies the ids, and the
 * ACI 318-05 and ACI 318-08 layers each put their edition on top. Groups with replaced ids or
 * clauses are written out on the ACI 318-08 base, and their lists mix ids from the three editions.
 */
#pragma once
// The ACI 318-08 equation groups: groups of their own for the checks whose equations ACI 318-08
// changed (its dispatcher asks ACI 318-02 and -05 too), the others derived from ACI 318-05.

#include "equations/common/groups/ACI05EqnGroups.h"

struct TACI08Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationACI08;
    // Looks for "ACI 318-05", not "ACI 318-02", because the parents are ACI 318-05 groups whose
    // titles have already been through that edition's replacement. "Check (ACI 318-02 Ch 10)" thus
    // becomes ACI 318-05 first and ACI 318-08 second; skipping the middle layer would leave the
    // title at ACI 318-02.
    static constexpr TTitleReplacement kTitles[] = {{"ACI 318-05", "ACI 318-08"}};
};

template <class TParent>
using CACI08Of = CLaterEditionEqnGroup<TParent, TACI08Edition>;
using CACI08Group = CMemberListEqnGroup<CZentrovaACI08EqnGroupBase>;

class CZentrovaACI08_EGS_TOE_HEEL_CHECKS_EqnGroup : public CACI08Group {
public:
    // Against ACI 318-05, 2050 replaces 243, 2048 replaces 240 and 2033 replaces 1011; the other
    // five ids stay, and so do the positions that the sections refer to.
    CZentrovaACI08_EGS_TOE_HEEL_CHECKS_EqnGroup()
        : CACI08Group({2050, 2048, 127, 254, 177, 2033, 111, 112},
                      {{0, "Shear Check (ACI 318-08 11.1.1, 11.2.1)", {0}},
                       {1, "Flexure Check (ACI 318-08 10.2)", {1}},
                       {2, "Minimum Strain Check (ACI 318-08 10.3.5)", {2}},
                       {3, "Minimum Steel Check (ACI 318-08 10.5.4, 7.12.2.1)", {3}},
                       {4, "Development Check (ACI 318-08 12.12, 12.2.3)", {4, 5}},
                       {5, "Shrinkage and Temperature Steel (ACI 318-08 7.12.2)", {6, 7}}})
    {
    }
};

class CZentrovaACI08_EGS_MOMENT_CAPACITY_EqnGroup : public CACI08Group {
public:
    CZentrovaACI08_EGS_MOMENT_CAPACITY_EqnGroup() : CACI08Group({2047}, 6, "Capacity (ACI 318-08 10.2)") {}
};

class CZentrovaACI08_EGS_MOMENT_CHECK_EqnGroup : public CACI08Of<CZentrovaACI05_EGS_MOMENT_CHECK_EqnGroup> {};

class CZentrovaACI08_EGS_SHEAR_CAPACITY_EqnGroup : public CACI08Group {
public:
    // Besides the new id, the title cites 11.2.1 where the earlier editions cite 11.3.1, a change
    // that replacing the edition's name could not make.
    CZentrovaACI08_EGS_SHEAR_CAPACITY_EqnGroup() : CACI08Group({2051}, 8, "Shear Capacity (ACI 318-08 11.1.1, 11.2.1)") {}
};

class CZentrovaACI08_EGS_SHEAR_CHECK_EqnGroup : public CACI08Of<CZentrovaACI05_EGS_SHEAR_CHECK_EqnGroup> {};

class CZentrovaACI08_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup : public CACI08Group {
public:
    CZentrovaACI08_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup()
        : CACI08Group({2027}, 10, "Development Length Calculation (ACI 318-08 12.2.3, 12.5)")
    {
    }
};

class CZentrovaACI08_EGS_MIN_REINF_CHECK_EqnGroup : public CACI08Of<CZentrovaACI05_EGS_MIN_REINF_CHECK_EqnGroup> {};
class CZentrovaACI08_EGS_MAX_REINF_CHECK_EqnGroup : public CACI08Of<CZentrovaACI05_EGS_MAX_REINF_CHECK_EqnGroup> {};

class CZentrovaACI08_EGS_DEVELOPMENT_CHECK_EqnGroup : public CACI08Group {
public:
    // Keeps 177 and takes 2033 for 1011, matching section 4 of the toe and heel group.
    CZentrovaACI08_EGS_DEVELOPMENT_CHECK_EqnGroup()
        : CACI08Group({177, 2033}, 13, "Development Check (ACI 318-08 12.12, 12.2.3)")
    {
    }
};

class CZentrovaACI08_EGS_BAR_CUTOFF_CHECKS_EqnGroup : public CACI08Of<CZentrovaACI05_EGS_BAR_CUTOFF_CHECKS_EqnGroup> {};

// The ACI 318-05 lap splice check, created through the ACI 318-08 base.
class CZentrovaACI08_EGS_LAP_SPLICE_CHECKS_EqnGroup : public CACI08Group {
public:
    // Repeats the ids of the ACI 318-05 group because that class is final and cannot be a parent;
    // a change to its list has to be made here as well.
    CZentrovaACI08_EGS_LAP_SPLICE_CHECKS_EqnGroup()
        : CACI08Group({1030, 189}, 15, "Lap Splice Checks (ACI 318-08 12.14.2.3, 12.15.1, 12.15.2)")
    {
    }
};

// Still equations 193 and 196 from the ACI 318-02 constructor, two levels up.
class CZentrovaACI08_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup
    : public CACI08Of<CZentrovaACI05_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup> {};
