#pragma once
// Strength design of unreinforced masonry (3.3): fa, fb and fbt, Fm = 0.80·f'm, the combined
// compression and tension checks (3.3.2), Pn by eqns 3-33 and 3-34 with the compression check
// (3.3.3), and the shear check with its limits by bond and grouting (3.3.4).

#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonrySwitches.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/StrengthMemberEqns.h"
#include "equations/msjc/UnreinforcedAllowableStressEqns.h"

#include <cmath>

class C3_3_2faEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7058>, 2> {
public:
    C3_3_2faEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FA, {MVAR_PU, MVAR_A}, "f\xBB" "a={P\xBBu\xF7" "A} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

class C3_3_2fbEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7059>, 2> {
public:
    C3_3_2fbEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FB, {MVAR_MU, MVAR_SC}, "f\xBB" "b={{M\xBBu}\xF7S~c} = {{(%s)}\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

class C3_3_2FmEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7060>, 1> {
public:
    C3_3_2FmEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FM_ALLOW, {MVAR_FPM}, "F\xBBm=0.80*f'\xBBm = 0.80*(%s) = %s", [](const double* v) { return 0.8 * v[0]; }})
    {
    }
};

class C3_3_2fbtEqnNotInCodeEqn_MSJC02 final : public CNetFlexuralTensionEqn<CMSJC02Equation<7061>> {
public:
    C3_3_2fbtEqnNotInCodeEqn_MSJC02()
        : CNetFlexuralTensionEqn(MVAR_FBT, "f\xBB" "b\xBBt={{M}\xF7S~t}-{P\xF7" "A} = {{(%s)}\xF7(%s)}-{(%s)\xF7(%s)} = %s")
    {
    }
};

// Pn = 0.80·(0.80·An·f'm·(1 − (h/140r)²)); inputs An, f'm, h, r.
class C3_3_3aPnEqn3_33Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7062>, 4> {
public:
    C3_3_3aPnEqn3_33Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_PN,
                              {MVAR_AN, MVAR_FPM, MVAR_H, MVAR_R},
                              "P\xBBn=0.80*(0.80*A\xBBn*f'\xBBm*[1-(h\xF7{140*r})^2]) = 0.80*[0.80*(%s)*(%s)*[1-[(%s)\xF7{140*(%s)}]^2]] = %s",
                              [](const double* v) { return 0.8 * (0.8 * v[0] * v[1] * (1.0 - std::pow(v[2] / (140.0 * v[3]), 2.0))); }})
    {
    }
};

// Pn = 0.80·(0.80·An·f'm·(70r/h)²); inputs An, f'm, r, h.
class C3_3_3bPnEqn3_34Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7063>, 4> {
public:
    C3_3_3bPnEqn3_34Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_PN,
                              {MVAR_AN, MVAR_FPM, MVAR_R, MVAR_H},
                              "P\xBBn=0.80*(0.80*A\xBBn*f'\xBBm*({70*r}\xF7h)^2) = 0.80*[0.80*(%s)*(%s)*[{70*(%s)}\xF7(%s)]^2] = %s",
                              [](const double* v) { return 0.8 * (0.8 * v[0] * v[1] * std::pow(70.0 * v[2] / v[3], 2.0)); }})
    {
    }
};

// fa + fb ≤ φ·Fm; fa amplified for slenderness where the user asks for it.
class C3_3_2CombinedCompressionCheckEqn_MSJC02 final : public CMSJC02Equation<7144> {
public:
    C3_3_2CombinedCompressionCheckEqn_MSJC02();
    double Compute() override;

private:
    // fa divided by the slenderness factor, with its notes.
    void AmplifyAxialStress();

    CGuardedDouble m_fa, m_fm, m_fb, m_fmAllow, m_phi, m_pu, m_mu, m_h, m_r, m_amplify, m_a, m_sc, m_fpm, m_p, m_m;
    CEquation* const m_faEqn = Own(new C3_3_2faEqnNotInCodeEqn_MSJC02);
    CEquation* const m_fbEqn = Own(new C3_3_2fbEqnNotInCodeEqn_MSJC02);
    CEquation* const m_fmAllowEqn = Own(new C3_3_2FmEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02);
    CEquation* const m_puEqn = Own(new CPufromPEqn_MSJC02);
    CEquation* const m_muEqn = Own(new CMufromMEqn_MSJC02);
};

// fbt ≤ φ·fr; a section wholly in compression has no tension, and fr is 250 psi unless the
// user takes it from the table.
class C3_3_2CombinedTensionCheckEqn_MSJC02 final : public CMSJC02Equation<7145> {
public:
    C3_3_2CombinedTensionCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fbt, m_limit, m_phi, m_fr, m_frFromTable, m_m, m_st, m_p, m_a;
    CEquation* const m_fbtEqn = Own(new C3_3_2fbtEqnNotInCodeEqn_MSJC02);
    CEquation* const m_frEqn = Own(new CfrEchoOutOfPlaneEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02);
};

class C3_3_3CompressionCheckEqn_MSJC02 final
    : public CAxialStrengthCheckEqn<CMSJC02Equation<7146>, C3_3_3aPnEqn3_33Eqn_MSJC02, C3_3_3bPnEqn3_34Eqn_MSJC02,
                                    C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02> {
public:
    C3_3_3CompressionCheckEqn_MSJC02();

private:
    CGuardedDouble m_an, m_fpm;
};

