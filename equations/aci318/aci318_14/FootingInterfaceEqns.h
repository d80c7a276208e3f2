#pragma once
// The stem-footing interface (ACI 318-14 16.3): the bearing capacity of concrete and bars across
// it, the least steel across it and its check, and the force the dowels must carry (15.8.1.2 of
// earlier editions): the compression that bearing does not carry, or the tension.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/MinimumSteelEqns.h"
#include "equations/aci318/FootingInterfaceKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/ProductEqn.h"
#include "equations/common/SumEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// φPnb = φPnc + φPns
class C16_3_1_2TotalBearingCapacityEqn_ACI14 final : public CSumEqn<CACI14Equation<4026>> {
public:
    C16_3_1_2TotalBearingCapacityEqn_ACI14() : CSumEqn({VAR_PHI_PNB, VAR_PHI_PNC, VAR_PHI_PNS, kTotalBearingFormula, AXIAL_FORCE}) {}
    CString GetCodeNote() const override { return "Inferred from the wording of the provision, which states no expression."; }
};

// φPns = φb·As·fy
class C16_3_1_2RebarBearingCapacityEqn_ACI14 final : public CRebarBearingCapacityEqn<CACI14Equation<4027>> {
public:
    CString GetCodeNote() const override;
};

// φPnc = φb·Bn
class C16_3_3_4ConcreteAxialCapacityFromBearingEqn_ACI14 final : public CProductEqn<CACI14Equation<4028>> {
public:
    C16_3_3_4ConcreteAxialCapacityFromBearingEqn_ACI14()
        : CProductEqn({VAR_PHI_PNC, VAR_PHI_B, VAR_BN, "\xA7" "fP\xBBn\xBB" "c=\xA7" "f~b*B\xBBn = (%s)*(%s) = %s", kBareNumber,
                       AXIAL_FORCE, AXIAL_FORCE})
    {
    }
    CString GetCodeNote() const override
    {
        return "Bn of the 2014 edition takes the place of the former Pnc: it enters a capacity that includes the steel.";
    }
};

// As,min = 0.005·A1
class C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14 final : public CAreaRatioSteelEqn<CACI14Equation<4029>> {
public:
    C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14();
};

// As against As,min across the interface.
class C16_3_4_1MinSteelCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4116>> {
public:
    C16_3_4_1MinSteelCheckEqn_ACI14() : CTwoCellCheckEqn({VAR_AS, VAR_AS_MIN, IsFirstValueAtLeastSecond, InterfaceSteelCheckText}) {}
    CString GetDeveloperNote() const override
    {
        return "Could serve beyond this connection and move to a more central place if used elsewhere.";
    }
};

// Pus = Pub − φPnc, where bearing does not carry the compression
class C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI14 final
    : public CDowelForceFromCompressionEqn<CACI14Equation<4072>> {};

// Pus = Put
class C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14 final : public CDowelForceFromTensionEqn<CACI14Equation<4073>> {
public:
    C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14() : CDowelForceFromTensionEqn("P\xBBu\xBBs=P\xBBu\xBBt = (%s) = %s") {}
};

// Pus = 0 where bearing carries the compression
class C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4230>> {
public:
    C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI14()
        : CFixedValueEqn({VAR_PU_DOWEL, 0.0, "P\xBBu\xBBs = %s", "(concrete bearing is sufficient:  \xA7" "fP\xBBn\xBB" "c \xA7\xB3 P\xBBu\xBB" "b)"})
    {
    }
};

// The compression case: none where φPnc is at least Pub, else Pub − φPnc.
class C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI14 final
    : public CDowelForceInCompressionEqn<CACI14Equation<4231>, C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI14,
                                         C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI14> {};

// The compression case where Pub is above 0, else the tension case.
class C15_8_1_2RequiredDowelCapacityEqn_ACI14 final
    : public CRequiredDowelForceEqn<CACI14Equation<4232>, C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14,
                                    C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI14> {};
