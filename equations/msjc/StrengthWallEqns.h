#pragma once
// Strength design of reinforced walls loaded out of plane (3.2.5): the cracking moment per
// length, δu by eqns 3-30 and 3-31 per length and the choice between them, the moment
// magnified by Pu·δu, one step of the factored P-delta iteration, the flexure check; when the
// limits of 3.2.5.5 apply and the limits (axial stress, h/t, nominal thickness); the service
// deflection of 3.2.5.6 with its check against 0.007·h; and the vertical against the
// horizontal shear steel of 3.2.6.2 (a). The iteration itself belongs to the caller: these
// classes show its last step from the moments, counts and non-convergence indicators given.

#include "equations/msjc/GeneralProvisionEqns.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/StrengthMemberEqns.h"

#include <cmath>

// M1 + P·δ; inputs the first-order moment, the axial force and the deflection.
inline double MagnifiedMoment(const double* v)
{
    return v[0] + v[1] * v[2];
}

// 5·Mcr·h²/(48·Em·Ig) + 5·(M − Mcr)·h²/(48·Em·Icr); inputs Ig, M, Mcr, h, Em, Icr.
inline double BilinearDeflection(const double* v)
{
    const double h2 = std::pow(v[3], 2.0);
    return 5.0 * v[2] * h2 / (48.0 * v[4] * v[0]) + 5.0 * (v[1] - v[2]) * h2 / (48.0 * v[4] * v[5]);
}

class C3_2_5_4McrPerLengthEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7050>, 3> {
public:
    C3_2_5_4McrPerLengthEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_MCR_PER_LENGTH, {MVAR_SN, MVAR_FR, MVAR_LW}, "M\xBB" "c\xBBr~p~l={S\xBBn*f\xBBr}\xF7l\xBBw = {(%s)*(%s)}\xF7(%s) = %s",
                              [](const double* v) { return v[0] * v[1] / v[2]; }})
    {
    }
};

// δu = 5·Mu,pl·h²/(48·Em·(Ig/lw))
class C3_2_5_4DeltauLinearEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7051>, 5> {
public:
    C3_2_5_4DeltauLinearEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_DELTA_U_LINEAR,
                              {MVAR_MU_PER_LENGTH, MVAR_H, MVAR_EM, MVAR_IG, MVAR_LW},
                              "\xA7" "d\xBBu~3~0={5*M\xBBu~p~l*h^2}\xF7{48*E\xBBm*(I\xBBg\xF7l\xBBw)} = {5*(%s)*(%s)^2}\xF7{48*(%s)*[(%s)\xF7(%s)]} = %s",
                              [](const double* v) { return 5.0 * v[0] * std::pow(v[1], 2.0) / (48.0 * v[2] * (v[3] / v[4])); }})
    {
    }
};

// δu by eqn 3-31 with Ig and Icr per length (over lw); inputs Ig, Mu,pl, Mcr,pl, h, Em, Icr, lw.
class C3_2_5_4DeltauBilinearEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7052>, 7> {
public:
    C3_2_5_4DeltauBilinearEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_DELTA_U_BILINEAR,
                                  {MVAR_IG, MVAR_MU_PER_LENGTH, MVAR_MCR_PER_LENGTH, MVAR_H, MVAR_EM, MVAR_ICR, MVAR_LW},
                                  "",
                                  [](const double* v) {
                                      const double perLength[] = {v[0] / v[6], v[1], v[2], v[3], v[4], v[5] / v[6]};
                                      return BilinearDeflection(perLength);
                                  }})
    {
    }
    CString GetFormulaText() const override;
};

class C3_2_5_4MuMagnifiedEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7053>, 3> {
public:
    C3_2_5_4MuMagnifiedEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_MU_PER_LENGTH, {MVAR_MU1_PER_LENGTH, MVAR_PU_PER_LENGTH, MVAR_DELTA_U},
                                  "M\xBBu~p~l=M\xBBu\xBB" "1~p~l+P\xBBu~p~l*\xA7" "d\xBBu = (%s)+(%s)*(%s) = %s", MagnifiedMoment})
    {
    }
};

class C3_2_5_6McrEqn_MSJC02 final : public CCrackingMomentEqn<CMSJC02Equation<7054>> {};

