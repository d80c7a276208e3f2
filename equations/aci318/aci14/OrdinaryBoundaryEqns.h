#pragma once
// Wall boundaries that need no special boundary element (ACI 318-14 18.10.6.5), which the program
// calls ordinary boundary elements: the boundary ratio against 400/fy, the largest vertical spacing
// of the boundary ties, and the termination of horizontal bars; and the note that names them.

#include "equations/aci318/ACI14EquationsBase.h"
#include "equations/aci318/aci14/BoundaryElementExtentEqns.h"
#include "equations/aci318/aci14/SpecialWallEqns.h"
#include "equations/aci318/aci14/StrengthReductionFactorEqns.h"

// ρwb = nbars·Ab/Awb
class C18_10_6_5aWallBoundaryRhoEqn_ACI14 final : public CACI14Equation<4037> {
public:
    C18_10_6_5aWallBoundaryRhoEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(\xA7r at the wall boundary)"; }
    CString GetUsageNote() const override { return "The boundary region is shown in the commentary, Fig. R18.10.6.5."; }
    CString GetDeveloperNote() const override
    {
        return "Takes the number of bars and the area of one, after the code's figure: bars of two sizes would need more.";
    }
    double Compute() override;

private:
    CGuardedDouble m_rho, m_bars, m_barArea, m_boundaryArea;
};

// ρwb,limit = 400/fy
class C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14 final : public CACI14Equation<4038> {
public:
    C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_limit, m_fy;
};

// The note lines that name the boundaries of 18.10.6.5 ordinary boundary elements.
class COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI14 final : public CACI14Equation<4085> {
public:
    double Compute() override;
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
class C18_10_6_5bHorzReinfTerminationEqn_ACI14 final : public CACI14Equation<4150> {
public:
    C18_10_6_5bHorzReinfTerminationEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_restricted, m_lambda, m_vuSeismic, m_acv, m_fc, m_hooked;
    CSubEquation<CConcreteAppliedSeismicShearEchoEqn_ACI14> m_seismicShear;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
};
