#pragma once
// The dowels across a column-to-footing interface by CSA A23.3-94 15.8: the force they must carry
// (what the concrete's bearing leaves in compression, the tension otherwise), the bearing and
// tensile resistances of the bars, the share of their resistance they use, the least steel
// across the interface (15.8.2.2) and the length over which they must be developed.

#include "equations/aci318/AreaRatioSteelEqn.h"
#include "equations/aci318/FootingInterfaceKinds.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/LabelledCheckEqn.h"
#include "equations/common/ProductEqn.h"
#include "equations/common/QuotientEqn.h"
#include "equations/common/TwoOperandEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "framework/equations/SubEquation.h"

inline double SubtractOperands(double first, double second)
{
    return first - second;
}

// Bfs = Bf − Bc
class CRequiredDowelCapacityCompressionCalculatedEqn_CSA94 final
    : public CTwoOperandEqn<CCSA94Equation<5046>, SubtractOperands> {
public:
    CRequiredDowelCapacityCompressionCalculatedEqn_CSA94()
        : CTwoOperandEqn({VAR_PU_DOWEL, VAR_PUB, VAR_PHI_PNC, "B\xBB" "f\xBBs=B\xBB" "f-B\xBB" "c = (%s)-(%s) = %s",
                          AXIAL_FORCE, AXIAL_FORCE, AXIAL_FORCE})
    {
    }
};

// Bfs = 0 where the concrete's bearing suffices
class CRequiredDowelCapacityCompressionLimitedEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5110>> {
public:
    CRequiredDowelCapacityCompressionLimitedEqn_CSA94()
        : CFixedValueEqn({VAR_PU_DOWEL, 0.0, "B\xBB" "f\xBBs = %s", "(concrete bearing is sufficient:  B\xBB" "c \xA7\xB3 B\xBB" "f)"})
    {
    }
};

// Bfs = Tf
class CRequiredDowelCapacityTensionEqn_CSA94 final : public CDowelForceFromTensionEqn<CCSA94Equation<5047>> {
public:
    CRequiredDowelCapacityTensionEqn_CSA94() : CDowelForceFromTensionEqn("B\xBB" "f\xBBs=T\xBB" "f = (%s) = %s") {}
};

// Bfs in compression: Bf − Bc where Bf exceeds Bc, else 0; shown.
class CRequiredDowelCapacityCompressionEqn_CSA94 final : public CCSA94Equation<5109> {
public:
    CRequiredDowelCapacityCompressionEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_bfs, m_bf, m_bc;
    CSubEquation<CRequiredDowelCapacityCompressionCalculatedEqn_CSA94> m_calculated;
    CSubEquation<CRequiredDowelCapacityCompressionLimitedEqn_CSA94> m_limited;
};

// Bfs: in compression where Bf is above 0, else the tension; shown.
class CRequiredDowelCapacityEqn_CSA94 final : public CCSA94Equation<5108> {
public:
    CRequiredDowelCapacityEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_bfs, m_bf, m_bc, m_tf;
    CSubEquation<CRequiredDowelCapacityCompressionEqn_CSA94> m_compression;
    CSubEquation<CRequiredDowelCapacityTensionEqn_CSA94> m_tension;
};

// φs·As·fy of the dowel bars, in bearing or in tension
template <int Id>
class CRebarCapacityEqn_CSA94 : public CCSA94Equation<Id> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_capacity = m_phiS * m_as * m_fy; }

protected:
    CRebarCapacityEqn_CSA94(int resultId, const char* formula);

private:
    const char* const m_formula; // As, φs, fy, the capacity
    CGuardedDouble m_capacity, m_as, m_phiS, m_fy;
};

class CRebarBearingCapacityEqn_CSA94 final : public CRebarCapacityEqn_CSA94<5057> {
public:
    CRebarBearingCapacityEqn_CSA94();
};

class CRebarTensileCapacityEqn_CSA94 final : public CRebarCapacityEqn_CSA94<5019> {
public:
    CRebarTensileCapacityEqn_CSA94();
};

// ratio = Bfs/Bs
class CDowelBearingRequiredRatioEqn_CSA94 final : public CQuotientEqn<CCSA94Equation<5045>> {
public:
    CDowelBearingRequiredRatioEqn_CSA94()
        : CQuotientEqn({VAR_DOWEL_BEARING_RATIO, VAR_PU_DOWEL, VAR_PHI_PNS, "ratio=B\xBB" "f\xBBs/B\xBBs = (%s)/(%s) = %s",
                        AXIAL_FORCE, AXIAL_FORCE, kBareNumber})
    {
    }
};

// As,min = 0.005·A1
class C15_8_2_2MinimumSteelAcrossFootingInterfaceEqn_CSA94 final : public CAreaRatioSteelEqn<CCSA94Equation<5056>> {
public:
    C15_8_2_2MinimumSteelAcrossFootingInterfaceEqn_CSA94() : CAreaRatioSteelEqn({VAR_A1, 0.005, kInterfaceSteelFormula}) {}
};