class C3_2_5_6Deltas3_30Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7055>, 4> {
public:
    C3_2_5_6Deltas3_30Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_DELTA_S, {MVAR_MSER, MVAR_H, MVAR_EM, MVAR_IG},
                              "\xA7" "d\xBBs={5*M\xBBs\xBB" "e\xBBr*h^2}\xF7{48*E\xBBm*I\xBBg} = {5*(%s)*(%s)^2}\xF7{48*(%s)*(%s)} = %s", MidSpanDeflection})
    {
    }
};

class C3_2_5_6Deltas3_31Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7056>, 6> {
public:
    C3_2_5_6Deltas3_31Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_DELTA_S, {MVAR_IG, MVAR_MSER, MVAR_MCR, MVAR_H, MVAR_EM, MVAR_ICR}, "", BilinearDeflection})
    {
    }
    CString GetFormulaText() const override;
};

class C3_2_5_6MserMagnifiedEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7057>, 3> {
public:
    C3_2_5_6MserMagnifiedEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_MSER, {MVAR_MSER1, MVAR_PSER, MVAR_DELTA_S},
                              "M\xBBs\xBB" "e\xBBr=M\xBBs\xBB" "e\xBBr\xBB" "1+P\xBBs\xBB" "e\xBBr*\xA7" "d\xBBs = (%s)+(%s)*(%s) = %s", MagnifiedMoment})
    {
    }
};

// δu of eqn 3-30 where Mcr,pl ≥ Mu1,pl, else of eqn 3-31, both worked out before; no line.
class C3_2_5_4SetProperDeltauEqn_MSJC02 final : public CMSJC02Equation<7134> {
public:
    C3_2_5_4SetProperDeltauEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_deltaU, m_mu1, m_mcr, m_linear, m_bilinear;
};

// One step of the factored P-delta iteration: δu from the moment reached, then Mu,pl = Mu1,pl +
// Pu,pl·δu, with the iteration count; a note only where the iteration did not converge.
class C3_2_5_4MuCalcEqn_MSJC02 final : public CMSJC02Equation<7135> {
public:
    C3_2_5_4MuCalcEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_deltaU, m_mcr, m_linear, m_bilinear, m_em, m_pu, m_mu, m_mu1, m_notConverged, m_iterations, m_sn,
        m_fr, m_lw, m_h, m_ig, m_icr, m_clay, m_fpm, m_p, m_m;
    CEquation* const m_mu1Eqn = Own(new CFirstOrderMPerLengthFromAnalysisEqn_MSJC02);
    CEquation* const m_mcrEqn = Own(new C3_2_5_4McrPerLengthEqn_MSJC02);
    CEquation* const m_linearEqn = Own(new C3_2_5_4DeltauLinearEqn_MSJC02);
    CEquation* const m_bilinearEqn = Own(new C3_2_5_4DeltauBilinearEqn_MSJC02);
    CEquation* const m_magnifiedEqn = Own(new C3_2_5_4MuMagnifiedEqn_MSJC02);
    CEquation* const m_emEqn = Own(new C1_8_2_2_1EmEqn_MSJC02);
    CEquation* const m_puEqn = Own(new CPufromPPerLengthEqn_MSJC02);
    CEquation* const m_muEqn = Own(new CMufromMPerLengthEqn_MSJC02);
};

// Mu,pl ≤ φMn,pl
class C3_2_5_4FlexureCheckEqn_MSJC02 final : public CMSJC02Equation<7136> {
public:
    C3_2_5_4FlexureCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_mu, m_phiMn, m_m, m_mAllow;
};

// Pu/Ag ≤ 0.2·f'm
class C3_2_5_5WallAxialStressLimitEqn_MSJC02 final : public CMSJC02Equation<7137> {
public:
    C3_2_5_5WallAxialStressLimitEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fa, m_limit, m_pu, m_ag, m_fpm, m_p;
};

// h/t ≤ 30
class C3_2_5_5WallSlendernessLimitEqn_MSJC02 final : public CMSJC02Equation<7138> {
public:
    C3_2_5_5WallSlendernessLimitEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_ratio, m_limit, m_h, m_t;
};

// tnom ≥ 6 in
class C3_2_5_5WallThicknessLimitEqn_MSJC02 final : public CMSJC02Equation<7139> {
public:
    C3_2_5_5WallThicknessLimitEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_tNom;
};

