#pragma once
// Special boundary elements of walls designed for earthquake loads (ACI 318-02 21.7.6): whether
// they are needed (c against c_limit of eqn 21-8), their height, their horizontal length and
// extensions, and their transverse reinforcement (Ash, sx, the tie spacing, hx, the kind of
// reinforcement and the cover).

#include "equations/aci318/WallShearKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/CoverAndTieEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/StatementEqn.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

// Shows the neutral-axis depth the checks use.
class C21_7_6_2EchocEqn_ACI02 final : public CEchoEqn<CACI02Equation<207>> {
public:
    C21_7_6_2EchocEqn_ACI02() : CEchoEqn({VAR_C_NA, "c~N~A = ", DEPTH, "(max value from all seismic combinations)"}) {}
};

// c_limit = lw/(600·(δu/hw)), eqn 21-8
class C21_7_6_2Eqn21_8RegularEqn_ACI02 final : public CACI02Equation<80> {
public:
    C21_7_6_2Eqn21_8RegularEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_cLimit = m_lw / (m_deltaU / m_hw * 600.0); }

private:
    CGuardedDouble m_cLimit, m_lw, m_deltaU, m_hw;
};

// c_limit = lw/(600·0.007), δu/hw at its floor
class C21_7_6_2Eqn21_8LimitedEqn_ACI02 final : public CACI02Equation<81> {
public:
    C21_7_6_2Eqn21_8LimitedEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(\xA7" "d\xBBu/h\xBBw limited to 0.007)"; }
    double Compute() override { return m_cLimit = m_lw / 4.2; }

private:
    CGuardedDouble m_cLimit, m_lw;
};

// c_limit by the regular form, or the limited one where δu/hw is below 0.007.
class C21_7_6_2climitEqn_ACI02 final : public CACI02Equation<208> {
public:
    C21_7_6_2climitEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_cLimit, m_hw, m_deltaU, m_lw;
    CSubEquation<C21_7_6_2Eqn21_8LimitedEqn_ACI02> m_limited;
    CSubEquation<C21_7_6_2Eqn21_8RegularEqn_ACI02> m_regular;
};

// c ≥ c_limit: special boundary elements are required and must be provided (298 not 0).
class C21_7_6_2SBECheckEqn_ACI02 final : public CSBENeedCheckEqn<CACI02Equation<209>> {
public:
    C21_7_6_2SBECheckEqn_ACI02() : CSBENeedCheckEqn({}) {}
};

// 21.7.6.2: c, c_limit and their comparison.
class C21_7_6_2NeedforSBEsEqn_ACI02 final : public CACI02Equation<210> {
public:
    C21_7_6_2NeedforSBEsEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_cLimit, m_required, m_c, m_hw, m_deltaU, m_lw, m_provided;
    CSubEquation<C21_7_6_2EchocEqn_ACI02> m_echo;
    CSubEquation<C21_7_6_2climitEqn_ACI02> m_limit;
    CSubEquation<C21_7_6_2SBECheckEqn_ACI02> m_check;
};

// hBE,min = the larger of lw and Mu/(4·Vu), not more than hw (21.7.6.2(b))
class C21_7_6_2bMinSBEHeightEqn_ACI02 final : public CACI02Equation<211> {
public:
    C21_7_6_2bMinSBEHeightEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_hMin, m_momentOverShear, m_lw, m_hw;
};

// hBE against hBE,min
class C21_7_6_2bSBEHeightCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<212>> {
public:
    C21_7_6_2bSBEHeightCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_H_BE, VAR_H_BE_MIN, IsFirstValueAtLeastSecond, BoundaryHeightCheckText})
    {
    }
};

// lBE,min = the larger of c − 0.1·lw and c/2 (21.7.6.4(a))
class C21_7_6_4aMinSBELengthEqn_ACI02 final : public CACI02Equation<213> {
public:
    C21_7_6_4aMinSBELengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_lMin, m_c, m_lw;
};

// lBE against lBE,min, with a warning where it falls short.
class C21_7_6_4aSBELengthCheckEqn_ACI02 final : public CACI02Equation<214> {
public:
    C21_7_6_4aSBELengthCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_length, m_lMin;
};