// The least lengths of the dowel's kinds, which the clauses' qualifiers name; no length is raised
// to them here.
inline constexpr TDowelLeast kStraightDowelLeastCSA94 = {"\xA7\xB3 300 mm", MillimetresInInches(300.0), 0.0};
inline constexpr TDowelLeast kHookedDowelLeastCSA94 = {"\xA7\xB3 150 mm", MillimetresInInches(150.0), 0.0};
inline constexpr TDowelLeast kCompressionDowelLeastCSA94 = {"\xA7\xB3 200 mm", MillimetresInInches(200.0), 0.0};

// ld,req,dow = ld,req·ratio by the clause of the dowel's kind
template <int Id>
class CRatioedDowelLdEqn_CSA94 : public CProductEqn<CCSA94Equation<Id>> {
public:
    CString GetQualifier() const override { return m_qualifier; }

protected:
    explicit CRatioedDowelLdEqn_CSA94(const char* qualifier);

private:
    const char* const m_qualifier;
};

class C12_2RequiredDowelLdRatioedTensionStraightEqn_CSA94 final : public CRatioedDowelLdEqn_CSA94<5031> {
public:
    C12_2RequiredDowelLdRatioedTensionStraightEqn_CSA94() : CRatioedDowelLdEqn_CSA94(kStraightDowelLeastCSA94.qualifier) {}
};

class C12_5RequiredDowelLdRatioedTensionHookedEqn_CSA94 final : public CRatioedDowelLdEqn_CSA94<5041> {
public:
    C12_5RequiredDowelLdRatioedTensionHookedEqn_CSA94() : CRatioedDowelLdEqn_CSA94(kHookedDowelLeastCSA94.qualifier) {}
};

class C12_3RequiredDowelLdRatioedCompressionEqn_CSA94 final : public CRatioedDowelLdEqn_CSA94<5039> {
public:
    C12_3RequiredDowelLdRatioedCompressionEqn_CSA94() : CRatioedDowelLdEqn_CSA94(kCompressionDowelLeastCSA94.qualifier) {}
};

// ld,req,dow = ld,req by the clause of the dowel's kind
class C12_2RequiredDowelLdUnratioedTensionStraightEqn_CSA94 final : public CUnratioedDowelLengthEqn<CCSA94Equation<5032>> {
public:
    C12_2RequiredDowelLdUnratioedTensionStraightEqn_CSA94() : CUnratioedDowelLengthEqn(kStraightDowelLeastCSA94) {}
};

class C12_5RequiredDowelLdUnratioedTensionHookedEqn_CSA94 final : public CUnratioedDowelLengthEqn<CCSA94Equation<5042>> {
public:
    C12_5RequiredDowelLdUnratioedTensionHookedEqn_CSA94() : CUnratioedDowelLengthEqn(kHookedDowelLeastCSA94) {}
};

class C12_3RequiredDowelLdUnratioedCompressionEqn_CSA94 final : public CUnratioedDowelLengthEqn<CCSA94Equation<5040>> {
public:
    C12_3RequiredDowelLdUnratioedCompressionEqn_CSA94() : CUnratioedDowelLengthEqn(kCompressionDowelLeastCSA94) {}
};

// ld,req,dow by the dowel's kind (306: 0 straight in tension, 1 hooked in tension, 2 in
// compression) from its three clause classes, worked without showing them.
class CRequiredDowelLdRatioedEqn_CSA94 final
    : public CDowelLengthByCaseEqn<CCSA94Equation<5112>, C12_2RequiredDowelLdRatioedTensionStraightEqn_CSA94,
                                   C12_5RequiredDowelLdRatioedTensionHookedEqn_CSA94,
                                   C12_3RequiredDowelLdRatioedCompressionEqn_CSA94> {
public:
    CRequiredDowelLdRatioedEqn_CSA94() : CDowelLengthByCaseEqn(true) {}
};

class CRequiredDowelLdUnratioedEqn_CSA94 final
    : public CDowelLengthByCaseEqn<CCSA94Equation<5113>, C12_2RequiredDowelLdUnratioedTensionStraightEqn_CSA94,
                                   C12_5RequiredDowelLdUnratioedTensionHookedEqn_CSA94,
                                   C12_3RequiredDowelLdUnratioedCompressionEqn_CSA94> {
public:
    CRequiredDowelLdUnratioedEqn_CSA94() : CDowelLengthByCaseEqn(false) {}
};

// ld,req,dow: reduced by the ratio where it is at most 1, else ld,req itself; shown.
class CRequiredDowelLdEqn_CSA94 final : public CCSA94Equation<5111> {
public:
    CRequiredDowelLdEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_length, m_ratio, m_kind, m_ldReq;
    CSubEquation<CRequiredDowelLdUnratioedEqn_CSA94> m_unratioed;
    CSubEquation<CRequiredDowelLdRatioedEqn_CSA94> m_ratioed;
};

// ld of the dowel against ld,req,dow, both given
class CDowelDevelopmentLengthCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5131>> {
public:
    CDowelDevelopmentLengthCheckEqn_CSA94()
        : CLabelledCheckEqn({VAR_LD, "l\xBB" "d = ", VAR_LD_REQ_DOWEL,
                             "l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw = ", BAR_LENGTH})
    {
    }
};
