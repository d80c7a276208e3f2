#pragma once
// Wall boundaries that need no special boundary element (ACI 318-14 18.10.6.5), which the program
// calls ordinary boundary elements: the boundary ratio against 400/fy, the largest vertical spacing
// of the boundary ties, and the termination of horizontal bars; and the note that names them.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/BoundaryElementExtentEqns.h"
#include "equations/aci318/aci318_14/SpecialWallEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/BoundaryKinds.h"

// ρwb = nbars·Ab/Awb
class C18_10_6_5aWallBoundaryRhoEqn_ACI14 final : public CWallBoundaryRhoEqn<CACI14Equation<4037>> {
public:
    CString GetUsageNote() const override { return "The boundary region is shown in the commentary, Fig. R18.10.6.5."; }
    CString GetDeveloperNote() const override
    {
        return "Takes the number of bars and the area of one, after the code's figure: bars of two sizes would need more.";
    }
};

// ρwb,limit = 400/fy
class C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14 final : public CWallBoundaryRhoLimitEqn<CACI14Equation<4038>> {};

// The note lines that name the boundaries of 18.10.6.5 ordinary boundary elements.
class COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI14 final : public COrdinaryBoundaryDefinitionEqn<CACI14Equation<4085>> {
public:
    COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI14() : COrdinaryBoundaryDefinitionEqn("18.10.6.5") {}
};

// The vertical spacing of the boundary ties: 6·db and 6 in within the controlling vertical extent
// from the base, 8·db and 8 in elsewhere (in ACI 318-19 mode Table 18.10.6.5b).
class C18_10_6_5aMaxTransverseSpacingEqn_ACI14 final : public CACI14Equation<4149> {
public:
    C18_10_6_5aMaxTransverseSpacingEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_s, m_db, m_height, m_lw, m_mu, m_vu, m_hw, m_fy;
    CSubEquation<C18_10_6_2bControllingVertExtentEqn_ACI14> m_extent;
};

// Where Vu,s is at least λ·Acv·√f'c, horizontal bars end in hooks or U stirrups.
class C18_10_6_5bHorzReinfTerminationEqn_ACI14 final
    : public CHorzReinfTerminationEqn<CACI14Equation<4150>, CConcreteAppliedSeismicShearEchoEqn_ACI14,
                                      C19_2_4LightWeightConcreteLambdaEqn_ACI14> {};
