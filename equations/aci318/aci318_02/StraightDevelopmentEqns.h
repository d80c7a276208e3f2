#pragma once
// The development length of a straight bar in tension by ACI 318-02 12.2: eqn 12-1 in its
// normal form and with (c + Ktr)/db at its limit 2.5, the calculation that assembles the
// factors of 12.2.4 and chooses the form, the modifiers (the excess-reinforcement ratio of
// 12.2.5 and the 12 in minimum), the ratio itself and the class that switches it off. The later
// editions that keep the calculation and rename its factors reuse its kinds.

#include "equations/aci318/DevelopmentKinds.h"
#include "equations/aci318/RootFcLimit.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"

#include <cmath>

// (3/40)·fy/√f'c, the part of eqn 12-1 both forms share; they limit √f'c to 100 psi (12.1.2).
inline double StraightDevelopmentBase(double fy, double fc)
{
    return fy / std::sqrt(fc) * 0.075;
}

// ld = (3/40)·(fy/√f'c)·(factors·λ/((c + Ktr)/db))·db; the formula names the edition's factors
// (fy, f'c, the location, coating and size factors, λ, c, Ktr, db twice, ld).
template <class TBase>
class CStraightDevelopmentNormalFormEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_formula, {this->Q(m_fy, ERole::STRESS), this->Q(RootLimitedConcreteStrength(m_fc), ERole::STRESS),
                                       this->F4(m_location), this->F4(m_coating), this->F4(m_size), this->F4(m_lambda),
                                       this->Q(m_cb, ERole::COVER), this->F4(m_ktr), this->Q(m_db, ERole::BAR_DIAMETER),
                                       this->Q(m_db, ERole::BAR_DIAMETER), this->Q(m_ld, ERole::BAR_LENGTH)});
    }
    double Compute() override
    {
        const double factors = m_coating * m_location * m_size * m_lambda;
        const double fc = RootLimitedConcreteStrength(*this, m_fc, "12.1.2");
        return m_ld = m_db * (factors / ((m_cb + m_ktr) / m_db) * StraightDevelopmentBase(m_fy, fc));
    }

protected:
    explicit CStraightDevelopmentNormalFormEqn(const char* formula) : m_formula(formula)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_location, VAR_PSI_T, CELL_REQUIRED_INPUT},
            {m_coating, VAR_PSI_E, CELL_REQUIRED_INPUT},
            {m_size, VAR_PSI_S, CELL_REQUIRED_INPUT},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_cb, VAR_CB, CELL_REQUIRED_INPUT},
            {m_ktr, VAR_KTR, CELL_INPUT},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        });
    }

private:
    const char* const m_formula;
    CGuardedDouble m_ld, m_fy, m_fc, m_location, m_coating, m_size, m_lambda, m_cb, m_ktr, m_db;
};

// ld = (3/40)·(fy/√f'c)·(factors·λ/2.5)·db; the formula as the normal form's without c, Ktr and
// the first db.
template <class TBase>
class CStraightDevelopmentLimitedFormEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_formula, {this->Q(m_fy, ERole::STRESS), this->Q(RootLimitedConcreteStrength(m_fc), ERole::STRESS),
                                       this->F4(m_location), this->F4(m_coating), this->F4(m_size), this->F4(m_lambda),
                                       this->Q(m_db, ERole::BAR_DIAMETER), this->Q(m_ld, ERole::BAR_LENGTH)});
    }
    double Compute() override
    {
        const double fc = RootLimitedConcreteStrength(*this, m_fc, "12.1.2");
        return m_ld = m_db * (m_lambda * (m_coating * m_location * m_size) / 2.5 * StraightDevelopmentBase(m_fy, fc));
    }

protected:
    explicit CStraightDevelopmentLimitedFormEqn(const char* formula) : m_formula(formula)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_location, VAR_PSI_T, CELL_REQUIRED_INPUT},
            {m_coating, VAR_PSI_E, CELL_REQUIRED_INPUT},
            {m_size, VAR_PSI_S, CELL_REQUIRED_INPUT},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        });
    }

private:
    const char* const m_formula;
    CGuardedDouble m_ld, m_fy, m_fc, m_location, m_coating, m_size, m_lambda, m_db;
};

// ld = (3/40)·(fy/√f'c)·(α·β·γ·λ/((c + Ktr)/db))·db
class C12_2_3StraightDevelopmentLengthNormalEqn_ACI02 final : public CStraightDevelopmentNormalFormEqn<CACI02Equation<56>> {
public:
    C12_2_3StraightDevelopmentLengthNormalEqn_ACI02();
};

// ld = (3/40)·(fy/√f'c)·(α·β·γ·λ/2.5)·db
class C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02 final : public CStraightDevelopmentLimitedFormEqn<CACI02Equation<57>> {
public:
    C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02();
};

// ld after the excess-reinforcement ratio of 12.2.5 and the 12 in minimum
class C12_2StraightDevelopmentLengthModifiersEqn_ACI02 final : public CStraightDevelopmentModifiersEqn<CACI02Equation<161>> {
public:
    C12_2StraightDevelopmentLengthModifiersEqn_ACI02() : CStraightDevelopmentModifiersEqn("12.2.5") {}
};

