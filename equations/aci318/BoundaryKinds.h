#pragma once
// The wall boundaries that need no special boundary element, as ACI 318-08 and -14 check them,
// as kinds over an edition's equation base: the boundary ratio ρwb and its limit 400/fy, the
// termination of horizontal bars where Vu,s reaches λ·Acv·√f'c, and the note that names such
// boundaries.

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

#include <cmath>
#include <limits>

// A boundary ratio that is not finite (no boundary area, no yield strength) is not calculable.
inline double FiniteBoundaryRatio(double value)
{
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

// ρwb = nbars·Ab/Awb
template <class TBase>
class CWallBoundaryRhoEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7r\xBBw\xBB" "b={n\xBB" "b\xBB" "a\xBBr\xBBs*A\xBB" "b}\xF7" "A\xBBw\xBB" "b = {(%s)*(%s)}\xF7(%s) = %s",
                           {this->F4(m_bars), this->Q(m_barArea, ERole::BAR_AREA), this->Q(m_boundaryArea, ERole::AREA), this->F4(m_rho)});
    }
    CString GetQualifier() const override { return "(\xA7r at the wall boundary)"; }
    double Compute() override
    {
        m_rho = m_bars * m_barArea / m_boundaryArea;
        return FiniteBoundaryRatio(m_rho);
    }

protected:
    CWallBoundaryRhoEqn()
    {
        this->DeclareCells({
            {m_rho, VAR_RHO_WB, CELL_PUBLISHED},
            {m_bars, VAR_N_BARS, CELL_REQUIRED_INPUT},
            {m_barArea, VAR_AB, CELL_REQUIRED_INPUT},
            {m_boundaryArea, VAR_AWB, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_rho, m_bars, m_barArea, m_boundaryArea;
};

// ρwb,limit = 400/fy
template <class TBase>
class CWallBoundaryRhoLimitEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7r\xBBw\xBB" "b\xBB_\xBBl\xBBi\xBBm\xBBi\xBBt=400/f\xBBy = 400/(%s) = %s",
                           {this->Q(m_fy, ERole::STRESS), this->F4(m_limit)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override
    {
        m_limit = 400.0 / m_fy;
        return FiniteBoundaryRatio(m_limit);
    }

protected:
    CWallBoundaryRhoLimitEqn()
    {
        this->DeclareCells({
            {m_limit, VAR_RHO_WB_LIMIT, CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_limit, m_fy;
};

// The note lines that name the boundaries where special boundary elements are not required; the
// edition gives its clause. The quotation marks inside the first two lines are the product's own.
template <class TBase>
class COrdinaryBoundaryDefinitionEqn : public TBase {
public:
    double Compute() override
    {
        this->AddNote("The regions of special detailing discussed in " + CString(m_clause) + " \"where special boundary");
        this->AddNote("elements are not required\" are not given a name by the ACI code, but following");
        this->AddNote("a convention from NEHRP documents this software will generally refer to these");
        this->AddNote("areas as Ordinary Boundary Elements (OBEs).");
        return 0.0;
    }

protected:
    explicit COrdinaryBoundaryDefinitionEqn(const char* clause) : m_clause(clause) {}

private:
    const char* const m_clause;
};

// Where Vu,s is at least λ·Acv·√f'c, horizontal bars end in hooks or U stirrups; only a hooked
// flag of 1 counts as hooked, and one outside {0, 1} is not calculable. λ (TLambda) is worked out unshown, Vu,s (TSeismicShear)
// shown.
template <class TBase, class TSeismicShear, class TLambda>
class CHorzReinfTerminationEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        this->CalculateSubEquation(m_lambdaEqn, false);
        this->CalculateSubEquation(m_seismicShear, true);
        const double limit = m_lambda * m_acv * std::sqrt(m_fc);
        const bool restricted = IsVuAtLeastLambdaAcvRootFc(*this);
        this->AddNote(ComparisonText("V\xBBu~s = " + this->Q(m_vuSeismic, ERole::SHEAR_FORCE), EComparisonSense::AT_LEAST, restricted,
                                     FillFormula("A\xBB" "c\xBBv*\xA7l*\xA5" "F'\xBB" "c = (%s)*(%s)*\xA5(%s) = %s",
                                                 {this->Q(m_acv, ERole::AREA), this->F4(m_lambda), this->Q(m_fc, ERole::STRESS),
                                                  this->Q(limit, ERole::SHEAR_FORCE)})));
        if (!restricted) {
            this->AddNote("Horizontal reinforcement termination restrictions do not apply");
            m_restricted = 0.0;
            this->ConcludeCheck(true, {m_vuSeismic, limit});
            return 0.0;
        }
        m_restricted = 1.0;
        this->RequireInput(m_hooked);
        this->ConcludeCheck(m_hooked == 1.0, {m_vuSeismic, limit});
        this->SetFormulaText(m_hooked == 1.0 ? "Horizontal bars terminate via hook (U stirrups also allowed)."
                                             : "Horizontal bars do not terminate in hooks or U stirrups.");
        return 0.0;
    }

protected:
    CHorzReinfTerminationEqn()
    {
        static constexpr double kHookedOrStraight[] = {0.0, 1.0};
        this->DeclareCells({
            {m_restricted, VAR_HOOKS_REQUIRED, CELL_PUBLISHED},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_vuSeismic, VAR_VU_SEISMIC, CELL_INPUT},
            {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_hooked, VAR_WEB_BARS_HOOKED, CELL_INPUT, kHookedOrStraight},
        });
    }

private:
    CGuardedDouble m_restricted, m_lambda, m_vuSeismic, m_acv, m_fc, m_hooked;
    CSubEquation<TSeismicShear> m_seismicShear;
    CSubEquation<TLambda> m_lambdaEqn;
};