// Vu ≤ φ·Vn, Vn the least of 3.8·An·√f'm, 300·An and the limit of the bond and grouting, which
// counts the axial force that acts with the shear (Nv, or Nu of later editions).
template <class TBase>
class CUnreinforcedShearCheckEqn : public TBase {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_phiEqn, false);
        const CString an = this->Q(m_an, TBase::AREA);
        const double rootLimit = UnreinfShearLimitRootFm(*this), areaLimit = 300.0 * m_an;
        this->AddNote(FillFormula("3.8*A\xBBn*\xA5" "f'\xBBm = 3.8*(%s)*\xA5(%s) = %s",
                                  {an, this->Q(m_fpm, TBase::STRESS), this->Q(rootLimit, TBase::SHEAR_FORCE)}));
        this->AddNote(FillFormula("300*A\xBBn = 300*(%s) = %s", {an, this->Q(areaLimit, TBase::SHEAR_FORCE)}));
        const double bondLimit = BondLimit();
        // The least of the three; one that is not a number stays and fails the check.
        double vn = rootLimit;
        if (areaLimit < vn)
            vn = areaLimit;
        if (bondLimit < vn)
            vn = bondLimit;
        m_vn = vn;
        this->AddNote(this->Labelled(MVAR_VN, m_vn));
        m_vu = m_v;
        const double phiVn = m_vn * m_phi;
        const bool passed = this->ConcludeCheck(phiVn >= m_vu, {m_vu, phiVn});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_VU, m_vu), EComparisonSense::AT_MOST, passed,
                                            this->FactoredStrengthLine("\xA7" "f~s*V\xBBn = (%s)*(%s) = %s", m_phi, m_vn,
                                                                       TBase::SHEAR_FORCE)));
        m_phiVn = phiVn;
        return 0.0;
    }

protected:
    // The lines of 56·An and 90·An plus 0.45 times the axial force.
    struct TBondLines {
        int axialForceId;
        const char* fiftySix;
        const char* ninety;
    };

    explicit CUnreinforcedShearCheckEqn(const TBondLines& lines) : m_lines(lines)
    {
        this->DeclareCells({
            {m_phiVn, MVAR_PHI_VN, CELL_PUBLISHED},
            {m_vn, MVAR_VN, CELL_PUBLISHED},
            {m_vu, MVAR_VU, CELL_PUBLISHED},
            {m_phi, MVAR_PHI_SHEAR, CELL_BOUND},
            {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
            {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
            {m_axialForce, lines.axialForceId, CELL_INPUT},
            {m_runningBond, MVAR_RUNNING_BOND, CELL_INPUT, kSwitchValues},
            {m_grouted, MVAR_SOLIDLY_GROUTED, CELL_INPUT, kSwitchValues},
            {m_openEndUnits, MVAR_OPEN_END_UNITS, CELL_INPUT, kSwitchValues},
            {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        });
    }

private:
    // Running bond not grouted solid, and stack bond of open end units grouted solid: 56·An +
    // 0.45·N; running bond grouted solid: 90·An + 0.45·N; other stack bond: 23·An.
    double BondLimit()
    {
        const bool grouted = IsSwitchOn(m_grouted);
        const bool withAxialForce = IsSwitchOn(m_runningBond) || (grouted && IsSwitchOn(m_openEndUnits));
        const CString an = this->Q(m_an, TBase::AREA);
        if (!withAxialForce) {
            const double limit = 23.0 * m_an;
            this->AddNote(FillFormula("23*A\xBBn = 23*(%s) = %s", {an, this->Q(limit, TBase::SHEAR_FORCE)}));
            return limit;
        }
        this->RequireInput(m_axialForce);
        const bool ninety = IsSwitchOn(m_runningBond) && grouted;
        const double limit = (ninety ? 90.0 : 56.0) * m_an + 0.45 * m_axialForce;
        this->AddNote(FillFormula(ninety ? m_lines.ninety : m_lines.fiftySix,
                                  {an, this->Q(m_axialForce, TBase::AXIAL_FORCE), this->Q(limit, TBase::SHEAR_FORCE)}));
        return limit;
    }

    const TBondLines m_lines;
    CGuardedDouble m_phiVn, m_vn, m_vu, m_phi, m_an, m_fpm, m_axialForce, m_runningBond, m_grouted, m_openEndUnits, m_v;
    CEquation* const m_phiEqn = this->Own(new C3_1_4_3phiShearEqn_MSJC02);
};

class C3_3_4ShearCheckEqn_MSJC02 final : public CUnreinforcedShearCheckEqn<CMSJC02Equation<7147>> {
public:
    C3_3_4ShearCheckEqn_MSJC02()
        : CUnreinforcedShearCheckEqn({MVAR_NV, "56*A\xBBn+0.45*N\xBBv = 56*(%s)+0.45*(%s) = %s",
                                      "90*A\xBBn+0.45*N\xBBv = 90*(%s)+0.45*(%s) = %s"})
    {
    }
};
