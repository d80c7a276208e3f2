#pragma once
// In-plane shear of walls by ACI 318-08 11.9: Vc by eqns 11-27 and 11-28 (with λ) and the lesser
// of them, and the whole wall shear strength of ACI 318-02 with λ shown first and the limit of
// eqn 21-7 (21.9.4.1).

#include "equations/aci318/WallConcreteShearKinds.h"
#include "equations/aci318/aci318_02/WallShearEqns.h"
#include "equations/aci318/aci318_08/FactorEqns.h"
#include "equations/aci318/aci318_08/SpecialWallEqns.h"

// Vc = 3.3·λ·√f'c·h·d + Nu·d/(4·lw), eqn 11-27
class C11_9_6Eqn11_27Eqn_ACI08 final : public CWallShearByAxialEqn<CACI08Equation<2006>> {
public:
    C11_9_6Eqn11_27Eqn_ACI08() : CWallShearByAxialEqn("(11-27)") {}
};

// Vc = [0.6·λ·√f'c + lw·(1.25·λ·√f'c + 0.2·Nu/(lw·h))/(Mu/Vu − lw/2)]·h·d, eqn 11-28
class C11_9_6Eqn11_28FullEqn_ACI08 final : public CWallShearByMomentEqn<CACI08Equation<2007>> {
public:
    C11_9_6Eqn11_28FullEqn_ACI08() : CWallShearByMomentEqn("(11-28)") {}
};

// Mu/Vu − lw/2, the denominator of eqn 11-28; shown only where it is negative.
class C11_9_6Eqn11_28DenomEqn_ACI08 final : public CWallShearDenominatorEqn<CACI08Equation<2008>> {
public:
    C11_9_6Eqn11_28DenomEqn_ACI08() : CWallShearDenominatorEqn("11-28") {}
};

// Eqn 11-28 where its denominator is not negative; else the largest double, so that eqn 11-27
// governs, and the denominator is shown.
class C11_9_6Eqn11_28Eqn_ACI08 final
    : public CWallShearByMomentChooserEqn<CACI08Equation<2023>, C11_9_6Eqn11_28DenomEqn_ACI08, C11_9_6Eqn11_28FullEqn_ACI08> {
public:
    C11_9_6Eqn11_28Eqn_ACI08();

private:
    CGuardedDouble m_lambda;
};

// Says where Mu of eqn 11-28 is taken (11.9.7).
class C11_9_6Eqn11_28MuNoteEqn_ACI08 final : public CACI08Equation<2024> {
public:
    double Compute() override;
};

// Vc, the lesser of eqns 11-27 and 11-28 (11.9.6).
class C11_9_6WallConcreteShearCapacityEqn_ACI08 final
    : public CWallConcreteShearEqn<CACI08Equation<2025>, C11_9_6Eqn11_28Eqn_ACI08, C11_9_6Eqn11_27Eqn_ACI08> {
public:
    C11_9_6WallConcreteShearCapacityEqn_ACI08();

private:
    CGuardedDouble m_lambda;
};

// The classes of the ACI 318-08 wall shear strength.
struct TACI08WallShearParts {
    using TEqnOne = C11_9_6Eqn11_27Eqn_ACI08;
    using TEqnTwo = C11_9_6Eqn11_28Eqn_ACI08;
    using TMuNote = C11_9_6Eqn11_28MuNoteEqn_ACI08;
    using TConcrete = C11_9_6WallConcreteShearCapacityEqn_ACI08;
    using TSpecialWallLimit = C21_9_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI08;
};

// The whole wall shear strength: λ, the chapter 11 strength with eqns 11-27 and 11-28, the limits
// of chapter 21 (eqn 21-7 with ρt), φVc and the upper limit of 11.9.3.
class CWallShearCapacityOverallEqn_ACI08 final : public CWallShearStrengthOverallEqn<CACI08Equation<2049>, TACI08WallShearParts> {
public:
    CWallShearCapacityOverallEqn_ACI08();

private:
    void ShowFactors() override { CalculateSubEquation(m_lambdaEqn, true); }

    CGuardedDouble m_lambda, m_rhoT, m_asTrans, m_agTrans;
    CSubEquation<C8_6_1LightWeightConcreteLambdaEqn_ACI08> m_lambdaEqn;
};
