#pragma once
// The transverse reinforcement of boundary elements (ACI 318-14 18.10.6.4(e), (f)): the
// column rules of 18.7.5.2 and 18.7.5.3 as the boundary element changes them, and Ash.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/LapSpliceAndTieEqns.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/StatementEqn.h"

// so = 4 + (14 − hx)/3, unclamped; the owner keeps it within 4 and 6 in.
class C18_7_5_3soEqnEqn_ACI14 final : public CACI14Equation<4030> {
public:
    C18_7_5_3soEqnEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(where 4in \xA7\xA3 s\xBBo \xA7\xA3 6in)"; }
    double Compute() override { return m_so = 4.0 + (14.0 - m_hx) / 3.0; }

private:
    CGuardedDouble m_so, m_hx;
};

// Ach = bc1·bc2, the confined core.
class C18_10_6_4fEqn_ACI14 final : public CACI14Equation<4036> {
public:
    C18_10_6_4fEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetCodeNote() const override;
    double Compute() override { return m_ach = m_bc2 * m_bc1; }

private:
    CGuardedDouble m_ach, m_bc1, m_bc2;
};

// Shows hx as given.
class CMaxSupportedLongitudinalBarSpacingEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4084>> {
public:
    CMaxSupportedLongitudinalBarSpacingEchoEqn_ACI14()
        : CEchoEqn({VAR_HX, "h\xBBx = ", BAR_SPACING, "(largest actual spacing between laterally supported longitudinal bars)"})
    {
    }
    CString GetDeveloperNote() const override { return "Only echoes a user input, as the seismic shear echo does."; }
};

// 18.7.5.2(a) to (c): detailing stated, always met.
class C18_7_5_2avia18_10_6_4eSBETransverseReinforcementTypeCheckEqn_ACI14 final
    : public CStatementEqn<CACI14Equation<4118>> {
public:
    C18_7_5_2avia18_10_6_4eSBETransverseReinforcementTypeCheckEqn_ACI14()
        : CStatementEqn("Transverse reinforcement is detailed as rectilinear hoops with crossties.")
    {
    }
    CString GetCodeNote() const override { return "The wording seems to rule out crossties alone."; }
};

class C18_7_5_2bvia18_10_6_4eSBETieBendEngagementCheckEqn_ACI14 final : public CStatementEqn<CACI14Equation<4119>> {
public:
    C18_7_5_2bvia18_10_6_4eSBETieBendEngagementCheckEqn_ACI14()
        : CStatementEqn("Bends of rectilinear hoops and crossties are detailed to engage peripheral longitudinal bars.")
    {
    }
};

class C18_7_5_2cvia18_10_6_4eSBEAlternatingCrosstieCheckEqn_ACI14 final : public CStatementEqn<CACI14Equation<4120>> {
public:
    C18_7_5_2cvia18_10_6_4eSBEAlternatingCrosstieCheckEqn_ACI14()
        : CStatementEqn("Consecutive crossties are detailed to alternate end to end.")
    {
    }
};

// 18.7.5.2(d): the tie rules of 25.7.2.
class C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14 final : public CACI14Equation<4121> {
public:
    C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_tieMinimum, m_db, m_tieDiameter;
    CSubEquation<C25_7_2_2TieSizeCheckEqn_ACI14> m_tieSize;
    CSubEquation<C25_7_2_3aLongitudinalBarSupportEqn_ACI14> m_cornerSupport;
    CSubEquation<C25_7_2_3bLongitudinalBarSupportEqn_ACI14> m_sixInchSupport;
};

// 18.7.5.2(e): hx not more than 14 in, and in a special boundary element (flag 1.0) not more
// than two thirds of its thickness either (18.10.6.4(e)).
class C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14 final : public CACI14Equation<4122> {
public:
    C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_maximum, m_hx, m_thickness, m_special;
};

// 18.7.5.2 as it applies to boundary elements: (a) to (e), each shown.
class C18_7_5_2SubsetForBoundaryElementsEqn_ACI14 final : public CACI14Equation<4117> {
public:
    C18_7_5_2SubsetForBoundaryElementsEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_tieMinimum, m_hxMaximum, m_db, m_tieDiameter, m_hx, m_thickness, m_special;
    CSubEquation<C18_7_5_2avia18_10_6_4eSBETransverseReinforcementTypeCheckEqn_ACI14> m_type;
    CSubEquation<C18_7_5_2bvia18_10_6_4eSBETieBendEngagementCheckEqn_ACI14> m_bends;
    CSubEquation<C18_7_5_2cvia18_10_6_4eSBEAlternatingCrosstieCheckEqn_ACI14> m_crossties;
    CSubEquation<C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14> m_ties;
    CSubEquation<C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14> m_hxCheck;
};

// The tie spacing of 18.7.5.3 with one third of the least boundary element dimension
// (18.10.6.4(e)); in ACI 318-19 mode also the limit of Table 18.10.6.5(b).
class C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14 final : public CACI14Equation<4123> {
public:
    C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_maximum, m_so, m_spacing, m_leastDimension, m_db, m_hx, m_fy;
    CSubEquation<CMaxSupportedLongitudinalBarSpacingEchoEqn_ACI14> m_hxEcho;
    CSubEquation<C18_7_5_3soEqnEqn_ACI14> m_soEqn;
};

// 18.10.6.4(e): the subset of 18.7.5.2 for a special boundary element.
class C18_10_6_4eSBETransverseReinforcementChecksEqn_ACI14 final : public CACI14Equation<4142> {
public:
    C18_10_6_4eSBETransverseReinforcementChecksEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_special, m_tieMinimum, m_hxMaximum, m_db, m_tieDiameter, m_hx, m_thickness;
    CSubEquation<C18_7_5_2SubsetForBoundaryElementsEqn_ACI14> m_subset;
};

// Ash provided against the greater of the two expressions of Table 18.10.6.4(f).
class C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14 final : public CACI14Equation<4143> {
public:
    C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_required, m_ach, m_provided, m_ag, m_fc, m_fyt, m_s, m_bc, m_bc1, m_bc2;
    CSubEquation<C18_10_6_4fEqn_ACI14> m_core;
};