// The excess-reinforcement ratio Mu/φMn per length (12.2.5, and 12.5.3(d) for hooks)
class C12_2_5ExcessReinforcementRatioPerLengthAlso12_5_3dEqn_ACI02 final
    : public CExcessReinforcementRatioEqn<CACI02Equation<177>> {};

// Switches the reduction of 12.2.5 off for the equations calculated after it.
class C12DisableExcessReinforcementReductionEqn_ACI02 final
    : public CDisableExcessReinforcementReductionEqn<CACI02Equation<154>> {};

// What the straight development length and the classes that hold it share: the cells of its
// sub-equations' results (ld before and after the modifiers first), then the bar's inputs, each
// required by the sub-equation that uses it.
template <class TBase>
class CStraightDevelopmentCells : public TBase {
protected:
    void DeclareResultCells(unsigned lengthRoles)
    {
        this->DeclareCells({
            {m_ldUnmodified, VAR_LD_UNMODIFIED, lengthRoles},
            {m_ld, VAR_LD, lengthRoles},
            {m_location, VAR_PSI_T, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_coating, VAR_PSI_E, CELL_BOUND},
            {m_size, VAR_PSI_S, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
        });
    }
    void DeclareBarInputs()
    {
        this->DeclareCells({
            {m_db, VAR_DB, CELL_INPUT},
            {m_depthBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
            {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
            {m_spacing, VAR_S, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
        });
    }

    CGuardedDouble m_ldUnmodified, m_ld, m_location, m_threeDb, m_sixDb, m_coating, m_size, m_lambda, m_cb, m_ktr, m_db,
        m_depthBelow, m_horizontal, m_coated, m_cover, m_clearSpacing, m_spacing, m_fy, m_fc;
};

// The straight development length: the factors of 12.2.4 (location, coating, size, λ; c and Ktr),
// the form of eqn 12-1 chosen by (c + Ktr)/db against 2.5, then the modifiers; publishes ld
// before and after them. The edition's classes:
//     struct TParts { using TLocation, TCoating, TSize, TLambda, TNormal, TLimited; };
template <class TBase, class TParts>
class CStraightDevelopmentLengthEqn : public CStraightDevelopmentCells<TBase> {
public:
    // A confinement term that is not a number takes the limited form.
    double Compute() override
    {
        this->ShowEach({m_locationEqn, m_coatingEqn, m_sizeEqn, m_lambdaEqn, m_cbEqn, m_ktrEqn});
        TFormulaStep confinement = ConfinementTerm(this->m_cb, this->m_ktr, this->m_db);
        CEquation* form = m_normal;
        if (!(confinement.value < 2.5)) {
            this->AddNote(std::move(confinement.line));
            form = m_limited;
        }
        this->CalculateSubEquation(form, true);
        this->TakeValue(this->m_ldUnmodified, this->m_ld);
        this->CalculateSubEquation(m_modifiers, true);
        return 0.0;
    }

protected:
    CStraightDevelopmentLengthEqn()
    {
        this->DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
        this->DeclareBarInputs();
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<typename TParts::TLocation> m_locationEqn;
    CSubEquation<typename TParts::TCoating> m_coatingEqn;
    CSubEquation<typename TParts::TSize> m_sizeEqn;
    CSubEquation<typename TParts::TLambda> m_lambdaEqn;
    CSubEquation<C12_2_4cCalculationEqn_ACI02> m_cbEqn;
    CSubEquation<C12_2_4KtrCalculationEqn_ACI02> m_ktrEqn;
    CSubEquation<typename TParts::TNormal> m_normal;
    CSubEquation<typename TParts::TLimited> m_limited;
    CSubEquation<C12_2StraightDevelopmentLengthModifiersEqn_ACI02> m_modifiers;
};

// A straight development length (TStraight) without the excess-reinforcement reduction; leaves
// the switch and the ratio 0.0 in its caller.
template <class TBase, class TStraight>
class CStraightDevelopmentWithoutReductionEqn : public CStraightDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_disable, false);
        this->CalculateSubEquation(m_straight, true);
        return 0.0;
    }

protected:
    CStraightDevelopmentWithoutReductionEqn()
    {
        this->DeclareResultCells(CELL_BOUND);
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        });
        this->DeclareBarInputs();
    }

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<TStraight> m_straight;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// The classes of the ACI 318-02 straight development length.
struct TACI02StraightDevelopmentParts {
    using TLocation = C12_2_4AlphaEqn_ACI02;
    using TCoating = C12_2_4BetaForStraightBarsEqn_ACI02;
    using TSize = C12_2_4GammaEqn_ACI02;
    using TLambda = C12_2_4LambdaEqn_ACI02;
    using TNormal = C12_2_3StraightDevelopmentLengthNormalEqn_ACI02;
    using TLimited = C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02;
};

// The straight development length: α, β, γ, λ, c and Ktr, the form of eqn 12-1 chosen by
// (c + Ktr)/db against 2.5, then the modifiers; publishes ld before and after them.
class C12_2_3StraightDevelopmentLengthEqn_ACI02 final
    : public CStraightDevelopmentLengthEqn<CACI02Equation<158>, TACI02StraightDevelopmentParts> {};

// The straight development length without the reduction of 12.2.5; leaves the switch and the
// ratio 0.0 in its caller.
class C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02 final
    : public CStraightDevelopmentWithoutReductionEqn<CACI02Equation<159>, C12_2_3StraightDevelopmentLengthEqn_ACI02> {};
