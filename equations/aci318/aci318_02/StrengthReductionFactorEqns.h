#pragma once
// The strength reduction factors φ of ACI 318-02 9.3: flexure, shear (0.60 under the two
// seismic conditions), bearing, tension, compression members (tied or spiral) and plain
// concrete.

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/FixedValueEqn.h"
#include "framework/equations/SubEquation.h"

// φ = 0.90 for flexure
class C9_3_2PhiMEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<113>> {
public:
    C9_3_2PhiMEqn_ACI02();
};

// φv = 0.60 where both seismic conditions hold, else 0.75; the factor is published, the
// equation's own value is 0.0.
class C9_3_2PhiVconditionalEqn_ACI02 final : public CACI02Equation<114> {
public:
    C9_3_2PhiVconditionalEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_phi, m_firstCondition, m_secondCondition;
};

// φ = 0.65 for bearing
class C9_3_2PhiBEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<115>> {
public:
    C9_3_2PhiBEqn_ACI02();
};

// φ = 0.90 for axial tension
class C9_3_2PhiTEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<116>> {
public:
    C9_3_2PhiTEqn_ACI02();
};

// φ = 0.70 of a spirally reinforced compression member
class C9_3_2_2PhiCSpiralEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<117>> {
public:
    C9_3_2_2PhiCSpiralEqn_ACI02();
};

// φ = 0.65 of a tied compression member
class C9_3_2_2PhiCTiedEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<118>> {
public:
    C9_3_2_2PhiCTiedEqn_ACI02();
};

// φ of a compression member by its kind (0 tied, 1 spiral); shows no line.
class C9_3_2_2PhiCEqn_ACI02 final : public CACI02Equation<119> {
public:
    C9_3_2_2PhiCEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_phi, m_phiOfKind, m_kind;
    CSubEquation<C9_3_2_2PhiCTiedEqn_ACI02> m_tied;
    CSubEquation<C9_3_2_2PhiCSpiralEqn_ACI02> m_spiral;
};

// φ = 0.55 of structural plain concrete
class C9_3_5PhiPlainConcreteEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<120>> {
public:
    C9_3_5PhiPlainConcreteEqn_ACI02();
};
