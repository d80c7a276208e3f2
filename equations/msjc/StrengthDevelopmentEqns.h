#pragma once
// Strength design, reinforcement: K, γ, lde and ld of 3.2.3.3, the effective embedment of
// stirrups ended in hooks (3.2.3.3.1.1), and the least strain of the tension steel (3.2.3.5)
// with the choice among its three equations and the check.

#include "equations/msjc/DetailingEqns.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"

#include <cmath>

// K = the least of the cover, the clear spacing and a multiple of db (5·db, MSJC 2011's 9·db;
// a tie gives the common value); it writes no line. MSJC 2005's K computes the same.
template <class TBase>
class CDevelopmentKEqn : public TBase {
public:
    double Compute() override
    {
        const double dbLimit = m_dbMultiple * m_db;
        if (m_clear >= m_cover)
            m_k = dbLimit >= m_cover ? static_cast<double>(m_cover) : dbLimit;
        else
            m_k = dbLimit >= m_clear ? static_cast<double>(m_clear) : dbLimit;
        return 0.0;
    }

protected:
    explicit CDevelopmentKEqn(double dbMultiple = 5.0) : m_dbMultiple(dbMultiple)
    {
        this->DeclareCells({
            {m_k, MVAR_K_DEVELOPMENT, CELL_PUBLISHED},
            {m_cover, MVAR_COVER, CELL_REQUIRED_INPUT},
            {m_clear, MVAR_S_CLEAR, CELL_REQUIRED_INPUT},
            {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
        });
    }

private:
    const double m_dbMultiple;
    CGuardedDouble m_k, m_cover, m_clear, m_db;
};

class C3_2_3_3KEqn_MSJC02 final : public CDevelopmentKEqn<CMSJC02Equation<7119>> {};

// γ = 1.0 up to a No. 5 bar (db ≤ 0.625 in), the edition's factor up to No. 7 (0.875 in), else 1.5.
template <class TBase>
class CBarSizeFactorEqn : public TBase {
public:
    double Compute() override
    {
        if (m_db <= 0.625) {
            m_gamma = 1.0;
            this->SetQualifier("(#3-#5 bar)");
        } else if (m_db <= 0.875) {
            m_gamma = m_middleFactor;
            this->SetQualifier("(#6-#7 bar)");
        } else {
            m_gamma = 1.5;
            this->SetQualifier(m_largestQualifier);
        }
        this->SetFormulaText(this->Labelled(MVAR_GAMMA, m_gamma));
        return 0.0;
    }

protected:
    CBarSizeFactorEqn(double middleFactor, const char* largestQualifier)
        : m_middleFactor(middleFactor), m_largestQualifier(largestQualifier)
    {
        this->DeclareCells({{m_gamma, MVAR_GAMMA, CELL_PUBLISHED}, {m_db, MVAR_DB, CELL_REQUIRED_INPUT}});
    }

private:
    const double m_middleFactor;
    const char* const m_largestQualifier;
    CGuardedDouble m_gamma, m_db;
};

class C3_2_3_3gammaEqn_MSJC02 final : public CBarSizeFactorEqn<CMSJC02Equation<7120>> {
public:
    C3_2_3_3gammaEqn_MSJC02() : CBarSizeFactorEqn(1.4, "(#8-#9 bar)") {}
};

// lde = 0.13·db²·fy·γ/(K·√f'm); inputs db, fy, γ, K, f'm. MSJC 2005's ld computes the same.
inline double BasicDevelopmentLength(const double* v)
{
    return 0.13 * v[0] * v[0] * v[1] * v[2] / (v[3] * std::sqrt(v[4]));
}

class C3_2_3_3ldeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7036>, 5> {
public:
    C3_2_3_3ldeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_LDE,
                              {MVAR_DB, MVAR_FY, MVAR_GAMMA, MVAR_K_DEVELOPMENT, MVAR_FPM},
                              "l\xBB" "d\xBB" "e={0.13*d\xBB" "b^2*f\xBBy*\xA7g}\xF7{K*\xA5" "f'\xBBm} = {0.13*(%s)^2*(%s)*(%s)}\xF7{(%s)*\xA5(%s)} = %s",
                              BasicDevelopmentLength})
    {
    }
};

