#pragma once
// The development lengths of bars in tension of ACI 318-02 21.5.4 (earthquake-resistant
// members): the hooked-bar length fy·db/(65·√f'c) at least 8·db and 6 in (21.5.4.1), and the
// straight-bar length 3.5 times that (21.5.4.2), which the later editions keep.

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "framework/equations/SubEquation.h"

#include <algorithm>
#include <cmath>

// fy·db/(65·√f'c), the hooked length of 21.5.4.1 before its least values
inline double SeismicHookLength(double fy, double db, double fc)
{
    return fy * db / (65.0 * std::sqrt(fc));
}

// The least hooked length of 21.5.4.1: the greater of 8·db and 6 in.
inline double LeastSeismicHookLength(double db)
{
    return std::max(8.0 * db, 6.0);
}

// ld = 3.5·fy·db/(65·√f'c), at least 3.5 times the least hooked length of 21.5.4.1; the line
// shows the formula.
template <class TBase>
class CSeismicStraightDevelopmentEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("l\xBB" "d~s=3.5*{{f\xBBy*d\xBB" "b}\xF7{65*\xA5" "F'\xBB" "c}} = 3.5*{{(%s)*(%s)}\xF7{65*\xA5(%s)}} = %s",
                           {this->Q(m_fy, ERole::STRESS), this->Q(m_db, ERole::BAR_DIAMETER), this->Q(m_fc, ERole::STRESS),
                            this->Q(m_byFormula, ERole::BAR_LENGTH)});
    }
    // 21.5.4.2 takes 3.5 times the length of 21.5.4.1, whose least values are 8·db and 6 in.
    double Compute() override
    {
        m_byFormula = 3.5 * SeismicHookLength(m_fy, m_db, m_fc);
        m_ld = m_byFormula;
        const double least = 3.5 * LeastSeismicHookLength(m_db);
        if (least > m_ld) {
            m_ld = least;
            this->AddNote(FillFormula("l\xBB" "d~s=3.5*l\xBB" "d\xBBh~s = 3.5*(%s) = %s",
                                      {this->Q(LeastSeismicHookLength(m_db), ERole::BAR_LENGTH), this->Q(m_ld, ERole::BAR_LENGTH)}));
        }
        return m_ld;
    }

protected:
    CSeismicStraightDevelopmentEqn()
    {
        this->DeclareCells({
            {m_ld, VAR_LD_SEISMIC, CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_byFormula, -1, CELL_LOCAL},
        });
    }

private:
    CGuardedDouble m_ld, m_fy, m_db, m_fc, m_byFormula;
};

// ld = 3.5·fy·db/(65·√f'c), at least 3.5 times the least hooked length of 21.5.4.1
class C21_5_4_2DevelopmentLengthCh21Eqn_ACI02 final : public CSeismicStraightDevelopmentEqn<CACI02Equation<85>> {};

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
