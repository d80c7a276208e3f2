#pragma once
// The shear equations every ACI 318 edition shares in logic and line, as kinds over an
// edition's equation base: the totals of the concrete and steel strengths, the concrete strength
// of a section with λ (with and without axial compression), the steel strength
// φVs of shear reinforcement, the two-way shear
// fractions γv and the factored stress on the critical section, and the column location αs.

#include "equations/common/ConcreteVariables.h"
#include "equations/common/SumEqn.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

#include <cmath>

// The lines of the sums Vn = Vc + Vs and φVn = φVc + φVs (CSumEqn).
inline constexpr const char kVnFromVcAndVsFormula[] = "V\xBBn=V\xBB" "c+V\xBBs = (%s)+(%s) = %s";
inline constexpr const char kPhiVnFromPhiVcAndPhiVsFormula[] = "\xA7" "fV\xBBn=\xA7" "fV\xBB" "c+\xA7" "fV\xBBs = (%s)+(%s) = %s";

// φVn = φv·(Vc + Vs)
template <class TBase>
class CPhiVnFromVcAndVsEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "fV\xBBn=\xA7" "f~v*(V\xBB" "c+V\xBBs) = (%s)*[(%s)+(%s)] = %s",
                           {this->F4(m_phi), this->Q(m_vc, ERole::SHEAR_FORCE), this->Q(m_vs, ERole::SHEAR_FORCE),
                            this->Q(m_phiVn, ERole::SHEAR_FORCE)});
    }
    double Compute() override { return m_phiVn = m_phi * (m_vc + m_vs); }

