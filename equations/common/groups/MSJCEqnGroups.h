/*
 * Builds the masonry groups as chains of classes: an MSJC02 class supplies the equation
 * identifier, display group number and title, and each later class wraps the one before it
 * together with its edition's rules. A remapping request goes down to the earliest class first,
 * and the rules are then applied from the oldest edition to the newest; titles are rewritten in
 * the same order. A table key or search text must therefore match what the previous edition left,
 * not the MSJC02 original. The lap splice chain starts afresh at MSJC05 and at MSJC11, so nothing
 * of the earlier lap splice groups carries over there.
 */
#pragma once
// The masonry equation groups of MSJC 2002 to 2013, allowable stress design (TMS 402-16 uses
// those of MSJC 2013). Each later edition derives its groups from the previous edition's and
// substitutes equations of its own library for some identifiers through its remapping rule;
// where the lap splice check changed, an edition has a lap splice group of its own.

#include "equations/common/groups/EditionEqnGroupBases.h"
#include "equations/common/groups/LaterEditionEqnGroup.h"
#include "framework/equations/MemberListEqnGroup.h"

// The remapping rules: each writes the substitute of an identifier it maps and answers true,
// or leaves the target alone and answers false.
bool RemapEquationIdMSJC05(int equationId, int& target);
// Its keys are identifiers as the MSJC 2008 groups leave them, which is why it knows 8013, the
// MSJC 2005 substitute, and not 7005.
bool RemapEquationIdMSJC11(int equationId, int& target);
// Its single key, 10028, is itself a substitute made by the MSJC 2011 rule.
bool RemapEquationIdMSJC13(int equationId, int& target);

// The search texts that begin with a blank replace clause numbers only where they follow one.
struct TMSJC05Edition {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationMSJC05;
    static constexpr TTitleReplacement kTitles[] = {{"MSJC-02", "MSJC-05"}, {" 2.1.10.2", " 2.1.10.3"}};
    // A static function pointer is called with the same syntax as a static member function, so
    // CLaterEditionEqnGroup can use TEdition::Remap for this edition and for one that inherits
    // TNoRemappingRule.
    static constexpr bool (*Remap)(int, int&) = RemapEquationIdMSJC05;
};
// Inherits the rule that keeps identifiers, so the MSJC 2005 substitute 8013 passes through
// unchanged; this edition brings its own titles and dispatcher.
struct TMSJC08Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationMSJC08;
    static constexpr TTitleReplacement kTitles[] = {
        {"MSJC-05", "MSJC-08"}, {" 2.1.10.3", " 2.1.9.3"}, {" 2.1.10.7", " 2.1.9.7"}, {"IBC 2006 2107.5", "IBC 2009 2107.3"}};
};
struct TMSJC11Edition {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationMSJC11;
    // No row produces a text that a later row searches for, so a clause is not renumbered twice:
    // 2.3.3 becomes 2.3.4 and stops there. Keep this true when adding rows.
    static constexpr TTitleReplacement kTitles[] = {
        {"MSJC-08", "MSJC-11"}, {" 2.3.3", " 2.3.4"}, {" 2.3.5", " 2.3.6"}, {" 2.1.9.3", " 2.1.7.3"}};
    static constexpr bool (*Remap)(int, int&) = RemapEquationIdMSJC11;
};
struct TMSJC13Edition {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationMSJC13;
    // Two edition labels are searched because the MSJC 2011 lap splice title says "TMS 402-11"
    // while the inherited titles say "MSJC-11" by then.
    static constexpr TTitleReplacement kTitles[] = {{"MSJC-11", "TMS 402-13"},   {"TMS 402-11", "TMS 402-13"},
                                                    {" 2.3.4", " 8.3.4"},         {" 2.3.6", " 8.3.5"},
                                                    {" 2.1.7.3", " 8.1.6.3"},     {" 2.1.7.7.1.1", " 8.1.6.7.1.1"}};
    static constexpr bool (*Remap)(int, int&) = RemapEquationIdMSJC13;
};

// The argument of these aliases must be the same group's class in the edition just before; a
// parent from further back would skip the substitutions and title changes in between.
template <class TParent>
using CMSJC05Of = CLaterEditionEqnGroup<TParent, TMSJC05Edition>;
template <class TParent>
using CMSJC08Of = CLaterEditionEqnGroup<TParent, TMSJC08Edition>;
template <class TParent>
using CMSJC11Of = CLaterEditionEqnGroup<TParent, TMSJC11Edition>;
template <class TParent>
using CMSJC13Of = CLaterEditionEqnGroup<TParent, TMSJC13Edition>;
using CMSJC02Group = CMemberListEqnGroup<CZentrovaMasonryMSJC02_ASDEqnGroupBase>;

