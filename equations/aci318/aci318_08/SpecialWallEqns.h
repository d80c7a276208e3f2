#pragma once
// Walls designed as special structural walls by ACI 318-08 chapter 21: two curtains (21.9.2.2),
// eqn 21-7 with λ and Vn against it (21.9.4.1), the tie spacing of special boundary elements
// (so of 21.6.4.3(c), 21.9.6.4(c)), the development of the horizontal web bars in them
// (21.9.6.4(e)), and the provisions where special boundary elements are not required
// (21.9.6.5), with the note that names those boundaries.

#include "equations/aci318/BoundaryKinds.h"
#include "equations/aci318/aci318_02/BoundaryElementEqns.h"
#include "equations/aci318/aci318_02/SeismicWallEqns.h"
#include "equations/aci318/aci318_02/WebBarDevelopmentEqns.h"
#include "equations/aci318/aci318_05/DevelopmentLengthEqns.h"
#include "equations/aci318/aci318_05/SeismicWallEqns.h"
#include "equations/aci318/aci318_08/FactorEqns.h"

// so = 4 + (14 − hx)/3, kept within 4 and 6 in
class C21_6_4_3cSBEsoEqn_ACI08 final : public CACI08Equation<2013> {
public:
    C21_6_4_3cSBEsoEqn_ACI08();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(where 4in \xA7\xA3 s\xBBo \xA7\xA3 6in)"; }
    double Compute() override;

private:
    CGuardedDouble m_so, m_hx;
};

// ρwb = nbars·Ab/Awb
class C21_9_6_5aWallBoundaryRhoEqn_ACI08 final : public CWallBoundaryRhoEqn<CACI08Equation<2014>> {};

// ρwb,limit = 400/fy
class C21_9_6_5aWallBoundaryRhoLimitEqn_ACI08 final : public CWallBoundaryRhoLimitEqn<CACI08Equation<2015>> {};

// Vn,max = Acv·(αc·λ·√f'c + ρt·fy), eqn 21-7
class C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08 final : public CACI08Equation<2016> {
public:
    C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_limit, m_acv, m_alphaC, m_lambda, m_fc, m_rhoT, m_fy;
};

// The note lines that name the boundaries of 21.9.6.5 ordinary boundary elements.
class COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI08 final : public COrdinaryBoundaryDefinitionEqn<CACI08Equation<2018>> {
public:
    COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI08() : COrdinaryBoundaryDefinitionEqn("21.9.6.5") {}
};

// Two curtains where Vu exceeds 2·λ·Acv·√f'c (21.9.2.2), against those provided.
class C21_9_2_2TwoCurtainCheckEqn_ACI08 final : public CACI08Equation<2037> {
public:
    C21_9_2_2TwoCurtainCheckEqn_ACI08();
    double Compute() override;

private:
    CGuardedDouble m_required, m_lambda, m_vu, m_provided, m_acv, m_fc, m_specialWall;
    CSubEquation<C8_6_1LightWeightConcreteLambdaEqn_ACI08> m_lambdaEqn;
};

// The largest tie spacing of a special boundary element: the least of a third of its least
// dimension, 6·db and so (21.9.6.4(c)).
class C21_9_6_4cSBEMaxTieSpacingEqn_ACI08 final : public CACI08Equation<2038> {
public:
    C21_9_6_4cSBEMaxTieSpacingEqn_ACI08();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_leastDimension, m_db, m_so;
};

// 21.9.6.4(e): the horizontal web bars developed in the confined core (the hooked length of ACI
// 318-02 12.5, the straight length of ACI 318-05 12.2), or ended with hooks or U-stirrups where
// there is no core.
class C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI08 final
    : public CWebBarDevelopmentCheckEqn<CACI08Equation<2039>, C12_5HookDevelopmentCalcAndCheckEqn_ACI02,
                                        C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05> {};

// The longitudinal spacing of the boundary's transverse bars, at most 8 in (21.9.6.5(a)).
class C21_9_6_5aMaxTransverseSpacingEqn_ACI08 final : public CACI08Equation<2040> {
public:
    C21_9_6_5aMaxTransverseSpacingEqn_ACI08();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_s;
};

// Where Vu,s is at least λ·Acv·√f'c, horizontal bars end in hooks or U stirrups (21.9.6.5(b)).
class C21_9_6_5bHorzReinfTerminationEqn_ACI08 final
    : public CHorzReinfTerminationEqn<CACI08Equation<2041>, CConcreteAppliedSeismicShearEchoEqn_ACI02,
                                      C8_6_1LightWeightConcreteLambdaEqn_ACI08> {};

// 21.9.6.5: the boundary ratio against 400/fy and, above it, the transverse bars of 21.6.4.2 and
// the boundary length of 21.9.6.4(a) with the 8 in spacing; then the termination of 21.9.6.5(b).
class C21_9_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI08 final : public CACI08Equation<2042> {
public:
    C21_9_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI08();
    double Compute() override;

private:
    CGuardedDouble m_detailingRequired, m_rho, m_rhoLimit, m_sMax, m_hxMax, m_lengthMin, m_hooksRequired, m_lambda, m_st, m_bars,
        m_barArea, m_boundaryArea, m_fy, m_hx, m_c, m_lw, m_length, m_vuSeismic, m_acv, m_fc, m_hooked;
    CSubEquation<C21_9_6_5aWallBoundaryRhoEqn_ACI08> m_rhoEqn;
    CSubEquation<C21_9_6_5aWallBoundaryRhoLimitEqn_ACI08> m_rhoLimitEqn;
    CSubEquation<C21_9_6_5aMaxTransverseSpacingEqn_ACI08> m_spacing;
    CSubEquation<C21_4_4_1cSBETransverseReinforcementTypeCheckEqn_ACI02> m_tieType;
    CSubEquation<C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02> m_tieSpacing;
    CSubEquation<C21_7_6_4aMinSBELengthEqn_ACI02> m_lengthMinEqn;
    CSubEquation<C21_7_6_4aSBELengthCheckEqn_ACI02> m_lengthCheck;
    CSubEquation<C21_9_6_5bHorzReinfTerminationEqn_ACI08> m_termination;
};

// Vn against eqn 21-7 (21.9.4.1), with αc and ρt worked out first.
class C21_9_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI08 final
    : public CSpecialWallShearLimitEqn<CACI08Equation<2043>, C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08> {
public:
    C21_9_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI08();

private:
    CGuardedDouble m_lambda;
};
