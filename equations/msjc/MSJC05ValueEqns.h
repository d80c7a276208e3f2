#pragma once
// The MSJC 2005 values: ld of eqn 2-9 (2.1.10.3) with K, γ and the collector of all three, the
// stirrup hook embedments (2.1.10.6.1.2), the least strains of 3.3.3.5, Vm of 3.3.4.1.2.1 with
// factored forces, the copies of dT, P, M and V, and the echo of fr.

#include "equations/common/EchoEqn.h"
#include "equations/msjc/MSJC05EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/StrengthDevelopmentEqns.h"
#include "equations/msjc/StrengthShearEqns.h"

// ld = 0.13·db²·fy·γ/(K·√f'm), with no reduction factor.
class C2_1_10_3ldEqn_MSJC05 final : public CMasonryFormulaEqn<CMSJC05Equation<8000>, 5> {
public:
    C2_1_10_3ldEqn_MSJC05()
        : CMasonryFormulaEqn({MVAR_LD,
                              {MVAR_DB, MVAR_FY, MVAR_GAMMA, MVAR_K_DEVELOPMENT, MVAR_FPM},
                              "l\xBB" "d={0.13*d\xBB" "b^2*f\xBBy*\xA7g}\xF7{K*\xA5" "f'\xBBm} = {0.13*(%s)^2*(%s)*(%s)}\xF7{(%s)*\xA5(%s)} = %s",
                              BasicDevelopmentLength})
    {
    }
};

class C2_1_10_6_1_2StirrupEffEmbStdHookEqn_MSJC05 final : public CStirrupEffEmbStdHookEqn<CMSJC05Equation<8001>> {};

class C2_1_10_6_1_2StirrupEffEmb135HookEqn_MSJC05 final : public CStirrupEffEmb135HookEqn<CMSJC05Equation<8002>> {};

class C3_3_3_5_1_aMinStrainEqn_MSJC05 final : public CMinStrainEqn<CMSJC05Equation<8003>> {
public:
    C3_3_3_5_1_aMinStrainEqn_MSJC05()
        : CMinStrainEqn("\xA7" "e\xBBm\xBBi\xBBn=1.5*(f\xBBy/E\xBBs) = 1.5*[(%s)/(%s)] = %s", [](const double* v) { return 1.5 * v[0] / v[1]; })
    {
    }
};

class C3_3_3_5_2MinStrainEqn_MSJC05 final : public CMinStrainEqn<CMSJC05Equation<8004>> {
public:
    C3_3_3_5_2MinStrainEqn_MSJC05()
        : CMinStrainEqn("\xA7" "e\xBBm\xBBi\xBBn=3*(f\xBBy/E\xBBs) = 3*[(%s)/(%s)] = %s", [](const double* v) { return 3.0 * v[0] / v[1]; })
    {
    }
};

class C3_3_3_5_3MinStrainEqn_MSJC05 final : public CMinStrainEqn<CMSJC05Equation<8005>> {
public:
    C3_3_3_5_3MinStrainEqn_MSJC05()
        : CMinStrainEqn("\xA7" "e\xBBm\xBBi\xBBn=4*(f\xBBy/E\xBBs) = 4*[(%s)/(%s)] = %s", [](const double* v) { return 4.0 * v[0] / v[1]; })
    {
    }
};

// Vm with the factored forces; M/(V·dv) as it comes (the check decides when it is held to 1.0).
class C3_3_4_1_2_1VmEqn_MSJC05 final : public CMasonryLongFormulaEqn<CMSJC05Equation<8006>, 6> {
public:
    C3_3_4_1_2_1VmEqn_MSJC05()
        : CMasonryLongFormulaEqn({MVAR_VM,
                                  {MVAR_MU, MVAR_VU, MVAR_DV, MVAR_AN, MVAR_FPM, MVAR_PU},
                                  "V\xBBm=[4.0-1.75*(M\xBBu\xF7{V\xBBu*d\xBBv})]*A\xBBn*\xA5" "f'\xBBm+0.25*P\xBBu = "
                                      "[4.0-1.75*[(%s)\xF7{(%s)*(%s)}]]*(%s)*\xA5(%s)+0.25*(%s) = %s",
                                  MasonryShearStrength,
                                  {0, 0, 0, 0, 0, CELL_INPUT}})
    {
    }
};

class CdvEqn_MSJC05 final : public CMasonryCopyEqn<CMSJC05Equation<8007>> {
public:
    CdvEqn_MSJC05() : CMasonryCopyEqn({MVAR_DV, MVAR_D_TOTAL, false}) {}
};

class CPufromPEqn_MSJC05 final : public CMasonryCopyEqn<CMSJC05Equation<8008>> {
public:
    CPufromPEqn_MSJC05() : CMasonryCopyEqn({MVAR_PU, MVAR_P, false}) {}
};

class CMufromMEqn_MSJC05 final : public CMasonryCopyEqn<CMSJC05Equation<8009>> {
public:
    CMufromMEqn_MSJC05() : CMasonryCopyEqn({MVAR_MU, MVAR_M, false}) {}
};

class CVufromVEqn_MSJC05 final : public CMasonryCopyEqn<CMSJC05Equation<8010>> {
public:
    CVufromVEqn_MSJC05() : CMasonryCopyEqn({MVAR_VU, MVAR_V, false}) {}
};

class C2_1_10_3KEqn_MSJC05 final : public CDevelopmentKEqn<CMSJC05Equation<8011>> {};

class C2_1_10_3gammaEqn_MSJC05 final : public CBarSizeFactorEqn<CMSJC05Equation<8012>> {
public:
    C2_1_10_3gammaEqn_MSJC05() : CBarSizeFactorEqn(1.3, "(#8-#11 bar)") {}
};

// K, γ and ld of eqn 2-9 at one request, K by the edition's rule: the report shows the γ and
// ld lines.
template <class TBase, class TK>
class CDevelopmentLengthCollectorEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_kEqn, m_gammaEqn, m_ldEqn});
        return 0.0;
    }

protected:
    CDevelopmentLengthCollectorEqn()
    {
        this->DeclareCells({
            {m_k, MVAR_K_DEVELOPMENT, CELL_BOUND},
            {m_gamma, MVAR_GAMMA, CELL_BOUND},
            {m_ld, MVAR_LD, CELL_BOUND},
            {m_cover, MVAR_COVER, CELL_REQUIRED_INPUT},
            {m_clear, MVAR_S_CLEAR, CELL_REQUIRED_INPUT},
            {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
            {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
            {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_k, m_gamma, m_ld, m_cover, m_clear, m_db, m_fy, m_fpm;
    CEquation* const m_kEqn = this->Own(new TK);
    CEquation* const m_gammaEqn = this->Own(new C2_1_10_3gammaEqn_MSJC05);
    CEquation* const m_ldEqn = this->Own(new C2_1_10_3ldEqn_MSJC05);
};

class C2_1_10_3DevelopmentLengthEqn_MSJC05 final
    : public CDevelopmentLengthCollectorEqn<CMSJC05Equation<8013>, C2_1_10_3KEqn_MSJC05> {};

class CfrEchoEqn_MSJC05 final : public CEchoEqn<CMSJC05Equation<8016>> {
public:
    CfrEchoEqn_MSJC05() : CEchoEqn({MVAR_FR, "f\xBBr = ", STRESS, "(from MSJC-05 table 3.1.8.2.1)"}) {}
};