// Equation 7109 stays in use through MSJC 2008 and gives way to 10019 in MSJC 2011, which MSJC
// 2013 keeps.
class CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup : public CMSJC02Group {
public:
    CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup()
        : CMSJC02Group({7109}, 0, "Capacity (MSJC-02 2.3.3)")
    {
    }
};

// Equation 7110 is in none of the substitution tables, so the later editions keep the identifier
// and change the title.
class CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup : public CMSJC02Group {
public:
    CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup()
        : CMSJC02Group({7110}, 1, "Check (MSJC-02 2.3.3)")
    {
    }
};

// Equation 7111 is replaced twice along the chain, by 10028 in MSJC 2011 and then by 11009 in MSJC
// 2013.
class CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup : public CMSJC02Group {
public:
    CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup()
        : CMSJC02Group({7111}, 2, "Shear Capacity (MSJC-02 2.3.5)")
    {
    }
};

// Equation 7112 is not substituted; the clause in the title goes from 2.3.5 to 2.3.6 in MSJC 2011
// and to 8.3.5 in MSJC 2013.
class CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup : public CMSJC02Group {
public:
    CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup()
        : CMSJC02Group({7112}, 3, "Shear Check (MSJC-02 2.3.5)")
    {
    }
};

class CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup : public CMSJC02Group {
public:
    CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup()
        : CMSJC02Group({7005}, 4, "Development Length Calculation (MSJC-02 2.1.10.2)")
    {
    }
};

// Nothing derives from this class, since MSJC 2005 has a lap splice group with another equation.
class CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup final : public CMSJC02Group {
public:
    CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup()
        : CMSJC02Group({7086}, 5, "Lap Splice Checks (MSJC-02 2.1.10.6.1.1)")
    {
    }
};

// The body is empty because the parent's default constructor already sets the member, display
// group and title, and the edition template supplies the changes.
class CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup
    : public CMSJC05Of<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup
    : public CMSJC05Of<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup
    : public CMSJC05Of<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup
    : public CMSJC05Of<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup> {};
// Of the groups that go through the MSJC 2005 rule, this is the one whose identifier changes, from
// 7005 to 8013.
class CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup
    : public CMSJC05Of<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup> {};

// Derives from the edition's own base rather than the MSJC02 group, so the TMSJC05Edition rules do
// not touch it and the constructor states the MSJC 2005 label and clause itself.
class CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup
    : public CMemberListEqnGroup<CZentrovaMasonryMSJC05_ASDEqnGroupBase> {
public:
    CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup()
        : CMemberListEqnGroup({8014}, 5, "Lap Splice Checks (MSJC-05 2.1.10.7.1.1)")
    {
    }
};

class CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup
    : public CMSJC08Of<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup
    : public CMSJC08Of<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup
    : public CMSJC08Of<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup
    : public CMSJC08Of<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup
    : public CMSJC08Of<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup> {};
// Keeps equation 8014 and ends this lap splice chain, as MSJC 2011 begins another.
class CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup final
    : public CMSJC08Of<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup> {};

class CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup
    : public CMSJC11Of<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup
    : public CMSJC11Of<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup
    : public CMSJC11Of<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup
    : public CMSJC11Of<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup> {};
// The parent hands over 8013, not the original 7005, and the MSJC 2011 rule turns that into 10014.
class CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup
    : public CMSJC11Of<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup> {};

// Begins the last lap splice chain with equation 10015, again without the rules of its own
// edition.
class CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup
    : public CMemberListEqnGroup<CZentrovaMasonryMSJC11_ASDEqnGroupBase> {
public:
    CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup()
        : CMemberListEqnGroup({10015}, 5, "Lap Splice Checks (TMS 402-11 2.1.7.7.1.1)")
    {
    }
};

class CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup final
    : public CMSJC13Of<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup final
    : public CMSJC13Of<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup> {};
// The one group whose identifier the MSJC 2013 rule changes: 10028 arrives from the parent and
// 11009 leaves.
class CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup final
    : public CMSJC13Of<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup final
    : public CMSJC13Of<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup> {};
class CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup final
    : public CMSJC13Of<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup> {};
// Equation 10015 stays, and the title goes from "(TMS 402-11 2.1.7.7.1.1)" to "(TMS 402-13
// 8.1.6.7.1.1)".
class CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup final
    : public CMSJC13Of<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup> {};
