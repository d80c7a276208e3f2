#pragma once
// The extent of special boundary elements (ACI 318-14 18.10.6.2(b), 18.10.6.4(a) to (d)):
// vertical and horizontal extent, width of the compression zone, flange and web.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/BoundaryElementNeedEqns.h"

// The larger of lw and Mu/(4·Vu), not more than hw; the value its owners read.
class C18_10_6_2bControllingVertExtentEqn_ACI14 final : public CACI14Equation<4136> {
public:
    C18_10_6_2bControllingVertExtentEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_lw, m_mu, m_vu, m_hw;
};

// The vertical extent provided against the least of 18.10.6.2(b).
class C18_10_6_2bMinVertExtentEqn_ACI14 final : public CACI14Equation<4137> {
public:
    C18_10_6_2bMinVertExtentEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_provided, m_lw, m_mu, m_vu, m_hw;
    CSubEquation<C18_10_6_2bControllingVertExtentEqn_ACI14> m_controlling;
};

// The horizontal extent provided against the larger of c − 0.1·lw and c/2 (18.10.6.4(a)).
class C18_10_6_4aMinHorzExtentEqn_ACI14 final : public CACI14Equation<4138> {
public:
    C18_10_6_4aMinHorzExtentEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_provided, m_c, m_lw;
};

// The width of the compression zone against hu/16, raised to 12 in where hw/lw ≥ 2.0 and
// c/lw ≥ 3/8 (18.10.6.4(b), (c)).
class C18_10_6_4bcComprZoneWidthEqn_ACI14 final : public CACI14Equation<4139> {
public:
    C18_10_6_4bcComprZoneWidthEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_provided, m_hu, m_c, m_lw, m_hw;
    CSubEquation<C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14> m_aspectRatio;
};

// The boundary element takes in the whole flange (18.10.6.4(d)): stated, always met.
class C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14 final : public CACI14Equation<4140> {
public:
    C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_included, m_webExtension, m_flangeWidth;
};

// The extension into the web, at least 12 in (18.10.6.4(d)).
class C18_10_6_4dSBEWebExtensionCheckEqn_ACI14 final : public CACI14Equation<4141> {
public:
    C18_10_6_4dSBEWebExtensionCheckEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_webExtension;
};
