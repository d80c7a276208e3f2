#pragma once
// The flexure equations whose formula and line every ACI 318 edition shares, as kinds over an
// edition's equation base: the stress block of a section and per length of wall, the concrete
// failure stress, β1 between its limits, the net tensile strain and φMn.
//     class C22_2_2_4StressBlockDepthaEqn_ACI14 final : public CStressBlockDepthEqn<CACI14Equation<4041>> {};

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

// a = As·fy/(0.85·f'c·bw)
template <class TBase>
class CStressBlockDepthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("a={{A\xBBs*f\xBBy}\xF7{0.85*F'\xBB" "c*b\xBBw}} = {{(%s)*(%s)}\xF7{0.85*(%s)*(%s)}} = %s",
                           {this->Q(m_as, ERole::BAR_AREA), this->Q(m_fy, ERole::STRESS), this->Q(m_fc, ERole::STRESS),
                            this->Q(m_bw, ERole::SECTION_WIDTH), this->Q(m_a, ERole::DEPTH)});
    }
    double Compute() override { return m_a = m_as * m_fy / (0.85 * m_fc * m_bw); }

protected:
    CStressBlockDepthEqn()
    {
        this->DeclareCells({
            {m_a, VAR_A_BLOCK, CELL_PUBLISHED},
            {m_as, VAR_AS, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_a, m_as, m_fy, m_fc, m_bw;
};

// a = As·fy/(0.85·f'c) per length of wall
template <class TBase>
class CStressBlockDepthPerLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("a={{A\xBBs~p~l*f\xBBy}\xF7{0.85*F'\xBB" "c}} = {{(%s)*(%s)}\xF7{0.85*(%s)}} = %s",
                           {this->Q(m_as, ERole::BAR_AREA_PER_LENGTH), this->Q(m_fy, ERole::STRESS),
                            this->Q(m_fc, ERole::STRESS), this->Q(m_a, ERole::DEPTH)});
    }
    double Compute() override { return m_a = m_as * m_fy / (0.85 * m_fc); }

protected:
    CStressBlockDepthPerLengthEqn()
    {
        this->DeclareCells({
            {m_a, VAR_A_BLOCK, CELL_PUBLISHED},
            {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_a, m_as, m_fy, m_fc;
};

// fc = 0.85·f'c
template <class TBase>
class CConcreteFailureStressEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("f\xBB" "c=0.85*F'\xBB" "c = 0.85*(%s) = %s", {this->Q(m_fc, ERole::STRESS), this->Q(m_stress, ERole::STRESS)});
    }
    double Compute() override { return m_stress = 0.85 * m_fc; }

protected:
    CConcreteFailureStressEqn()
    {
        this->DeclareCells({
            {m_stress, VAR_FC_FAILURE, CELL_PUBLISHED},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_stress, m_fc;
};

// β1 between its limits: 0.85 − 0.05·(f'c − 4000)/1000, unlimited itself
template <class TBase>
class CBeta1BetweenLimitsEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "b\xBB" "1=0.85-0.05*({F'\xBB" "c-4000}\xF7" "1000) = 0.85-0.05*[{(%s)-4000}\xF7" "1000] = %s",
                           {this->Q(m_fc, ERole::STRESS), this->F4(m_beta1)});
    }
    double Compute() override { return m_beta1 = 0.85 - 0.05 * (m_fc - 4000.0) / 1000.0; }

protected:
    CBeta1BetweenLimitsEqn()
    {
        this->DeclareCells({
            {m_beta1, VAR_BETA1, CELL_PUBLISHED},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_beta1, m_fc;
};

// εt = 0.003·(d/(a/β1) − 1)
template <class TBase>
class CNetTensileStrainEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "e\xBBt=0.003*({d\xF7{a/\xA7" "b\xBB" "1}}-1) = 0.003*[{(%s)\xF7{(%s)/(%s)}}-1] = %s",
                           {this->Q(m_d, ERole::DEPTH), this->Q(m_a, ERole::DEPTH), this->F4(m_beta1), this->F4(m_strain)});
    }
    double Compute() override { return m_strain = 0.003 * (m_d / (m_a / m_beta1) - 1.0); }

protected:
    CNetTensileStrainEqn()
    {
        this->DeclareCells({
            {m_strain, VAR_EPSILON_T, CELL_PUBLISHED},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_a, VAR_A_BLOCK, CELL_REQUIRED_INPUT},
            {m_beta1, VAR_BETA1, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_strain, m_d, m_a, m_beta1;
};

// φMn = φ·As·fy·(d − a/2), of a section or per length of wall.
template <class TBase>
class CPhiMnEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TShape {
        int resultId;
        int areaId;
        const char* formula; // φ, As, fy, d, a, φMn
        ERole areaRole;
        ERole resultRole;
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_shape.formula, {this->F4(m_phi), this->Q(m_as, m_shape.areaRole), this->Q(m_fy, ERole::STRESS),
                                             this->Q(m_d, ERole::DEPTH), this->Q(m_a, ERole::DEPTH),
                                             this->Q(m_phiMn, m_shape.resultRole)});
    }
    double Compute() override { return m_phiMn = m_phi * m_as * m_fy * (m_d - m_a / 2.0); }

protected:
    explicit CPhiMnEqn(const TShape& shape) : m_shape(shape)
    {
        this->DeclareCells({
            {m_phiMn, shape.resultId, CELL_PUBLISHED},
            {m_phi, VAR_PHI_M, CELL_REQUIRED_INPUT},
            {m_as, shape.areaId, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_a, VAR_A_BLOCK, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TShape m_shape;
    CGuardedDouble m_phiMn, m_phi, m_as, m_fy, m_d, m_a;
};

// The formulas of φMn of a section and per length of wall.
inline constexpr const char kPhiMnFormula[] =
    "\xA7" "fM\xBBn=\xA7" "f~m*A\xBBs*f\xBBy*(d-a/2) = (%s)*(%s)*(%s)*[(%s)-(%s)/2] = %s";
inline constexpr const char kPhiMnPerLengthFormula[] =
    "\xA7" "fM\xBBn~p~l=\xA7" "f~m*A\xBBs~p~l*f\xBBy*(d-a/2) = (%s)*(%s)*(%s)*[(%s)-(%s)/2] = %s";