class C3_2_3_3ldEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7037>, 2> {
public:
    C3_2_3_3ldEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_LD, {MVAR_LDE, MVAR_PHI_DEVELOPMENT}, "l\xBB" "d={l\xBB" "d\xBB" "e\xF7\xA7" "f~d} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

class C3_2_3_3_1_1aStirrupEffEmbStdHookEqn_MSJC02 final : public CStirrupEffEmbStdHookEqn<CMSJC02Equation<7038>> {};

class C3_2_3_3_1_1bStirrupEffEmb135HookEqn_MSJC02 final : public CStirrupEffEmb135HookEqn<CMSJC02Equation<7039>> {};

// εmin = factor·fy/Es
template <class TBase>
class CMinStrainEqn : public CMasonryFormulaEqn<TBase, 2> {
protected:
    CMinStrainEqn(const char* formula, double (*evaluate)(const double*))
        : CMasonryFormulaEqn<TBase, 2>({MVAR_STRAIN_MIN, {MVAR_FY, MVAR_ES}, formula, evaluate})
    {
    }
};

class C3_2_3_5_1_aMinStrainEqn_MSJC02 final : public CMinStrainEqn<CMSJC02Equation<7040>> {
public:
    C3_2_3_5_1_aMinStrainEqn_MSJC02()
        : CMinStrainEqn("\xA7" "e\xBBm\xBBi\xBBn=5*(f\xBBy/E\xBBs) = 5*[(%s)/(%s)] = %s", [](const double* v) { return v[0] / v[1] * 5.0; })
    {
    }
};

class C3_2_3_5_1_bMinStrainEqn_MSJC02 final : public CMinStrainEqn<CMSJC02Equation<7041>> {
public:
    C3_2_3_5_1_bMinStrainEqn_MSJC02()
        : CMinStrainEqn("\xA7" "e\xBBm\xBBi\xBBn=1.3*(f\xBBy/E\xBBs) = 1.3*[(%s)/(%s)] = %s", [](const double* v) { return v[0] / v[1] * 1.3; })
    {
    }
};

class C3_2_3_5_2MinStrainEqn_MSJC02 final : public CMinStrainEqn<CMSJC02Equation<7042>> {
public:
    C3_2_3_5_2MinStrainEqn_MSJC02()
        : CMinStrainEqn("\xA7" "e\xBBm\xBBi\xBBn=2*(f\xBBy/E\xBBs) = 2*[(%s)/(%s)] = %s", [](const double* v) { return v[0] / v[1] * 2.0; })
    {
    }
};

// εmin by R and the kind of member: 1.3·fy/Es for a wall loaded out of plane and 5·fy/Es for
// other members when R > 1.5, else 2·fy/Es.
class C3_2_3_5MinStrainLimitCalcEqn_MSJC02 final : public CMSJC02Equation<7121> {
public:
    C3_2_3_5MinStrainLimitCalcEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_strainMin, m_strain, m_r, m_wallOutOfPlane, m_fy, m_es;
    CEquation* const m_wallEqn = Own(new C3_2_3_5_1_bMinStrainEqn_MSJC02);
    CEquation* const m_otherMemberEqn = Own(new C3_2_3_5_1_aMinStrainEqn_MSJC02);
    CEquation* const m_lowREqn = Own(new C3_2_3_5_2MinStrainEqn_MSJC02);
};

// ε ≥ εmin
class C3_2_3_5MinStrainCheckEqn_MSJC02 final : public CMSJC02Equation<7122> {
public:
    C3_2_3_5MinStrainCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_strainMin, m_strain, m_r, m_wallOutOfPlane, m_fy, m_es;
    CEquation* const m_limitEqn = Own(new C3_2_3_5MinStrainLimitCalcEqn_MSJC02);
};
