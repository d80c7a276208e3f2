#pragma once
// The shear resistance of a section by CSA A23.3-94 11.3: the concrete term Vc of 11.3.5.1 and of
// 11.3.5.2 (size effect, with its lower limit), the steel term Vs of 11.3.7, Vr = Vc + Vs of
// 11.3.4 with its upper limit, the converters from newtons and the shear checks.
//
// The clause formulas work in N from f'c in MPa and bw and d in mm: they publish the SI
// identifiers (Vc 160, Vr,lim 169), and the selectors and totals that publish the internal ones
// (Vc 159, Vr 158, Vr,lim 168) divide by the edition's 4.448.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/common/SumEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "framework/equations/SubEquation.h"

// A term k·λ·φc·√f'c·bw·d of 11.3, in N; its lines show the force in the user's unit.
template <int Id>
class CSectionShearTermEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    explicit CSectionShearTermEqn_CSA94(int resultId);

    // λ·φc·√f'c·bw·d
    double RootFcArea() const;
    // The line's shown force of a value in N.
    CString ShownNewtons(double newtons) const;

    CGuardedDouble m_result, m_lambda, m_phiC, m_fcMPa, m_bw, m_d;
};

// Vc = 0.2·λ·φc·√f'c·bw·d
class C11_3_5_1ConcreteShearCapacityEqn1Eqn_CSA94 final : public CSectionShearTermEqn_CSA94<5023> {
public:
    C11_3_5_1ConcreteShearCapacityEqn1Eqn_CSA94() : CSectionShearTermEqn_CSA94(VAR_VC_N) {}
    CString GetFormulaText() const override;
    double Compute() override { return m_result = 0.2 * RootFcArea(); }
};

// Vc = 260/(1000 + d)·λ·φc·√f'c·bw·d
class C11_3_5_2ConcreteShearCapacityEqn2Eqn_CSA94 final : public CSectionShearTermEqn_CSA94<5025> {
public:
    C11_3_5_2ConcreteShearCapacityEqn2Eqn_CSA94() : CSectionShearTermEqn_CSA94(VAR_VC_N) {}
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(controlled over limit)"; }
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override { return m_result = 260.0 / (1000.0 + m_d) * RootFcArea(); }
};

// Vc = 0.1·λ·φc·√f'c·bw·d, the lower limit of 11.3.5.2
class C11_3_5_2ConcreteShearCapacityEqn2LimitEqn_CSA94 final : public CSectionShearTermEqn_CSA94<5026> {
public:
    C11_3_5_2ConcreteShearCapacityEqn2LimitEqn_CSA94() : CSectionShearTermEqn_CSA94(VAR_VC_N) {}
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(limit controlled)"; }
    double Compute() override { return m_result = 0.1 * RootFcArea(); }
};

// Vr,lim = Vc + 0.8·λ·φc·√f'c·bw·d
class C11_3_4TotalShearCapacityLimitEqn_CSA94 final : public CSectionShearTermEqn_CSA94<5020> {
public:
    C11_3_4TotalShearCapacityLimitEqn_CSA94();
    CString GetFormulaText() const override;
    CString GetEquationNumber() const override { return "Eqn (11\xA7\xD7" "5):"; }
    double Compute() override { return m_result = m_vc + 0.8 * RootFcArea(); }

private:
    CGuardedDouble m_vc;
};

// The greater of 11.3.5.2 and its limit; shows the one that controls (11.3.5.2 on a tie).
class C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94 final : public CCSA94Equation<5084> {
public:
    C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_vcNewtons, m_lambda, m_phiC, m_fcMPa, m_bw, m_dMm;
    CSubEquation<C11_3_5_2ConcreteShearCapacityEqn2Eqn_CSA94> m_sizeEffect;
    CSubEquation<C11_3_5_2ConcreteShearCapacityEqn2LimitEqn_CSA94> m_limit;
};

// Vc by 11.3.5.1 up to d = 300 mm, else by 11.3.5.2.
class C11_3_5ConcreteShearCapacityEqn_CSA94 final : public CCSA94Equation<5082> {
public:
    C11_3_5ConcreteShearCapacityEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_vcNewtons, m_d, m_lambda, m_phiC, m_fcMPa, m_bw, m_dMm;
    CSubEquation<C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94> m_sizeEffect;
    CSubEquation<C11_3_5_1ConcreteShearCapacityEqn1Eqn_CSA94> m_plain;
};

// Vr = Vc + Vs
class C11_3_4TotalShearCapacityNormalEqn_CSA94 final : public CSumEqn<CCSA94Equation<5021>> {
public:
    C11_3_4TotalShearCapacityNormalEqn_CSA94()
        : CSumEqn({VAR_PHI_VN, VAR_PHI_VC, VAR_PHI_VS, "V\xBBr=V\xBB" "c+V\xBBs = (%s)+(%s) = %s", SHEAR_FORCE})
    {
    }
    CString GetEquationNumber() const override { return "Eqn (11\xA7\xD7" "4):"; }
};

// Vr: the lesser of Vc + Vs and its upper limit.
class C11_3_4TotalShearCapacityEqn_CSA94 final : public CCSA94Equation<5081> {
public:
    C11_3_4TotalShearCapacityEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_vr, m_vrLimit, m_d, m_lambda, m_phiC, m_fcMPa, m_bw, m_dMm, m_vs, m_vc, m_vcNewtons, m_vrLimitNewtons;
    CSubEquation<C11_3_5ConcreteShearCapacityEqn_CSA94> m_concrete;
    CSubEquation<C11_3_4TotalShearCapacityNormalEqn_CSA94> m_normal;
    CSubEquation<C11_3_4TotalShearCapacityLimitEqn_CSA94> m_upperLimit;
};

// Vs = φs·Av·fy·d/s
class C11_3_7SteelShearCapacityEqn_CSA94 final : public CCSA94Equation<5028> {
public:
    C11_3_7SteelShearCapacityEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override { return m_vs = m_phiS * m_av * m_fy * m_d / m_s; }

private:
    CGuardedDouble m_vs, m_phiS, m_av, m_fy, m_d, m_s;
};

// A force in N in pounds: F/4.448.
template <int Id>
class CForceFromNewtonsEqn_CSA94 : public CCSA94Equation<Id> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_pounds = m_newtons / kNewtonsPerPound; }

protected:
    CForceFromNewtonsEqn_CSA94(int poundsId, int newtonsId, const char* formula);

private:
    const char* const m_formula; // the force in N, in pounds
    CGuardedDouble m_pounds, m_newtons;
};

class CConcreteShearCapacityFromFixedEqn_CSA94 final : public CForceFromNewtonsEqn_CSA94<5029> {
public:
    CConcreteShearCapacityFromFixedEqn_CSA94();
};

class CTotalShearCapacityLimitFromFixedEqn_CSA94 final : public CForceFromNewtonsEqn_CSA94<5030> {
public:
    CTotalShearCapacityLimitFromFixedEqn_CSA94();
};

// Vr against Vf of a section, both given
class CShearCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5124>> {
public:
    CShearCheckEqn_CSA94() : CLabelledCheckEqn({VAR_PHI_VN, "V\xBBr = ", VAR_VU, "V\xBB" "f = ", SHEAR_FORCE}) {}
};

// vr against vf, both given
class CShearStressCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5125>> {
public:
    CShearStressCheckEqn_CSA94()
        : CLabelledCheckEqn({VAR_PHI_VN_STRESS, "v\xBBr = ", VAR_VU_STRESS, "v\xBB" "f = ", SHEAR_STRESS})
    {
    }
};
