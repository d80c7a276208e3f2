#pragma once
// The CSA A23.3-94 and A23.3-04 equation groups: the concrete checks of the ACI groups but
// maximum reinforcement. The toe and heel groups have no minimum strain display group (2).
// CSA A23.3-04 keeps four CSA A23.3-94 groups with their titles naming CSA-04; its own groups
// also find CSA A23.3-94 equations, since its dispatcher asks that library first.

#include "equations/common/groups/EditionEqnGroupBases.h"
#include "equations/common/groups/LaterEditionEqnGroup.h"
#include "framework/equations/MemberListEqnGroup.h"

using CCSA94Group = CMemberListEqnGroup<CZentrovaCSA94EqnGroupBase>;
using CCSA04Group = CMemberListEqnGroup<CZentrovaCSA04EqnGroupBase>;

struct TCSA04Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationCSA04;
    static constexpr TTitleReplacement kTitles[] = {{"CSA-94", "CSA-04"}};
};

template <class TParent>
using CCSA04Of = CLaterEditionEqnGroup<TParent, TCSA04Edition>;

class CZentrovaCSA94_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_TOE_HEEL_CHECKS_EqnGroup()
        : CCSA94Group({5079, 5069, 5132, 5087, 5061, 5062},
                      {{0, "Shear Check (CSA-94 Ch 11)", {0}},
                       {1, "Flexure Check (CSA-94 Ch 10)", {1}},
                       {3, "Minimum Steel Check (CSA-94 7.8.1)", {2}},
                       {4, "Development Check (CSA-94 12.2)", {3}},
                       {5, "Shrinkage and Temperature Steel (CSA-94 7.8.1, 7.8.3)", {4, 5}}})
    {
    }
};

class CZentrovaCSA94_EGS_MOMENT_CAPACITY_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_MOMENT_CAPACITY_EqnGroup() : CCSA94Group({5066}, 6, "Capacity (CSA-94 10.1)") {}
};

class CZentrovaCSA94_EGS_MOMENT_CHECK_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_MOMENT_CHECK_EqnGroup() : CCSA94Group({5070}, 7, "Check (CSA-94 Ch 10)") {}
};

class CZentrovaCSA94_EGS_SHEAR_CAPACITY_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_SHEAR_CAPACITY_EqnGroup() : CCSA94Group({5078}, 8, "Shear Capacity (CSA-94 11.3)") {}
};

class CZentrovaCSA94_EGS_SHEAR_CHECK_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_SHEAR_CHECK_EqnGroup() : CCSA94Group({5080}, 9, "Shear Check (CSA-94 Ch 11)") {}
};

class CZentrovaCSA94_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup()
        : CCSA94Group({5088}, 10, "Development Length Calculation (CSA-94 Ch 12)")
    {
    }
};

class CZentrovaCSA94_EGS_MIN_REINF_CHECK_EqnGroup : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_MIN_REINF_CHECK_EqnGroup() : CCSA94Group({5072}, 11, "Minimum Steel Check (CSA-94 10.5.1)") {}
};

class CZentrovaCSA94_EGS_DEVELOPMENT_CHECK_EqnGroup : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_DEVELOPMENT_CHECK_EqnGroup() : CCSA94Group({5087}, 13, "Development Check (CSA-94 Ch 12)") {}
};

class CZentrovaCSA94_EGS_BAR_CUTOFF_CHECKS_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_BAR_CUTOFF_CHECKS_EqnGroup()
        : CCSA94Group({5104, 5105}, 14, "Cutoff Checks (CSA-94 12.10.3, 12.10.5)")
    {
    }
};

// The lap length first: the spacing check reads the lap it publishes.
class CZentrovaCSA94_EGS_LAP_SPLICE_CHECKS_EqnGroup : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_LAP_SPLICE_CHECKS_EqnGroup()
        : CCSA94Group({5107, 5106}, 15, "Lap Splice Checks (CSA-94 12.14.2.3, 12.15.1, 12.15.2)")
    {
    }
};

class CZentrovaCSA94_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup final : public CCSA94Group {
public:
    CZentrovaCSA94_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup()
        : CCSA94Group({5122, 5121}, 16, "Wall Horizontal Steel (CSA A23.3-94 14.3.3, 14.3.5)")
    {
    }
};

class CZentrovaCSA04_EGS_TOE_HEEL_CHECKS_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_TOE_HEEL_CHECKS_EqnGroup()
        : CCSA04Group({6061, 6049, 5132, 6070, 5061, 5062},
                      {{0, "Shear Check (CSA-04 Ch 11)", {0}},
                       {1, "Flexure Check (CSA-04 Ch 10)", {1}},
                       {3, "Minimum Steel Check (CSA-04 7.8.1)", {2}},
                       {4, "Development Check (CSA-04 12.2)", {3}},
                       {5, "Shrinkage and Temperature Steel (CSA-04 7.8.1, 7.8.3)", {4, 5}}})
    {
    }
};

class CZentrovaCSA04_EGS_MOMENT_CAPACITY_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_MOMENT_CAPACITY_EqnGroup() : CCSA04Group({6048}, 6, "Capacity (CSA-04 10.1)") {}
};

class CZentrovaCSA04_EGS_MOMENT_CHECK_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_MOMENT_CHECK_EqnGroup() : CCSA04Group({5070}, 7, "Check (CSA-04 Ch 10)") {}
};

class CZentrovaCSA04_EGS_SHEAR_CAPACITY_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_SHEAR_CAPACITY_EqnGroup() : CCSA04Group({6059}, 8, "Shear Capacity (CSA-04 11.3)") {}
};

class CZentrovaCSA04_EGS_SHEAR_CHECK_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_SHEAR_CHECK_EqnGroup() : CCSA04Group({6062}, 9, "Shear Check (CSA-04 Ch 11)") {}
};

class CZentrovaCSA04_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup final
    : public CCSA04Of<CZentrovaCSA94_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup> {};
class CZentrovaCSA04_EGS_MIN_REINF_CHECK_EqnGroup final : public CCSA04Of<CZentrovaCSA94_EGS_MIN_REINF_CHECK_EqnGroup> {};
class CZentrovaCSA04_EGS_DEVELOPMENT_CHECK_EqnGroup final : public CCSA04Of<CZentrovaCSA94_EGS_DEVELOPMENT_CHECK_EqnGroup> {};

class CZentrovaCSA04_EGS_BAR_CUTOFF_CHECKS_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_BAR_CUTOFF_CHECKS_EqnGroup() : CCSA04Group({6082}, 14, "Cutoff Checks (CSA-04 12.10.3)") {}
};

class CZentrovaCSA04_EGS_LAP_SPLICE_CHECKS_EqnGroup final : public CCSA04Of<CZentrovaCSA94_EGS_LAP_SPLICE_CHECKS_EqnGroup> {};

class CZentrovaCSA04_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup final : public CCSA04Group {
public:
    CZentrovaCSA04_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup()
        : CCSA04Group({6087, 6088}, 16, "Wall Horizontal Steel (CSA A23.3-04 14.1.8.4, 14.1.8.6)")
    {
    }
};
