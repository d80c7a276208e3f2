#pragma once
// Whether a special structural wall needs special boundary elements, by the displacement
// method of ACI 318-14 18.10.6.2: the aspect ratio hw/lw, c_limit and the comparison of c with it.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/WallShearKinds.h"
#include "equations/common/EchoEqn.h"

// c_limit = lw/(600·(1.5·δu/hw)), expression 18.10.6.2(a) solved for c.
class C18_10_6_2acCheckEqnRegularEqn_ACI14 final : public CACI14Equation<4034> {
public:
    C18_10_6_2acCheckEqnRegularEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetCodeNote() const override;
    double Compute() override { return m_cLimit = m_lw / (600.0 * (1.5 * m_deltaU / m_hw)); }

private:
    CGuardedDouble m_cLimit, m_lw, m_deltaU, m_hw;
};

// The same with δu/hw at its floor of 0.005: c_limit = lw/4.5.
class C18_10_6_2acCheckEqnLimitedEqn_ACI14 final : public CACI14Equation<4035> {
public:
    C18_10_6_2acCheckEqnLimitedEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(\xA7" "d\xBBu/h\xBBw limited to 0.005)"; }
    CString GetCodeNote() const override;
    double Compute() override { return m_cLimit = m_lw / (600.0 * (1.5 * 0.005)); }

private:
    CGuardedDouble m_cLimit, m_lw;
};

// Shows the neutral-axis depth the checks use.
class C18_10_6_2aEchocEqn_ACI14 final : public CEchoEqn<CACI14Equation<4131>> {
public:
    C18_10_6_2aEchocEqn_ACI14()
        : CEchoEqn({VAR_C_NA, "c~N~A = ", SECTION_WIDTH, "(max value from all seismic combinations)"})
    {
    }
};

// c_limit by the regular form, or the limited one where δu/hw is below 0.005.
class C18_10_6_2acCheckEqnEqn_ACI14 final : public CACI14Equation<4132> {
public:
    C18_10_6_2acCheckEqnEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_cLimit, m_hw, m_deltaU, m_lw;
    CSubEquation<C18_10_6_2acCheckEqnLimitedEqn_ACI14> m_limited;
    CSubEquation<C18_10_6_2acCheckEqnRegularEqn_ACI14> m_regular;
};

// hw/lw at least 2.0, the precondition of 18.10.6.2 and 18.10.6.3: 1.0 when it holds, else
// 0.0. A ratio that is not finite (lw = 0) is no answer: the test is then not calculable.
class C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14 final : public CACI14Equation<4133> {
public:
    C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_hw, m_lw;
};

// c ≥ c_limit: special boundary elements are required, and the check passes only where they
// are provided; below c_limit they are not required.
class C18_10_6_2aSBECheckPerCEqn_ACI14 final : public CSBENeedCheckEqn<CACI14Equation<4134>> {
public:
    C18_10_6_2aSBECheckPerCEqn_ACI14();
};

// The umbrella of 18.10.6.2: the aspect-ratio test, then c, c_limit and their comparison.
// Walls below hw/lw = 2.0 need no special boundary elements here (the stress method of
// 18.10.6.3 is not applied).
class C18_10_6_2NeedforSBEsEqn_ACI14 final : public CACI14Equation<4135> {
public:
    C18_10_6_2NeedforSBEsEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_required, m_cLimit, m_hw, m_lw, m_c, m_deltaU, m_provided;
    CSubEquation<C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14> m_aspectRatio;
    CSubEquation<C18_10_6_2aEchocEqn_ACI14> m_echo;
    CSubEquation<C18_10_6_2acCheckEqnEqn_ACI14> m_limit;
    CSubEquation<C18_10_6_2aSBECheckPerCEqn_ACI14> m_check;
};
