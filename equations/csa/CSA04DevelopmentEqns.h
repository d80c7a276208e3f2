#pragma once
// Development of bars by CSA A23.3-04 chapter 12: the straight bar in tension (12.2: the factors
// k1 to k4, dcs, Ktr and the two forms of 12.2.2, at least 300 mm), the standard hook (12.5:
// lhb = 100·db/√f'c with the factors of 12.5.3, at least 8·db and 150 mm), their checks and the
// choice between them by the hooked flag, and the class B lap splice (12.15.1). f'c and fy of
// the clause formulas in MPa, lengths in inches.

#include "equations/common/FixedValueEqn.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/DevelopmentFactorKinds.h"
#include "equations/csa/LapSpliceKinds.h"
#include "framework/equations/SubEquation.h"

class C12_2_4k1Eqn_CSA04 final : public CBarLocationFactorEqn_CSA<CCSA04Equation<6076>> {};

class C12_2_4k2Eqn_CSA04 final : public CCoatingFactorEqn_CSA<CCSA04Equation<6077>> {
public:
    C12_2_4k2Eqn_CSA04() : CCoatingFactorEqn_CSA({"", ""}) {}
};

// k3 = 1.0, normal weight concrete
class C12_2_4k3Eqn_CSA04 final : public CFixedValueEqn<CCSA04Equation<6078>> {
public:
    C12_2_4k3Eqn_CSA04() : CFixedValueEqn({VAR_LAMBDA, 1.0, "k\xBB" "3 = %s", "(normal weight concrete)"}) {}
};

class C12_2_4k4Eqn_CSA04 final : public CBarSizeFactorEqn_CSA<CCSA04Equation<6079>> {};

// dcs: the lesser of the distance from the surface to the bar's centre and 2/3 of the spacing
class C12_0dcsCalculationEqn_CSA04 final : public CCSA04Equation<6073> {
public:
    C12_0dcsCalculationEqn_CSA04();
    CString GetQualifier() const override { return "(lesser of two thirds spacing, ctr to surface)"; }
    double Compute() override;

private:
    CGuardedDouble m_dcs, m_cover, m_db, m_spacing;
};

// Ktr = 0
class C12_2_2KtrCalculationEqn_CSA04 final : public CFixedValueEqn<CCSA04Equation<6074>> {
public:
    C12_2_2KtrCalculationEqn_CSA04()
        : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no reinforcement transverse to plane of bars)"})
    {
    }
};

class C12_2_2StraightDevelopmentLengthLimitedEqn_CSA04 final
    : public CStraightDevelopmentLimitedEqn_CSA<CCSA04Equation<6014>> {};

class C12_2_2StraightDevelopmentLengthNormalEqn_CSA04 final
    : public CStraightDevelopmentNormalEqn_CSA<CCSA04Equation<6015>> {};

// The inputs of the straight development length, which the classes that work it as a
// sub-equation fetch for it, and the cells its steps publish into.
template <int Id>
class CStraightDevelopmentCellsEqn_CSA04 : public CCSA04Equation<Id> {
protected:
    explicit CStraightDevelopmentCellsEqn_CSA04(unsigned ldRoles);

    CGuardedDouble m_ld, m_k1, m_k2, m_k3, m_k4, m_dcs, m_ktr, m_db, m_castBelow, m_horizontal, m_cover, m_clearSpacing,
        m_epoxy, m_hooked, m_spacing, m_fyMPa, m_fcMPa, m_ab;
};

// ld of 12.2.2 in full: the factors, the form, at least 300 mm; published, its own value 0.0.
class C12_2StraightDevelopmentLengthEqn_CSA04 final : public CStraightDevelopmentCellsEqn_CSA04<6075> {
public:
    C12_2StraightDevelopmentLengthEqn_CSA04() : CStraightDevelopmentCellsEqn_CSA04(CELL_BOUND | CELL_PUBLISHED) {}
    double Compute() override;

private:
    CSubEquation<C12_2_4k1Eqn_CSA04> m_k1Eqn;
    CSubEquation<C12_2_4k2Eqn_CSA04> m_k2Eqn;
    CSubEquation<C12_2_4k3Eqn_CSA04> m_k3Eqn;
    CSubEquation<C12_2_4k4Eqn_CSA04> m_k4Eqn;
    CSubEquation<C12_0dcsCalculationEqn_CSA04> m_dcsEqn;
    CSubEquation<C12_2_2KtrCalculationEqn_CSA04> m_ktrEqn;
    CSubEquation<C12_2_2StraightDevelopmentLengthLimitedEqn_CSA04> m_limited;
    CSubEquation<C12_2_2StraightDevelopmentLengthNormalEqn_CSA04> m_normal;
};

