#pragma once
// The general provisions: Em of 1.8.2.2.1, the cracked section's n, Icr, Ig and j, the
// deflection of a cracked member, the beam deflection check of 1.10.1, and the clear distance
// (1.12.3.1) and cover (1.12.4.1) of bars.

#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"

#include <cmath>

// Em = 900·f'm of concrete masonry, 700·f'm of clay masonry; it writes no line.
class C1_8_2_2_1EmEqn_MSJC02 final : public CMSJC02Equation<7076> {
public:
    C1_8_2_2_1EmEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_em, m_clay, m_fm;
};

class CModularRatioEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7000>, 2> {
public:
    CModularRatioEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_N, {MVAR_ES, MVAR_EM}, "n=E\xBBs/E\xBBm = (%s)/(%s) = %s",
                              [](const double* v) { return v[0] / v[1]; }})
    {
    }
};

// Icr = b·(kd)\xB3/3 + n·As·(d − kd)²
class CIcrEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7001>, 5> {
public:
    CIcrEqn_MSJC02();
    CString GetFormulaText() const override;
};

class CIgEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7002>, 2> {
public:
    CIgEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_IG, {MVAR_B, MVAR_D_TOTAL}, "I\xBBg={{b*d\xBBT^3}\xF7" "12} = {{(%s)*(%s)^3}\xF7" "12} = %s",
                              [](const double* v) { return v[0] * std::pow(v[1], 3.0) / 12.0; }})
    {
    }
    CString GetQualifier() const override { return "(just for comparison)"; }
};

// 5·M·L²/(48·E·I); inputs M, L, E, I.
inline double MidSpanDeflection(const double* v)
{
    return 5.0 * v[0] * std::pow(v[1], 2.0) / (48.0 * v[2] * v[3]);
}

// δ = 5·Mser·L²/(48·Em·Icr)
class CDeflectionCrackedEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7003>, 4> {
public:
    CDeflectionCrackedEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_DELTA_ACTUAL, {MVAR_MSER, MVAR_L, MVAR_EM, MVAR_ICR},
                              "\xA7" "d\xBB" "a\xBB" "c\xBBt\xBBu\xBB" "a\xBBl={{5*M\xBBs\xBB" "e\xBBr*L^2}\xF7{48*E\xBBm*I\xBB" "c\xBBr}} = {{5*(%s)*(%s)^2}\xF7{48*(%s)*(%s)}} = %s",
                              MidSpanDeflection})
    {
    }
};

class CjEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7004>, 1> {
public:
    CjEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_J, {MVAR_K}, "j=1-k/3 = 1-(%s)/3 = %s", [](const double* v) { return 1.0 - v[0] / 3.0; }})
    {
    }
};

// δactual ≤ δa = min(L/600, 0.3 in), unless the user's option leaves beams unchecked.
class C1_10_1BeamDeflectionCheckEqn_MSJC02 final : public CMSJC02Equation<7077> {
public:
    C1_10_1BeamDeflectionCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_deltaAllow, m_em, m_n, m_icr, m_ig, m_deltaActual, m_l, m_checked, m_clay, m_fm, m_es, m_b, m_as,
        m_k, m_d, m_dTotal, m_mser;
    CEquation* const m_emEqn = Own(new C1_8_2_2_1EmEqn_MSJC02);
    CEquation* const m_nEqn = Own(new CModularRatioEqn_MSJC02);
    CEquation* const m_icrEqn = Own(new CIcrEqn_MSJC02);
    CEquation* const m_igEqn = Own(new CIgEqn_MSJC02);
    CEquation* const m_deflectionEqn = Own(new CDeflectionCrackedEqn_MSJC02);
};

// sclear ≥ max(db, 1 in)
class C1_12_3_1BarClearDistanceEqn_MSJC02 final : public CMSJC02Equation<7078> {
public:
    C1_12_3_1BarClearDistanceEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_clearMin, m_clear, m_db;
};

// cover ≥ 1.5 in, or 2.0 in for bars larger than No. 5 exposed to earth or weather.
class C1_12_4_1BarCoverEqn_MSJC02 final : public CMSJC02Equation<7079> {
public:
    C1_12_4_1BarCoverEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_coverMin, m_cover, m_db, m_exposed;
};
