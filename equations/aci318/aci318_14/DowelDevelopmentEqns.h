#pragma once
// The development length the dowels need across the stem-footing interface: the required length of
// the bar case (0 straight in tension, 1 hooked in tension, 2 in compression), scaled by the share
// of their bearing capacity the dowels use where that share is at most 1, and the check.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/FootingInterfaceEqns.h"
#include "equations/aci318/FootingInterfaceKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// ratio = Pus/φPns
class CDowelBearingRequiredRatioEqn_ACI14 final : public CDowelBearingRatioEqn<CACI14Equation<4074>> {};

// The required lengths of the bar cases, scaled by the ratio or not.
class C12_3RequiredDowelLdRatioedCompressionEqn_ACI14 final : public CRatioedDowelLengthEqn<CACI14Equation<4075>> {
public:
    C12_3RequiredDowelLdRatioedCompressionEqn_ACI14() : CRatioedDowelLengthEqn(kCompressionDowelLeast) {}
};

class C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14 final : public CUnratioedDowelLengthEqn<CACI14Equation<4076>> {
public:
    C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14() : CUnratioedDowelLengthEqn(kCompressionDowelLeast) {}
};

class C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14 final : public CRatioedDowelLengthEqn<CACI14Equation<4077>> {
public:
    C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14() : CRatioedDowelLengthEqn(kStraightDowelLeast) {}
};

class C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14 final : public CUnratioedDowelLengthEqn<CACI14Equation<4078>> {
public:
    C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14() : CUnratioedDowelLengthEqn(kStraightDowelLeast) {}
};

class C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14 final : public CRatioedDowelLengthEqn<CACI14Equation<4079>> {
public:
    C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14() : CRatioedDowelLengthEqn(kHookedDowelLeast) {}
};

class C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14 final : public CUnratioedDowelLengthEqn<CACI14Equation<4080>> {
public:
    C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14() : CUnratioedDowelLengthEqn(kHookedDowelLeast) {}
};

class CRequiredDowelLdRatioedEqn_ACI14 final
    : public CDowelLengthByCaseEqn<CACI14Equation<4233>, C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14,
                                   C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14, C12_3RequiredDowelLdRatioedCompressionEqn_ACI14> {
public:
    CRequiredDowelLdRatioedEqn_ACI14() : CDowelLengthByCaseEqn(true) {}
};

class CRequiredDowelLdUnratioedEqn_ACI14 final
    : public CDowelLengthByCaseEqn<CACI14Equation<4234>, C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14,
                                   C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14, C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14> {
public:
    CRequiredDowelLdUnratioedEqn_ACI14() : CDowelLengthByCaseEqn(false) {}
};

// The required dowel length: the force, the ratio, then the ratioed length where the ratio is at
// most 1, else the full one.
class CRequiredDowelLdEqn_ACI14 final
    : public CRequiredDowelLengthEqn<CACI14Equation<4235>, C15_8_1_2RequiredDowelCapacityEqn_ACI14,
                                     CDowelBearingRequiredRatioEqn_ACI14, CRequiredDowelLdRatioedEqn_ACI14,
                                     CRequiredDowelLdUnratioedEqn_ACI14> {};

// ld provided against ldreq,dow.
class CDowelDevelopmentLengthCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4236>> {
public:
    CDowelDevelopmentLengthCheckEqn_ACI14()
        : CTwoCellCheckEqn({VAR_LD, VAR_LD_REQ_DOWEL, IsFirstValueAtLeastSecond, DowelDevelopmentCheckText})
    {
    }
};
