#pragma once
// The development of bars by CSA A23.3-94 chapter 12 as the groups ask for it: the straight
// bar's length against the length available, the choice between the straight and the hooked
// rule for the length and for its check, and the development length against a required one.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/csa/HookDevelopmentEqns.h"
#include "equations/csa/StraightDevelopmentEqns.h"

// The length available to a straight bar against ld, worked by the straight development length.
template <int Id, class TLength>
class CStraightDevelopmentCheckEqn_CSA94 : public CStraightDevelopmentInputsEqn_CSA94<Id> {
public:
    double Compute() override;

protected:
    CStraightDevelopmentCheckEqn_CSA94(int mfId, int mrId);

private:
    CGuardedDouble m_provided, m_ld;
    CSubEquation<TLength> m_length;
};

class C12StraightDevelopmentCheckEqn_CSA94 final
    : public CStraightDevelopmentCheckEqn_CSA94<5089, C12_2_2StraightDevelopmentLengthEqn_CSA94> {
public:
    C12StraightDevelopmentCheckEqn_CSA94() : CStraightDevelopmentCheckEqn_CSA94(VAR_MU, VAR_PHI_MN) {}
};

class C12StraightDevelopmentCheckPerLengthEqn_CSA94 final
    : public CStraightDevelopmentCheckEqn_CSA94<5090, C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94> {
public:
    C12StraightDevelopmentCheckPerLengthEqn_CSA94()
        : CStraightDevelopmentCheckEqn_CSA94(VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH)
    {
    }
};

// The straight rule for straight bars, the hooked one for hooked bars (307 set), shown; ld is
// published, ldh for hooked bars. The checks fetch the lengths available for the rule they run.
template <int Id, class TStraight, class THooked>
class CStraightOrHookedEqn_CSA94 : public CStraightDevelopmentInputsEqn_CSA94<Id> {
public:
    double Compute() override;

protected:
    struct TRules {
        int mfId;
        int mrId;
        bool checks;
    };
    explicit CStraightOrHookedEqn_CSA94(const TRules& rules);

private:
    CGuardedDouble m_ld, m_lhb, m_ldh, m_lhbMm, m_fy, m_dbMm, m_providedStraight, m_providedHooked;
    CSubEquation<TStraight> m_straightRule;
    CSubEquation<THooked> m_hookedRule;
};

class C12DevelopmentCheckEqn_CSA94 final
    : public CStraightOrHookedEqn_CSA94<5086, C12StraightDevelopmentCheckEqn_CSA94, C12_5HookedDevelopmentCheckEqn_CSA94> {
public:
    C12DevelopmentCheckEqn_CSA94() : CStraightOrHookedEqn_CSA94({VAR_MU, VAR_PHI_MN, true}) {}
};

class C12DevelopmentCheckPerLengthEqn_CSA94 final
    : public CStraightOrHookedEqn_CSA94<5087, C12StraightDevelopmentCheckPerLengthEqn_CSA94,
                                        C12_5HookedDevelopmentCheckPerLengthEqn_CSA94> {
public:
    C12DevelopmentCheckPerLengthEqn_CSA94() : CStraightOrHookedEqn_CSA94({VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH, true}) {}
};

class C12DevelopmentLengthEqn_CSA94 final
    : public CStraightOrHookedEqn_CSA94<5088, C12_2_2StraightDevelopmentLengthEqn_CSA94, C12_5_1HookDevelopmentLengthEqn_CSA94> {
public:
    C12DevelopmentLengthEqn_CSA94() : CStraightOrHookedEqn_CSA94({VAR_MU, VAR_PHI_MN, false}) {}
};

// ld against the required length, both given
class CDevelopmentLengthCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5130>> {
public:
    CDevelopmentLengthCheckEqn_CSA94()
        : CLabelledCheckEqn({VAR_LD, "l\xBB" "d = ", VAR_LD_REQ, "l\xBB" "d\xBBr\xBB" "e\xBBq = ", BAR_LENGTH})
    {
    }
};
