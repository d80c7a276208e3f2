/*
 * Groups that keep their ids inherit the ACI 318-02 class through CACI05Of, with this edition's
 * dispatcher and title replacement as traits. Groups in which an id is replaced write out the
 * whole list on the ACI 318-05 base, including the ids they keep from ACI 318-02. The dispatcher
 * therefore has to resolve ids of both editions.
 */
#pragma once
// The ACI 318-05 equation groups: the ACI 318-02 checks that did not change, their titles
// naming ACI 318-05, and groups of their own where ACI 318-05 changed the equations.

#include "equations/common/groups/ACI02EqnGroups.h"
#include "equations/common/groups/LaterEditionEqnGroup.h"

struct TACI05Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationACI05;
    // Applies to the edition's name as text: "Check (ACI 318-02 Ch 10)" becomes "Check (ACI 318-05
    // Ch 10)". Clause numbers are carried over as they are, so a group whose clauses move needs a
    // title of its own.
    static constexpr TTitleReplacement kTitles[] = {{"ACI 318-02", "ACI 318-05"}};
};

template <class TParent>
using CACI05Of = CLaterEditionEqnGroup<TParent, TACI05Edition>;
using CACI05Group = CMemberListEqnGroup<CZentrovaACI05EqnGroupBase>;

class CZentrovaACI05_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CACI05Group {
public:
    // Differs from the ACI 318-02 list in one id: 1011 stands at position 5 in place of 157. The
    // count and order are the same, so the section positions still fit.
    CZentrovaACI05_EGS_TOE_HEEL_CHECKS_EqnGroup()
        : CACI05Group({243, 240, 127, 254, 177, 1011, 111, 112},
                      {{0, "Shear Check (ACI 318-05 11.1.1, 11.3.1)", {0}},
                       {1, "Flexure Check (ACI 318-05 10.2)", {1}},
                       {2, "Minimum Strain Check (ACI 318-05 10.3.5)", {2}},
                       {3, "Minimum Steel Check (ACI 318-05 10.5.4, 7.12.2.1)", {3}},
                       {4, "Development Check (ACI 318-05 12.12, 12.2.3)", {4, 5}},
                       {5, "Shrinkage and Temperature Steel (ACI 318-05 7.12.2)", {6, 7}}})
    {
    }
};

// Final because nothing derives from it: ACI 318-08 lists its own moment capacity equation, as it
// does for shear capacity.
class CZentrovaACI05_EGS_MOMENT_CAPACITY_EqnGroup final : public CACI05Of<CZentrovaACI02_EGS_MOMENT_CAPACITY_EqnGroup> {};
class CZentrovaACI05_EGS_MOMENT_CHECK_EqnGroup : public CACI05Of<CZentrovaACI02_EGS_MOMENT_CHECK_EqnGroup> {};
class CZentrovaACI05_EGS_SHEAR_CAPACITY_EqnGroup final : public CACI05Of<CZentrovaACI02_EGS_SHEAR_CAPACITY_EqnGroup> {};
class CZentrovaACI05_EGS_SHEAR_CHECK_EqnGroup : public CACI05Of<CZentrovaACI02_EGS_SHEAR_CHECK_EqnGroup> {};

class CZentrovaACI05_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup final : public CACI05Group {
public:
    CZentrovaACI05_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup()
        : CACI05Group({1010}, 10, "Development Length Calculation (ACI 318-05 12.2.3, 12.5)")
    {
    }
};

class CZentrovaACI05_EGS_MIN_REINF_CHECK_EqnGroup : public CACI05Of<CZentrovaACI02_EGS_MIN_REINF_CHECK_EqnGroup> {};
class CZentrovaACI05_EGS_MAX_REINF_CHECK_EqnGroup : public CACI05Of<CZentrovaACI02_EGS_MAX_REINF_CHECK_EqnGroup> {};

class CZentrovaACI05_EGS_DEVELOPMENT_CHECK_EqnGroup final : public CACI05Group {
public:
    // 1011 takes the place of 157 here as in the toe and heel group; 177 stays.
    CZentrovaACI05_EGS_DEVELOPMENT_CHECK_EqnGroup()
        : CACI05Group({177, 1011}, 13, "Development Check (ACI 318-05 12.12, 12.2.3)")
    {
    }
};

class CZentrovaACI05_EGS_BAR_CUTOFF_CHECKS_EqnGroup : public CACI05Of<CZentrovaACI02_EGS_BAR_CUTOFF_CHECKS_EqnGroup> {};

class CZentrovaACI05_EGS_LAP_SPLICE_CHECKS_EqnGroup final : public CACI05Group {
public:
    // Only the first id is new, 1030 for 190; 189 is still the ACI 318-02 equation.
    CZentrovaACI05_EGS_LAP_SPLICE_CHECKS_EqnGroup()
        : CACI05Group({1030, 189}, 15, "Lap Splice Checks (ACI 318-05 12.14.2.3, 12.15.1, 12.15.2)")
    {
    }
};

class CZentrovaACI05_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup
    : public CACI05Of<CZentrovaACI02_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup> {};
