#pragma once
// The development length the dowels need across the stem-footing interface: the required length of
// the bar case (0 straight in tension, 1 hooked in tension, 2 in compression), scaled by the share
// of their bearing capacity the dowels use where that share is at most 1, and the check.

#include "equations/aci318/ACI14EquationsBase.h"
#include "equations/aci318/aci14/FootingInterfaceEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// ratio = Pus/φPns
class CDowelBearingRequiredRatioEqn_ACI14 final : public CACI14Equation<4074> {
public:
    CDowelBearingRequiredRatioEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_ratio, m_pus, m_phiPns;
};

// The least length a bar case keeps after the ratio: a length, or a multiple of db where that is
// greater.
struct TDowelLeast {
    const char* qualifier;
    double length;
    double barDiameters; // 0 where no multiple of db applies
};

// ldreq,dow = ldreq·ratio, not less than the bar case's least length.
template <int Id>
class CRatioedDowelLengthEqn : public CACI14Equation<Id> {
public:
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return m_least.qualifier; }
    double Compute() override;

protected:
    explicit CRatioedDowelLengthEqn(const TDowelLeast& least);

private:
    const TDowelLeast m_least;
    CGuardedDouble m_length, m_ldReq, m_ratio, m_product, m_db;
};

// ldreq,dow = ldreq
template <int Id>
class CUnratioedDowelLengthEqn : public CACI14Equation<Id> {
public:
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return m_qualifier; }
    double Compute() override { return m_length = m_ldReq; }

protected:
    explicit CUnratioedDowelLengthEqn(const char* qualifier);

private:
    const char* const m_qualifier;
    CGuardedDouble m_length, m_ldReq;
};

class C12_3RequiredDowelLdRatioedCompressionEqn_ACI14 final : public CRatioedDowelLengthEqn<4075> {
public:
    C12_3RequiredDowelLdRatioedCompressionEqn_ACI14();
};

class C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14 final : public CUnratioedDowelLengthEqn<4076> {
public:
    C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14();
};

class C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14 final : public CRatioedDowelLengthEqn<4077> {
public:
    C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14();
};

class C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14 final : public CUnratioedDowelLengthEqn<4078> {
public:
    C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14();
};

class C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14 final : public CRatioedDowelLengthEqn<4079> {
public:
    C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14();
};

class C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14 final : public CUnratioedDowelLengthEqn<4080> {
public:
    C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14();
};

// The length of the bar case, worked out without being shown: cases 0, 1 and 2 only.
template <int Id, class TStraight, class THooked, class TCompression>
class CDowelLengthByCaseEqn : public CACI14Equation<Id> {
public:
    double Compute() override;

protected:
    // The ratioed lengths take the ratio and db (the least length of a hooked bar).
    explicit CDowelLengthByCaseEqn(bool ratioed);

private:
    CGuardedDouble m_length, m_case, m_ldReq, m_ratio, m_db;
    CSubEquation<TStraight> m_straight;
    CSubEquation<THooked> m_hooked;
    CSubEquation<TCompression> m_compression;
};

class CRequiredDowelLdRatioedEqn_ACI14 final
    : public CDowelLengthByCaseEqn<4233, C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14, C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14,
                                   C12_3RequiredDowelLdRatioedCompressionEqn_ACI14> {
public:
    CRequiredDowelLdRatioedEqn_ACI14() : CDowelLengthByCaseEqn(true) {}
};

class CRequiredDowelLdUnratioedEqn_ACI14 final
    : public CDowelLengthByCaseEqn<4234, C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14, C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14,
                                   C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14> {
public:
    CRequiredDowelLdUnratioedEqn_ACI14() : CDowelLengthByCaseEqn(false) {}
};

// The required dowel length: the force, the ratio, then the ratioed length where the ratio is at
// most 1, else the full one.
class CRequiredDowelLdEqn_ACI14 final : public CACI14Equation<4235> {
public:
    CRequiredDowelLdEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_ratio, m_length, m_pus, m_pub, m_put, m_phiPnc, m_phiPns, m_case, m_ldReq, m_db;
    CSubEquation<C15_8_1_2RequiredDowelCapacityEqn_ACI14> m_force;
    CSubEquation<CDowelBearingRequiredRatioEqn_ACI14> m_ratioEqn;
    CSubEquation<CRequiredDowelLdRatioedEqn_ACI14> m_ratioed;
    CSubEquation<CRequiredDowelLdUnratioedEqn_ACI14> m_unratioed;
};

// ld provided against ldreq,dow.
class CDowelDevelopmentLengthCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4236>> {
public:
    CDowelDevelopmentLengthCheckEqn_ACI14()
        : CTwoCellCheckEqn({VAR_LD, VAR_LD_REQ_DOWEL, IsFirstValueAtLeastSecond, DowelDevelopmentCheckText})
    {
    }
};
