#pragma once
// The extension of a flexural bar past the point where it is no longer needed by CSA A23.3-04
// 11.3.9.1, dv·cot θ, checked against the extension provided; nothing to check where the
// cut-off bars are not needed for flexure (297 set). The cut-off check of 12.10.3 shows it.

#include "equations/csa/CSA04EquationsBase.h"
#include "framework/equations/SubEquation.h"

class C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04 final : public CCSA04Equation<6068> {
public:
    C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_required, m_extension, m_dv, m_theta, m_notNeeded;
};

class C12_10_3CutoffExtensionCheckEqn_CSA04 final : public CCSA04Equation<6082> {
public:
    C12_10_3CutoffExtensionCheckEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_required, m_extension, m_dv, m_theta, m_notNeeded;
    CSubEquation<C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04> m_extensionEqn;
};