// Shows the boundary element's width along the flange.
class CSBEFlangeExtensionEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<215>> {
public:
    CSBEFlangeExtensionEchoEqn_ACI02()
        : CEchoEqn({VAR_FLANGE_EXTENSION, "b\xBB" "B\xBB" "E = ", MEMBER_LENGTH, "(width of boundary element parallel to flange)"})
    {
    }
};

// Shows the boundary element's extension into the web.
class CSBEWebExtensionEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<216>> {
public:
    CSBEWebExtensionEchoEqn_ACI02()
        : CEchoEqn({VAR_WEB_EXTENSION, "dx\xBBw\xBB" "e\xBB" "b = ", DEPTH, "(distance boundary element extends into web)"})
    {
    }
};

// bBE at least the effective flange width (21.7.6.4(b))
class C21_7_6_4bSBEFlangeExtensionCheckEqn_ACI02 final : public CACI02Equation<218> {
public:
    C21_7_6_4bSBEFlangeExtensionCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_width, m_effectiveWidth;
};

// The extension into the web, at least 12 in (21.7.6.4(b))
class C21_7_6_4bSBEWebExtensionCheckEqn_ACI02 final : public CACI02Equation<219> {
public:
    C21_7_6_4bSBEWebExtensionCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_extension;
};

// Ash = 0.09·s·hc·f'c/fyh (21.7.6.4(c), eqn 21-4)
class C21_7_6_4cSBEMinHoopSteelXSectionAreaEqn_ACI02 final : public CACI02Equation<83> {
public:
    C21_7_6_4cSBEMinHoopSteelXSectionAreaEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_ash = 0.09 * m_s * m_hc * m_fc / m_fyh; }

private:
    CGuardedDouble m_ash, m_s, m_hc, m_fc, m_fyh;
};

// Ash provided against Ash
class C21_7_6_4cSBEMinHoopSteelAreaCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<220>> {
public:
    C21_7_6_4cSBEMinHoopSteelAreaCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_ASH_PROVIDED, VAR_ASH_REQUIRED, IsFirstValueAtLeastSecond, HoopAreaCheckText})
    {
    }
};

// sx = 4 + (14 − hx)/3, kept within 4 and 6 in (21.4.4.2)
class C21_7_6_4cSBEsxEqn_ACI02 final : public CACI02Equation<84> {
public:
    C21_7_6_4cSBEsxEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(where 4in \xA7\xA3 s\xBBx \xA7\xA3 6in)"; }
    double Compute() override;

private:
    CGuardedDouble m_sx, m_hx;
};

// The tie spacing: the least of a quarter of the least dimension, 6·db and sx (21.4.4.2)
class C21_7_6_4cSBEMaxTieSpacingEqn_ACI02 final : public CACI02Equation<223> {
public:
    C21_7_6_4cSBEMaxTieSpacingEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_leastDimension, m_db, m_sx;
};

// stie against stie,max
class C21_7_6_4cSBEMaxTieSpacingCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<224>> {
public:
    C21_7_6_4cSBEMaxTieSpacingCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_S_TIE, VAR_S_TIE_MAX, IsFirstValueAtMostSecond, MaxTieSpacingCheckText})
    {
    }
};

// hx not more than 14 in (21.4.4.3)
class C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02 final : public CACI02Equation<225> {
public:
    C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_hx;
};

// Hoops and crossties (21.4.4.1(c)): stated, always met.
class C21_4_4_1cSBETransverseReinforcementTypeCheckEqn_ACI02 final : public CStatementEqn<CACI02Equation<221>> {
public:
    C21_4_4_1cSBETransverseReinforcementTypeCheckEqn_ACI02()
        : CStatementEqn("Transverse reinforcement provided, consists of hoops and crossties")
    {
    }
};

// The cover outside the transverse reinforcement, at most 4 in (21.4.4.1(e))
class C21_4_4_1eSBEExcessCoverCheckEqn_ACI02 final : public CACI02Equation<222> {
public:
    C21_4_4_1eSBEExcessCoverCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_cover;
};
