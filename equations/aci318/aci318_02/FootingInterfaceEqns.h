#pragma once
// The stem-footing interface by ACI 318-02 15.8: the bearing capacity of concrete and dowels, the
// force the dowels must carry (15.8.1.2), its share of their capacity, the dowels' development
// length by bar case (12.2, 12.5, 12.3) with its check, and the least steel across the
// interface (15.8.2.1).

#include "equations/aci318/AreaRatioSteelEqn.h"
#include "equations/aci318/FootingInterfaceKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/SumEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// φPnb = φPnc + φPns
class C15_8_1TotalBearingCapacityEqn_ACI02 final : public CSumEqn<CACI02Equation<72>> {
public:
    C15_8_1TotalBearingCapacityEqn_ACI02() : CSumEqn({VAR_PHI_PNB, VAR_PHI_PNC, VAR_PHI_PNS, kTotalBearingFormula, AXIAL_FORCE}) {}
};

// φPns = φb·As·fy
class C15_8_1_2RebarBearingCapacityEqn_ACI02 final : public CRebarBearingCapacityEqn<CACI02Equation<73>> {};

// Pus = Pub − φPnc
class C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI02 final
    : public CDowelForceFromCompressionEqn<CACI02Equation<74>> {};

// Pus = 0 where bearing carries the compression
class C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<197>> {
public:
    C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI02();
};

// The compression case: none where φPnc is at least Pub, else Pub − φPnc.
class C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI02 final
    : public CDowelForceInCompressionEqn<CACI02Equation<198>, C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI02,
                                         C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI02> {};

// Pus = Tu
class C15_8_1_2RequiredDowelCapacityTensionEqn_ACI02 final : public CDowelForceFromTensionEqn<CACI02Equation<75>> {
public:
    C15_8_1_2RequiredDowelCapacityTensionEqn_ACI02() : CDowelForceFromTensionEqn("P\xBBu\xBBs=T\xBBu = (%s) = %s") {}
};

// The compression case where Pub is above 0, else the tension case.
class C15_8_1_2RequiredDowelCapacityEqn_ACI02 final
    : public CRequiredDowelForceEqn<CACI02Equation<199>, C15_8_1_2RequiredDowelCapacityTensionEqn_ACI02,
                                    C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI02> {};

// ratio = Pus/φPns
class CDowelBearingRequiredRatioEqn_ACI02 final : public CDowelBearingRatioEqn<CACI02Equation<63>> {};

// The required lengths of the bar cases, scaled by the ratio (not below the case's least
// length) or not.
class C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI02 final : public CRatioedDowelLengthEqn<CACI02Equation<66>> {
public:
    C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI02() : CRatioedDowelLengthEqn(kStraightDowelLeast) {}
};

class C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI02 final : public CRatioedDowelLengthEqn<CACI02Equation<68>> {
public:
    C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI02() : CRatioedDowelLengthEqn(kHookedDowelLeast) {}
};

class C12_3RequiredDowelLdRatioedCompressionEqn_ACI02 final : public CRatioedDowelLengthEqn<CACI02Equation<64>> {
public:
    C12_3RequiredDowelLdRatioedCompressionEqn_ACI02() : CRatioedDowelLengthEqn(kCompressionDowelLeast) {}
};

class C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI02 final : public CUnratioedDowelLengthEqn<CACI02Equation<67>> {
public:
    C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI02() : CUnratioedDowelLengthEqn(kStraightDowelLeast) {}
};

class C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI02 final : public CUnratioedDowelLengthEqn<CACI02Equation<69>> {
public:
    C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI02() : CUnratioedDowelLengthEqn(kHookedDowelLeast) {}
};

class C12_3RequiredDowelLdUnratioedCompressionEqn_ACI02 final : public CUnratioedDowelLengthEqn<CACI02Equation<65>> {
public:
    C12_3RequiredDowelLdUnratioedCompressionEqn_ACI02() : CUnratioedDowelLengthEqn(kCompressionDowelLeast) {}
};

// The ratioed and the unratioed length of the bar case (0 straight, 1 hooked, 2 compression)
class CRequiredDowelLdRatioedEqn_ACI02 final
    : public CDowelLengthByCaseEqn<CACI02Equation<183>, C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI02,
                                   C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI02, C12_3RequiredDowelLdRatioedCompressionEqn_ACI02> {
public:
    CRequiredDowelLdRatioedEqn_ACI02() : CDowelLengthByCaseEqn(true) {}
};

class CRequiredDowelLdUnratioedEqn_ACI02 final
    : public CDowelLengthByCaseEqn<CACI02Equation<184>, C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI02,
                                   C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI02,
                                   C12_3RequiredDowelLdUnratioedCompressionEqn_ACI02> {
public:
    CRequiredDowelLdUnratioedEqn_ACI02() : CDowelLengthByCaseEqn(false) {}
};

// The required dowel length: the force, the ratio, then the ratioed length where the ratio is at
// most 1, else the full one.
class CRequiredDowelLdEqn_ACI02 final
    : public CRequiredDowelLengthEqn<CACI02Equation<185>, C15_8_1_2RequiredDowelCapacityEqn_ACI02,
                                     CDowelBearingRequiredRatioEqn_ACI02, CRequiredDowelLdRatioedEqn_ACI02,
                                     CRequiredDowelLdUnratioedEqn_ACI02> {};

// ld against the dowels' required length
class CDowelDevelopmentLengthCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<252>> {
public:
    CDowelDevelopmentLengthCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_LD, VAR_LD_REQ_DOWEL, IsFirstValueAtLeastSecond, DowelDevelopmentCheckText})
    {
    }
};

// As,min = 0.005·A1 across the interface
class C15_8_2_1MinimumSteelAcrossFootingInterfaceEqn_ACI02 final : public CAreaRatioSteelEqn<CACI02Equation<76>> {
public:
    C15_8_2_1MinimumSteelAcrossFootingInterfaceEqn_ACI02() : CAreaRatioSteelEqn({VAR_A1, 0.005, kInterfaceSteelFormula}) {}
};
