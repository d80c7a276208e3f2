#pragma once
// The cut-off bars and lap splices of CSA A23.3-94: the extension of a bar past the point where
// it is no longer needed (11.3.8.1, 12.10.3), the termination of bars in a tension zone
// (12.10.5), the transverse spacing of lapped bars (12.14.2.3) and the class B lap (12.15.1).

#include "equations/csa/LapSpliceKinds.h"
#include "equations/csa/StraightDevelopmentEqns.h"
#include "framework/equations/SubEquation.h"

// The extension past need: the greater of d and 12·db, checked against the extension provided;
// nothing to check where the cut-off bars are not needed for flexure (297 set).
class C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94 final : public CCSA94Equation<5085> {
public:
    C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_required, m_d, m_extension, m_db, m_notNeeded;
};

// Shows the extension past need and its check.
class C12_10_3CutoffExtensionCheckEqn_CSA94 final : public CCSA94Equation<5104> {
public:
    C12_10_3CutoffExtensionCheckEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_required, m_d, m_extension, m_db, m_notNeeded;
    CSubEquation<C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94> m_extensionEqn;
};

// Vf per length at the cut-off at most (2/3)·Vr per length
class C12_10_5CutoffTerminationCheckEqn_CSA94 final : public CCSA94Equation<5105> {
public:
    C12_10_5CutoffTerminationCheckEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_vf, m_vr;
};

class C12_14_2_3LapSpliceTransverseSpacingCheckEqn_CSA94 final
    : public CLapSpliceTransverseSpacingCheckEqn_CSA<CCSA94Equation<5106>> {};

class C12_15_1TensionLapSpliceLengthClassBEqn_CSA94 final : public CClassBLapSpliceEqn_CSA<CCSA94Equation<5044>> {};

// The lap provided against the class B lap of the straight development length.
class C12_15_1TensionLapSpliceLengthCheckEqn_CSA94 final : public CStraightDevelopmentInputsEqn_CSA94<5107> {
public:
    C12_15_1TensionLapSpliceLengthCheckEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_lap, m_provided;
    CSubEquation<C12_2_2StraightDevelopmentLengthEqn_CSA94> m_development;
    CSubEquation<C12_15_1TensionLapSpliceLengthClassBEqn_CSA94> m_classB;
};
