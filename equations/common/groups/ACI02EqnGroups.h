/*
 * A group here is data alone: its constructor hands the shared base a list of equation ids with
 * section numbers and titles. The section numbers run on across the classes, 0 to 5 in the toe and
 * heel group and 6 to 16 in the single-section groups. The classes not marked final are the
 * parents that ACI 318-05 derives from, so an edit to their ids or titles reaches the later
 * editions too, while the final ones are listed anew there.
 */
#pragma once
// The ACI 318-02 equation groups: the concrete design checks of a wall under ACI 318-02. The
// later editions up to ACI 318-11 derive their unchanged checks from eight of them.

#include "equations/common/groups/EditionEqnGroupBases.h"
#include "framework/equations/MemberListEqnGroup.h"

using CACI02Group = CMemberListEqnGroup<CZentrovaACI02EqnGroupBase>;

class CZentrovaACI02_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CACI02Group {
public:
    // The last list of each section holds positions in the id list, counted from 0, not ids: {4,
    // 5} puts equations 177 and 157 under the development title, and {6, 7} puts 111 and 112 under
    // the shrinkage title. Inserting or moving an id shifts the positions after it, so both lists
    // must change together.
    CZentrovaACI02_EGS_TOE_HEEL_CHECKS_EqnGroup()
        : CACI02Group({243, 240, 127, 254, 177, 157, 111, 112},
                      {{0, "Shear Check (ACI 318-02 11.1.1, 11.3.1)", {0}},
                       {1, "Flexure Check (ACI 318-02 10.2)", {1}},
                       {2, "Minimum Strain Check (ACI 318-02 10.3.5)", {2}},
                       {3, "Minimum Steel Check (ACI 318-02 10.5.4, 7.12.2.1)", {3}},
                       {4, "Development Check (ACI 318-02 12.12, 12.2.3)", {4, 5}},
                       {5, "Shrinkage and Temperature Steel (ACI 318-02 7.12.2)", {6, 7}}})
    {
    }
};

class CZentrovaACI02_EGS_MOMENT_CAPACITY_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_MOMENT_CAPACITY_EqnGroup() : CACI02Group({239}, 6, "Capacity (ACI 318-02 10.2)") {}
};

class CZentrovaACI02_EGS_MOMENT_CHECK_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_MOMENT_CHECK_EqnGroup() : CACI02Group({241}, 7, "Check (ACI 318-02 Ch 10)") {}
};

class CZentrovaACI02_EGS_SHEAR_CAPACITY_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_SHEAR_CAPACITY_EqnGroup() : CACI02Group({242}, 8, "Shear Capacity (ACI 318-02 11.1.1, 11.3.1)") {}
};

class CZentrovaACI02_EGS_SHEAR_CHECK_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_SHEAR_CHECK_EqnGroup() : CACI02Group({244}, 9, "Shear Check (ACI 318-02 Ch 11.1.1)") {}
};

class CZentrovaACI02_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup final : public CACI02Group {
public:
    CZentrovaACI02_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup()
        : CACI02Group({156}, 10, "Development Length Calculation (ACI 318-02 12.2.3, 12.5)")
    {
    }
};

class CZentrovaACI02_EGS_MIN_REINF_CHECK_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_MIN_REINF_CHECK_EqnGroup() : CACI02Group({129}, 11, "Minimum Steel Check (ACI 318-02 10.5.1)") {}
};

// ACI 318-02 limits flexural steel through the minimum strain check.
class CZentrovaACI02_EGS_MAX_REINF_CHECK_EqnGroup : public CACI02Group {
public:
    // Equation 127 is also the third member of the toe and heel group, where it stands under the
    // strain title.
    CZentrovaACI02_EGS_MAX_REINF_CHECK_EqnGroup() : CACI02Group({127}, 12, "Maximum Steel Check (ACI 318-02 10.3.5)") {}
};

class CZentrovaACI02_EGS_DEVELOPMENT_CHECK_EqnGroup final : public CACI02Group {
public:
    // The same pair, in the same order, as section 4 of the toe and heel group; an id changed in
    // one place has to be changed in the other.
    CZentrovaACI02_EGS_DEVELOPMENT_CHECK_EqnGroup()
        : CACI02Group({177, 157}, 13, "Development Check (ACI 318-02 12.12, 12.2.3)")
    {
    }
};

class CZentrovaACI02_EGS_BAR_CUTOFF_CHECKS_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_BAR_CUTOFF_CHECKS_EqnGroup()
        : CACI02Group({186, 188}, 14, "Cutoff Checks (ACI 318-02 12.10.3, 12.10.5)")
    {
    }
};

class CZentrovaACI02_EGS_LAP_SPLICE_CHECKS_EqnGroup final : public CACI02Group {
public:
    CZentrovaACI02_EGS_LAP_SPLICE_CHECKS_EqnGroup()
        : CACI02Group({190, 189}, 15, "Lap Splice Checks (ACI 318-02 12.14.2.3, 12.15.1, 12.15.2)")
    {
    }
};

class CZentrovaACI02_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup : public CACI02Group {
public:
    CZentrovaACI02_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup()
        : CACI02Group({193, 196}, 16, "Wall Horizontal Steel (ACI 318-02 14.3.3, 14.3.5)")
    {
    }
};