// Whether the limits of 3.2.5.5 apply (Pu/Ag above 0.05·f'm), and where they do, the
// slenderness and thickness limits.
class C3_2_5_5ThreeChecksEqn_MSJC02 final : public CMSJC02Equation<7140> {
public:
    C3_2_5_5ThreeChecksEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_apply, m_fa, m_limit, m_ratio, m_ratioLimit, m_tNomMin, m_pu, m_ag, m_fpm, m_h, m_t, m_tNom;
    CEquation* const m_slendernessEqn = Own(new C3_2_5_5WallSlendernessLimitEqn_MSJC02);
    CEquation* const m_thicknessEqn = Own(new C3_2_5_5WallThicknessLimitEqn_MSJC02);
};

// δs of eqn 3-30 where Mcr ≥ Mser1, else of eqn 3-31; shows nothing.
class C3_2_5_6SetProperDeltasEqn_MSJC02 final : public CMSJC02Equation<7141> {
public:
    C3_2_5_6SetProperDeltasEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_deltaS, m_mser1, m_mcr, m_mser, m_h, m_em, m_ig, m_icr;
    CEquation* const m_linearEqn = Own(new C3_2_5_6Deltas3_30Eqn_MSJC02);
    CEquation* const m_bilinearEqn = Own(new C3_2_5_6Deltas3_31Eqn_MSJC02);
};

// The service P-delta step and δs ≤ 0.007·h; where the iteration did not converge the wall is
// unstable and the check fails.
class C3_2_5_6WallDeflectionCheckEqn_MSJC02 final : public CMSJC02Equation<7142> {
public:
    C3_2_5_6WallDeflectionCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_actual, m_allowed, m_deltaS, m_mcr, m_em, m_mser1, m_h, m_notConverged, m_iterations, m_sn, m_fr,
        m_ig, m_icr, m_pser, m_clay, m_fpm, m_mser;
    CEquation* const m_mser1Eqn = Own(new CFirstOrderMserPerLengthFromAnalysisEqn_MSJC02);
    CEquation* const m_mcrEqn = Own(new C3_2_5_6McrEqn_MSJC02);
    CEquation* const m_linearEqn = Own(new C3_2_5_6Deltas3_30Eqn_MSJC02);
    CEquation* const m_bilinearEqn = Own(new C3_2_5_6Deltas3_31Eqn_MSJC02);
    CEquation* const m_magnifiedEqn = Own(new C3_2_5_6MserMagnifiedEqn_MSJC02);
    CEquation* const m_emEqn = Own(new C1_8_2_2_1EmEqn_MSJC02);
};

// As,vert,pl ≥ a fraction of As,horz,pl (a half in MSJC 2002, a third from MSJC 2008).
template <class TBase>
class CVertHorzShearReinfRatioEqn : public TBase {
public:
    double Compute() override
    {
        m_required = m_horizontal * m_fraction;
        const bool passed = this->ConcludeCheck(m_vertical >= m_required, {m_vertical, m_required});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_AS_VERT_PER_LENGTH, m_vertical), EComparisonSense::AT_LEAST, passed,
                                            FillFormula(m_formula, {this->Q(m_horizontal, TBase::BAR_AREA_PER_LENGTH),
                                                                    this->Q(m_required, TBase::BAR_AREA_PER_LENGTH)})));
        return 0.0;
    }

protected:
    // formula: the fraction's line, "{{1÷2}*A»s»_»h»o»r»z~p~l} = {{1÷2}*(%s)} = %s".
    CVertHorzShearReinfRatioEqn(double fraction, const char* formula) : m_fraction(fraction), m_formula(formula)
    {
        this->DeclareCells({
            {m_required, MVAR_AS_VERT_REQUIRED_PER_LENGTH, CELL_PUBLISHED},
            {m_vertical, MVAR_AS_VERT_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_horizontal, MVAR_AS_HORZ_PER_LENGTH, CELL_REQUIRED_INPUT},
        });
    }

private:
    const double m_fraction;
    const char* const m_formula;
    CGuardedDouble m_required, m_vertical, m_horizontal;
};

class C3_2_6_2aVertHorzShearReinfRatioEqn_MSJC02 final : public CVertHorzShearReinfRatioEqn<CMSJC02Equation<7143>> {
public:
    C3_2_6_2aVertHorzShearReinfRatioEqn_MSJC02()
        : CVertHorzShearReinfRatioEqn(0.5, "{{1\xF7" "2}*A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~p~l} = {{1\xF7" "2}*(%s)} = %s")
    {
    }
};
