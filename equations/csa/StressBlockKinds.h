#pragma once
// The stress-block equations both CSA editions share, as kinds over an edition's base: the
// factors α1 and β1 of 10.1.7 from f'c in MPa, the depth a per length of wall assuming the steel
// yields, the neutral-axis depth c = a/β1 and Mr = As·φs·fy·(d − a/2):
//     class C10_1_7cBeta1Eqn_CSA04 final : public CStressBlockFactorEqn_CSA<CCSA04Equation<6004>> { ... };

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

#include <algorithm>
#include <optional>

// A stress-block factor of 10.1.7: intercept − slope·f'c (MPa), at least the floor of an edition
// that sets one.
template <class TBase>
class CStressBlockFactorEqn_CSA : public TBase {
public:
    struct TFactor {
        int resultId;
        double intercept;
        double slope;
        const char* formula; // f'c in MPa, the factor
        std::optional<double> least;
        const char* qualifier;
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_factor.formula, {this->F4(m_fcMPa) + " MPa", this->F4(m_value)});
    }
    CString GetQualifier() const override { return m_factor.qualifier; }
    double Compute() override
    {
        const double value = m_factor.intercept - m_factor.slope * m_fcMPa;
        return m_value = m_factor.least ? std::max(*m_factor.least, value) : value;
    }

protected:
    explicit CStressBlockFactorEqn_CSA(const TFactor& factor) : m_factor(factor)
    {
        this->DeclareCells({
            {m_value, factor.resultId, CELL_PUBLISHED},
            {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TFactor m_factor;
    CGuardedDouble m_value, m_fcMPa;
};

// a = φs·fy·As/(φc·f'c·α1) per length of wall, the steel yielding
template <class TBase>
class CStressBlockDepthPerLengthEqn_CSA : public TBase {
public:
    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        return FillFormula("a={{\xA7" "f\xBBs*f\xBBy*A\xBBs~p~l}\xF7{\xA7" "f\xBB" "c*f'\xBB" "c*\xA7" "a\xBB" "1}} = "
                           "{{(%s)*(%s)*(%s)}\xF7{(%s)*(%s)*(%s)}} = %s",
                           {this->F4(m_phiS), this->Q(m_fy, ERole::STRESS), this->Q(m_as, ERole::BAR_AREA_PER_LENGTH),
                            this->F4(m_phiC), this->Q(m_fc, ERole::STRESS), this->F4(m_alpha1), this->Q(m_a, ERole::DEPTH)});
    }
    double Compute() override { return m_a = m_phiS * m_fy * m_as / (m_phiC * m_fc * m_alpha1); }

protected:
    CStressBlockDepthPerLengthEqn_CSA()
    {
        this->DeclareCells({
            {m_a, VAR_STRESS_BLOCK_A, CELL_PUBLISHED},
            {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_alpha1, VAR_ALPHA1, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_a, m_phiS, m_fy, m_as, m_phiC, m_fc, m_alpha1;
};

// c = a/β1
template <class TBase>
class CNeutralAxisDepthEqn_CSA : public TBase {
public:
    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        return FillFormula("c=a/\xA7" "b\xBB" "1 = (%s)/(%s) = %s",
                           {this->Q(m_a, ERole::DEPTH), this->F4(m_beta1), this->Q(m_c, ERole::DEPTH)});
    }
    double Compute() override { return m_c = m_a / m_beta1; }

protected:
    CNeutralAxisDepthEqn_CSA()
    {
        this->DeclareCells({
            {m_c, VAR_X, CELL_PUBLISHED},
            {m_a, VAR_STRESS_BLOCK_A, CELL_REQUIRED_INPUT},
            {m_beta1, VAR_BETA1, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_c, m_a, m_beta1;
};

// Mr = As·φs·fy·(d − a/2), per length of wall or of a section.
template <class TBase>
class CMrAssumingYieldEqn_CSA : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_shape.formula, {this->Q(m_as, m_shape.areaRole), this->F4(m_phiS), this->Q(m_fy, ERole::STRESS),
                                             this->Q(m_d, ERole::DEPTH), this->Q(m_a, ERole::DEPTH),
                                             this->Q(m_mr, m_shape.resultRole)});
    }
    double Compute() override { return m_mr = m_as * m_phiS * m_fy * (m_d - m_a / 2.0); }

protected:
    struct TShape {
        int resultId;
        int areaId;
        const char* formula; // As, φs, fy, d, a, Mr
        ERole areaRole;
        ERole resultRole;
    };
    explicit CMrAssumingYieldEqn_CSA(const TShape& shape) : m_shape(shape)
    {
        this->DeclareCells({
            {m_mr, shape.resultId, CELL_PUBLISHED},
            {m_as, shape.areaId, CELL_REQUIRED_INPUT},
            {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_a, VAR_STRESS_BLOCK_A, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TShape m_shape;
    CGuardedDouble m_mr, m_as, m_phiS, m_fy, m_d, m_a;
};

// The formulas of Mr assuming yield, per length of wall and of a section.
inline constexpr const char kMrAssumingYieldPerLengthFormula[] =
    "M\xBBr~p~l=A\xBBs~p~l*\xA7" "f\xBBs*f\xBBy*(d-a/2) = (%s)*(%s)*(%s)*[(%s)-(%s)/2] = %s";
inline constexpr const char kMrAssumingYieldFormula[] =
    "M\xBBr=A\xBBs*\xA7" "f\xBBs*f\xBBy*(d-a/2) = (%s)*(%s)*(%s)*[(%s)-(%s)/2] = %s";
