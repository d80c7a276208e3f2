#pragma once
// The development lengths of bars in tension of ACI 318-02 21.5.4 (earthquake-resistant
// members): the hooked-bar length fy·db/(65·√f'c) at least 8·db and 6 in (21.5.4.1), and the
// straight-bar length 3.5 times that (21.5.4.2).

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "framework/equations/SubEquation.h"

// ld = 3.5·fy·db/(65·√f'c), at least 3.5 times the least hooked length of 21.5.4.1; the line
// shows the formula.
class C21_5_4_2DevelopmentLengthCh21Eqn_ACI02 final : public CACI02Equation<85> {
public:
    C21_5_4_2DevelopmentLengthCh21Eqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ld, m_fy, m_db, m_fc, m_byFormula;
};

// ldh = fy·db/(65·√f'c), before the least values
class C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02 final : public CACI02Equation<86> {
public:
    C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(\xA7\xB3 6in)"; }
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_fy, m_db, m_fc;
};

// ldh raised to the greater of 8·db and 6 in where it is less; shows a line only then.
class C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02 final : public CACI02Equation<230> {
public:
    C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_db;
};

// ldh of 21.5.4.1: the formula, then its least values.
class C21_5_4_1HookDevelopmentLengthCh21Eqn_ACI02 final : public CACI02Equation<231> {
public:
    C21_5_4_1HookDevelopmentLengthCh21Eqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_fy, m_db, m_fc;
    CSubEquation<C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02> m_unlimited;
    CSubEquation<C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02> m_limit;
};
