#pragma once
// The two checks that gather the boundary provisions of a special wall: the anchorage of the
// horizontal web bars at a special boundary element (18.10.6.4(h), three parts, the second of
// which develops the bars), and the provisions where no special boundary element is needed
// (18.10.6.5).

#include "equations/aci318/aci318_14/BoundaryElementExtentEqns.h"
#include "equations/aci318/aci318_14/BoundaryElementTransverseEqns.h"
#include "equations/aci318/aci318_14/GeneralDevelopmentEqns.h"
#include "equations/aci318/aci318_14/OrdinaryBoundaryEqns.h"
#include "equations/aci318/aci318_14/WebBarAnchorageEqns.h"

// The web bars develop fy in the confined core: ld or ldh against the embedment provided.
class C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14 final : public CGeneralDevelopmentEquation<4146> {
public:
    C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio, m_ldhProvided, m_ldProvided, m_webBarsHooked;
    CSubEquation<C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14> m_development;
};

// The three parts of 18.10.6.4(h), each with its own verdict.
class C18_10_6_4hSBEHorzWebBarDevelopmentCheckEqn_ACI14 final : public CGeneralDevelopmentEquation<4144> {
public:
    C18_10_6_4hSBEHorzWebBarDevelopmentCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_endDistanceMax, m_reductionAllowed, m_ratio, m_endDistance, m_ldhProvided, m_ldProvided, m_webBarsHooked,
        m_av, m_ash, m_fyt, m_st;
    CSubEquation<C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14> m_endPart;
    CSubEquation<C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14> m_developmentPart;
    CSubEquation<C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14> m_hookPart;
};

// 18.10.6.5: where ρwb exceeds 400/fy the detailing of 18.7.5.2 over the extent of 18.10.6.4(a)
// and the tie spacing; in every case the termination of horizontal bars.
class C18_10_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI14 final : public CACI14Equation<4148> {
public:
    C18_10_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_detailingRequired, m_specialContext, m_rho, m_rhoLimit, m_extentMin, m_tieMin, m_hxMax, m_stMax, m_hooksRequired,
        m_lambda, m_st, m_bars, m_barArea, m_boundaryArea, m_fy, m_extent, m_c, m_lw, m_db, m_tieDiameter, m_hx, m_thickness,
        m_height, m_mu, m_vu, m_hw, m_vuSeismic, m_acv, m_fc, m_webBarsHooked;
    CSubEquation<C18_10_6_5aWallBoundaryRhoEqn_ACI14> m_rhoEqn;
    CSubEquation<C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14> m_limitEqn;
    CSubEquation<C18_10_6_4aMinHorzExtentEqn_ACI14> m_extentCheck;
    CSubEquation<C18_7_5_2SubsetForBoundaryElementsEqn_ACI14> m_detailing;
    CSubEquation<C18_10_6_5aMaxTransverseSpacingEqn_ACI14> m_spacing;
    CSubEquation<C18_10_6_5bHorzReinfTerminationEqn_ACI14> m_termination;
};
