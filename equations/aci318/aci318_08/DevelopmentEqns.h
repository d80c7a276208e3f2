#pragma once
// The development of bars by ACI 318-08 chapter 12, λ now dividing √f'c: eqn 12-1 in its two
// forms and the straight development length over the ACI 318-05 factors ψt, ψe and ψs (12.2),
// the compression length (12.3), the hooked length of 12.5.2, the straight-or-hooked choice, the
// same without the excess-reinforcement reduction, and the checks of the embedment provided. The
// modifiers, c, Ktr, the switch of the reduction and the check of a hook are ACI 318-02's.

#include "equations/aci318/aci318_02/CompressionDevelopmentEqns.h"
#include "equations/aci318/aci318_02/GeneralDevelopmentEqns.h"
#include "equations/aci318/aci318_05/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_08/FactorEqns.h"

// ld = (3/40)·(fy/(λ·√f'c))·(ψt·ψe·ψs/((cb + Ktr)/db))·db
class C12_2_3StraightDevelopmentLengthNormalEqn_ACI08 final : public CACI08Equation<2009> {
public:
    C12_2_3StraightDevelopmentLengthNormalEqn_ACI08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ld, m_fy, m_lambda, m_fc, m_location, m_coating, m_size, m_cb, m_ktr, m_db;
};

// ld = (3/40)·(fy/(λ·√f'c))·(ψt·ψe·ψs/2.5)·db
class C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08 final : public CACI08Equation<2010> {
public:
    C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ld, m_fy, m_lambda, m_fc, m_location, m_coating, m_size, m_db;
};

// ldc = 0.02·(fy/(λ·√f'c))·db
class C12_3_2CompressionDevelopmentLength1Eqn_ACI08 final : public CACI08Equation<2011> {
public:
    C12_3_2CompressionDevelopmentLength1Eqn_ACI08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_fy, m_lambda, m_fc, m_db;
};

// ldh = 0.02·ψe·fy/(λ·√f'c)·db (12.5.2)
class C12_5_2HookDevelopmentLengthEqnEqn_ACI08 final : public CACI08Equation<2012> {
public:
    C12_5_2HookDevelopmentLengthEqnEqn_ACI08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_coating, m_fy, m_lambda, m_fc, m_db;
};

// The classes of the ACI 318-08 straight development length.
struct TACI08StraightDevelopmentParts {
    using TLocation = C12_2_4PsiTEqn_ACI05;
    using TCoating = C12_2_4PsiEForStraightBarsEqn_ACI05;
    using TSize = C12_2_4PsiSEqn_ACI05;
    using TLambda = C8_6_1LightWeightConcreteLambdaEqn_ACI08;
    using TNormal = C12_2_3StraightDevelopmentLengthNormalEqn_ACI08;
    using TLimited = C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08;
};

// The straight development length: ψt, ψe, ψs, λ, c and Ktr, the form of eqn 12-1 chosen by
// (c + Ktr)/db against 2.5, then the modifiers; publishes ld before and after them.
class C12_2_3StraightDevelopmentLengthEqn_ACI08 final
    : public CStraightDevelopmentLengthEqn<CACI08Equation<2028>, TACI08StraightDevelopmentParts> {};

// The straight development length without the reduction of 12.2.5; leaves the switch and the
// ratio 0.0 in its caller.
class C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08 final
    : public CStraightDevelopmentWithoutReductionEqn<CACI08Equation<2029>, C12_2_3StraightDevelopmentLengthEqn_ACI08> {};

// ldc: the greater of 0.02·fy/(λ·√f'c)·db and 0.0003·fy·db (12.3.2), at least 8 in (12.3.1); λ
// is given.
class C12_3_2CompressionDevelopmentLengthEqn_ACI08 final
    : public CCompressionDevelopmentLengthEqn<CACI08Equation<2030>, C12_3_2CompressionDevelopmentLength1Eqn_ACI08,
                                              C12_3CompressionDevelopmentLength2Eqn_ACI02> {
public:
    C12_3_2CompressionDevelopmentLengthEqn_ACI08();

private:
    CGuardedDouble m_lambda;
};

// The classes of the ACI 318-08 hooked development length.
struct TACI08HookDevelopmentParts {
    using TCoating = C12_5_2PsiEForHookedBarsEqn_ACI05;
    using TLambda = C8_6_1LightWeightConcreteLambdaEqn_ACI08;
    using TEquation = C12_5_2HookDevelopmentLengthEqnEqn_ACI08;
};

// The hooked development length: ψe, λ, the basic length of 12.5.2, then the modifiers;
// publishes ldh before them (the modifiers publish it after them).
class C12_5_2HookDevelopmentLengthEqn_ACI08 final
    : public CHookDevelopmentLengthEqn<CACI08Equation<2031>, TACI08HookDevelopmentParts> {};

// The hooked development length without the reduction of 12.5.3(d)
class C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08 final
    : public CHookDevelopmentWithoutReductionEqn<CACI08Equation<2032>, C12_5_2HookDevelopmentLengthEqn_ACI08> {};

// The hooked development length, then its check.
class C12_5HookDevelopmentCalcAndCheckEqn_ACI08 final
    : public CHookDevelopmentCalcAndCheckEqn<CACI08Equation<2035>, C12_5_2HookDevelopmentLengthEqn_ACI08> {};

// The straight development length, then the embedment provided against it.
class CStraightDevelopmentCalcAndCheckEqn_ACI08 final
    : public CStraightDevelopmentCalcAndCheckEqn<CACI08Equation<2034>, C12_2_3StraightDevelopmentLengthEqn_ACI08> {};

// The development of a straight or hooked bar and the check of its embedment; the verdict is
// the line of the check it shows.
class C12GeneralDevelopmentCheckEqn_ACI08 final
    : public CGeneralDevelopmentCheckEqn<CACI08Equation<2033>, CStraightDevelopmentCalcAndCheckEqn_ACI08,
                                         C12_5HookDevelopmentCalcAndCheckEqn_ACI08> {};

// ld of a straight bar (12.2) or ldh of a hooked one (12.5), published as ld.
class C12DevelopmentLengthEqn_ACI08 final
    : public CDevelopmentLengthEqn<CACI08Equation<2026>, C12_2_3StraightDevelopmentLengthEqn_ACI08,
                                   C12_5_2HookDevelopmentLengthEqn_ACI08> {};

// ld of a straight or hooked bar without the excess-reinforcement reduction; leaves the switch
// and the ratio 0.0 in its caller.
class C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08 final
    : public CDevelopmentLengthWithoutReductionEqn<CACI08Equation<2027>, C12DevelopmentLengthEqn_ACI08> {};