// lhb = 100·db/√f'c, db in inches and f'c in MPa; in inches
class C12_5_2HookedDevelopmentLengthBasicEqn_CSA04 final : public CCSA04Equation<6016> {
public:
    C12_5_2HookedDevelopmentLengthBasicEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_lhb, m_db, m_fcMPa;
};

// ldh: lhb times the factors of 12.5.3 that apply, at least 8·db and 150 mm; it shows the
// factors applied.
class C12_5_1HookedDevelopmentLengthEqn_CSA04 final : public CCSA04Equation<6081> {
public:
    C12_5_1HookedDevelopmentLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_db, m_ldh, m_lhb, m_fy, m_epoxy, m_fcMPa;
    CSubEquation<C12_5_2HookedDevelopmentLengthBasicEqn_CSA04> m_basic;
};

// The embedment available to the hook against ldh.
class C12_5HookedDevelopmentCheckEqn_CSA04 final : public CCSA04Equation<6080> {
public:
    C12_5HookedDevelopmentCheckEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_db, m_ldh, m_lhb, m_provided, m_fy, m_epoxy, m_fcMPa;
    CSubEquation<C12_5_1HookedDevelopmentLengthEqn_CSA04> m_length;
};

// The length available to a straight bar against ld.
class C12StraightDevelopmentCheckEqn_CSA04 final : public CStraightDevelopmentCellsEqn_CSA04<6072> {
public:
    C12StraightDevelopmentCheckEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_provided;
    CSubEquation<C12_2StraightDevelopmentLengthEqn_CSA04> m_length;
};

// The straight rule for straight bars, the hooked one for hooked bars (307 set), shown; 112
// holds ld, or ldh for hooked bars, and is published.
template <int Id, class TStraight, class THooked>
class CStraightOrHookedEqn_CSA04 : public CStraightDevelopmentCellsEqn_CSA04<Id> {
public:
    double Compute() override;

protected:
    CStraightOrHookedEqn_CSA04();

    CGuardedDouble m_ldh, m_lhb, m_fy;
    CSubEquation<TStraight> m_straightRule;
    CSubEquation<THooked> m_hookedRule;
};

// The development check of the rule that applies; the checks fetch the lengths available.
class C12DevelopmentCheckEqn_CSA04 final
    : public CStraightOrHookedEqn_CSA04<6069, C12StraightDevelopmentCheckEqn_CSA04, C12_5HookedDevelopmentCheckEqn_CSA04> {
public:
    C12DevelopmentCheckEqn_CSA04();

private:
    CGuardedDouble m_providedStraight, m_providedHooked;
};

// The development length of the rule that applies.
class C12DevelopmentLengthEqn_CSA04 final
    : public CStraightOrHookedEqn_CSA04<6071, C12_2StraightDevelopmentLengthEqn_CSA04, C12_5_1HookedDevelopmentLengthEqn_CSA04> {
};

// The development check per length of wall; it hands on Mr per length as Mr.
class C12DevelopmentCheckPerLengthEqn_CSA04 final : public CStraightDevelopmentCellsEqn_CSA04<6070> {
public:
    C12DevelopmentCheckPerLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_mr, m_ldh, m_lhb, m_mrPerLength, m_providedStraight, m_providedHooked, m_fy;
    CSubEquation<C12DevelopmentCheckEqn_CSA04> m_check;
};

class C12_15_1TensionLapSpliceLengthClassBEqn_CSA04 final : public CClassBLapSpliceEqn_CSA<CCSA04Equation<6017>> {};

// The lap provided against the class B lap of the straight development length (of a straight
// bar, whatever the hooked flag).
class C12_15_1TensionLapSpliceLengthCheckEqn_CSA04 final : public CStraightDevelopmentCellsEqn_CSA04<6084> {
public:
    C12_15_1TensionLapSpliceLengthCheckEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_lap, m_provided;
    CSubEquation<C12_2StraightDevelopmentLengthEqn_CSA04> m_development;
    CSubEquation<C12_15_1TensionLapSpliceLengthClassBEqn_CSA04> m_classB;
};

class C12_14_2_3LapSpliceTransverseSpacingCheckEqn_CSA04 final
    : public CLapSpliceTransverseSpacingCheckEqn_CSA<CCSA04Equation<6083>> {};