protected:
    CPhiVnFromVcAndVsEqn()
    {
        this->DeclareCells({
            {m_phiVn, VAR_PHI_VN, CELL_PUBLISHED},
            {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
            {m_vc, VAR_VC, CELL_REQUIRED_INPUT},
            {m_vs, VAR_VS, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_phiVn, m_phi, m_vc, m_vs;
};

// φVc = φv·2·λ·√f'c·bw·d
template <class TBase>
class CConcreteShearWithLambdaEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "fV\xBB" "c=\xA7" "f~v*2*\xA7l*\xA5" "F'\xBB" "c*b\xBBw*d = (%s)*2*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                           {this->F4(m_phi), this->F4(m_lambda), this->Q(m_fc, ERole::STRESS), this->Q(m_bw, ERole::SECTION_WIDTH),
                            this->Q(m_d, ERole::DEPTH), this->Q(m_phiVc, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_phiVc = m_phi * 2.0 * m_lambda * std::sqrt(m_fc) * m_bw * m_d; }

protected:
    CConcreteShearWithLambdaEqn()
    {
        this->DeclareCells({
            {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
            {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_phiVc, m_phi, m_lambda, m_fc, m_bw, m_d;
};

// φVc = φv·2·(1 + Nu/(2000·Ag))·λ·√f'c·bw·d with axial compression (a missing Nu is none)
template <class TBase>
class CConcreteShearWithAxialEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "fV\xBB" "c=\xA7" "f~v*2*[1+{N\xBBu\xF7{2000*A\xBBg}}]*\xA7l*\xA5" "F'\xBB" "c*b\xBBw*d = "
                           "(%s)*2*[1+{(%s)\xF7{2000*(%s)}}]*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                           {this->F4(m_phi), this->Q(m_nu, ERole::AXIAL_FORCE), this->Q(m_ag, ERole::AREA), this->F4(m_lambda),
                            this->Q(m_fc, ERole::STRESS), this->Q(m_bw, ERole::SECTION_WIDTH), this->Q(m_d, ERole::DEPTH),
                            this->Q(m_phiVc, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override
    {
        return m_phiVc = m_phi * 2.0 * (1.0 + m_nu / (2000.0 * m_ag)) * m_lambda * std::sqrt(m_fc) * m_bw * m_d;
    }

protected:
    CConcreteShearWithAxialEqn()
    {
        this->DeclareCells({
            {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
            {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_phiVc, m_phi, m_nu, m_ag, m_lambda, m_fc, m_bw, m_d;
};

// φVs = φv·Av·fy·d/s of shear reinforcement; the edition names the yield strength's variable.
template <class TBase>
class CSteelShearStrengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TSteel {
        int fyId;
        const char* formula; // φ, Av, fy, d, s, φVs
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_steel.formula, {this->F4(m_phi), this->Q(m_av, ERole::BAR_AREA), this->Q(m_fy, ERole::STRESS),
                                             this->Q(m_d, ERole::DEPTH), this->Q(m_s, ERole::BAR_SPACING),
                                             this->Q(m_phiVs, ERole::SHEAR_FORCE)});
    }
    double Compute() override { return m_phiVs = m_phi * (m_fy * m_av * m_d / m_s); }

protected:
    explicit CSteelShearStrengthEqn(const TSteel& steel) : m_steel(steel)
    {
        this->DeclareCells({
            {m_phiVs, VAR_PHI_VS, CELL_PUBLISHED},
            {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
            {m_av, VAR_AV, CELL_REQUIRED_INPUT},
            {m_fy, steel.fyId, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_s, VAR_S, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TSteel m_steel;
    CGuardedDouble m_phiVs, m_phi, m_av, m_fy, m_d, m_s;
};

// γv = 1 − 1/(1 + (2/3)·√(b1/b2)); the order of the two dimensions gives the axis.
template <class TBase>
class CShearTransferFractionEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TAxis {
        int resultId;
        int firstId;
        int secondId;
        const char* formula; // first, second, γv
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_axis.formula, {this->Q(m_first, ERole::SECTION_WIDTH), this->Q(m_second, ERole::SECTION_WIDTH),
                                            this->F4(m_gamma)});
    }
    double Compute() override { return m_gamma = 1.0 - 1.0 / (1.0 + 2.0 / 3.0 * std::sqrt(m_first / m_second)); }

protected:
    explicit CShearTransferFractionEqn(const TAxis& axis) : m_axis(axis)
    {
        this->DeclareCells({
            {m_gamma, axis.resultId, CELL_PUBLISHED},
            {m_first, axis.firstId, CELL_REQUIRED_INPUT},
            {m_second, axis.secondId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TAxis m_axis;
    CGuardedDouble m_gamma, m_first, m_second;
};

// The axes of γv: about x with bz/bx, about z with bx/bz.
inline constexpr const char kShearTransferFractionXFormula[] =
    "\xA7g\xBBv\xBBx=1-{1\xF7{1+{2\xF7" "3.}*\xA5{b\xBBz\xF7" "b\xBBx}}} = 1-{1\xF7{1+{2\xF7" "3.}*\xA5{(%s)\xF7(%s)}}} = %s";
inline constexpr const char kShearTransferFractionZFormula[] =
    "\xA7g\xBBv\xBBz=1-{1\xF7{1+{2\xF7" "3.}*\xA5{b\xBBx\xF7" "b\xBBz}}} = 1-{1\xF7{1+{2\xF7" "3.}*\xA5{(%s)\xF7(%s)}}} = %s";

// vu = |Vu/(bo·d) + γvx·Mux·ez/Jx + γvz·Muz·ex/Jz|; the moment terms are taken as given, and a
// zero J leaves its term infinite.
template <class TBase>
class CPunchingAppliedStressEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("v\xBBu={V\xBBu\xF7{b\xBBo*d}}+{{\xA7g\xBBv\xBBx*M\xBBu\xBBx*e\xBBz}\xF7J\xBBx}+{{\xA7g\xBBv\xBBz*M\xBBu\xBBz*e\xBBx}\xF7J\xBBz} = "
                           "{(%s)\xF7{(%s)*(%s)}}+{{(%s)*(%s)*(%s)}\xF7(%s)}+{{(%s)*(%s)*(%s)}\xF7(%s)} = %s",
                           {this->Q(m_shear, ERole::SHEAR_FORCE), this->Q(m_bo, ERole::SECTION_WIDTH), this->Q(m_d, ERole::DEPTH),
                            this->F4(m_gammaX), this->Q(m_mux, ERole::MOMENT), this->Q(m_ez, ERole::SECTION_WIDTH),
                            this->Q(m_jx, ERole::POLAR_MOMENT_OF_INERTIA), this->F4(m_gammaZ), this->Q(m_muz, ERole::MOMENT),
                            this->Q(m_ex, ERole::SECTION_WIDTH), this->Q(m_jz, ERole::POLAR_MOMENT_OF_INERTIA),
                            this->Q(m_vu, ERole::SHEAR_STRESS)});
    }
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override
    {
        return m_vu = std::fabs(m_shear / (m_bo * m_d) + m_gammaX * m_mux * m_ez / m_jx + m_gammaZ * m_muz * m_ex / m_jz);
    }

protected:
    CPunchingAppliedStressEqn()
    {
        this->DeclareCells({
            {m_vu, VAR_VU_STRESS, CELL_PUBLISHED},
            {m_shear, VAR_VU, CELL_REQUIRED_INPUT},
            {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_gammaX, VAR_GAMMA_VX, CELL_REQUIRED_INPUT},
            {m_mux, VAR_MUX, CELL_REQUIRED_INPUT},
            {m_ez, VAR_EZ, CELL_REQUIRED_INPUT},
            {m_jx, VAR_JX, CELL_REQUIRED_INPUT},
            {m_gammaZ, VAR_GAMMA_VZ, CELL_REQUIRED_INPUT},
            {m_muz, VAR_MUZ, CELL_REQUIRED_INPUT},
            {m_ex, VAR_EX, CELL_REQUIRED_INPUT},
            {m_jz, VAR_JZ, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_vu, m_shear, m_bo, m_d, m_gammaX, m_mux, m_ez, m_jx, m_gammaZ, m_muz, m_ex, m_jz;
};

// The controlling two-way strength: the least of (a), (b) and (c), the later one among equal
// values ((a) only where it is below both).
inline double LeastPunchingStrength(double a, double b, double c)
{
    if (b > a && c > a)
        return a;
    return c > b ? b : c;
}

// Shows αs of the column location: 0 interior, 1 edge, 2 corner; any other location is
// outside its list, shows nothing and leaves αs as given.
template <class TBase, class TInterior, class TEdge, class TCorner>
class CColumnLocationEchoEqn : public TBase {
public:
    double Compute() override
    {
        if (m_location == 0.0)
            this->CalculateSubEquation(m_interior, true);
        else if (m_location == 1.0)
            this->CalculateSubEquation(m_edge, true);
        else if (m_location == 2.0)
            this->CalculateSubEquation(m_corner, true);
        return 0.0;
    }

protected:
    CColumnLocationEchoEqn()
    {
        static constexpr double kColumnLocations[] = {0.0, 1.0, 2.0};
        this->DeclareCells({
            {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
            {m_location, VAR_COLUMN_LOCATION, CELL_REQUIRED_INPUT, kColumnLocations},
        });
    }

private:
    CGuardedDouble m_alphaS, m_location;
    CSubEquation<TInterior> m_interior;
    CSubEquation<TEdge> m_edge;
    CSubEquation<TCorner> m_corner;
};
