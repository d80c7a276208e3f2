#pragma once
// The shear provisions ACI 318-05 changed: ρt of chapter 2, the steel strength of 11.5.7.2 (with
// fyt) and the first expression of punching shear (11.12.2.1(a), with β) with the controlling
// value over it; the other two expressions and αs are ACI 318-02's.

#include "equations/aci318/ShearKinds.h"
#include "equations/aci318/aci318_02/TwoWayShearEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationsBase.h"
#include "equations/common/QuotientEqn.h"

// ρt = As,trans/Ag,trans
class C2_1RhoTDefinitionEqn_ACI05 final : public CQuotientEqn<CACI05Equation<1000>> {
public:
    C2_1RhoTDefinitionEqn_ACI05();
};

// φVs = φv·Av·fyt·d/s (11.5.7.2)
class C11_5_7_2SteelShearCapacityEqn_ACI05 final : public CSteelShearStrengthEqn<CACI05Equation<1001>> {
public:
    C11_5_7_2SteelShearCapacityEqn_ACI05();
};

// Vc = (2 + 4/β)·√f'c·bo·d
class C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI05 final : public CPunchingStrengthByColumnRatioEqn<CACI05Equation<1002>> {
public:
    C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI05();
};

// Vc, the least of (a), (b) and (c), the later one among equal values.
class C11_12_2_1PunchingShearCapacityControllingValueEqn_ACI05 final
    : public CPunchingControllingStrengthEqn<CACI05Equation<1008>, C11_12_2_1bPunchingColumnLocationValueEchoEqn_ACI02,
                                             C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI05, C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02,
                                             C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02> {
public:
    C11_12_2_1PunchingShearCapacityControllingValueEqn_ACI05() : CPunchingControllingStrengthEqn("\xA7" "b = ") {}
};
