#pragma once
// The stem-footing interface as every ACI 318 edition treats it, as kinds over an edition's
// equation base: the bearing capacity of the bars, the force the dowels must carry (the
// compression bearing leaves, or the tension), its share of the bars' capacity, and the dowels'
// development length by bar case (0 straight in tension, 1 hooked in tension, 2 in
// compression), scaled by that share where it is at most 1 but never below the case's least
// length.

#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"
#include "framework/util/Numbers.h"

#include <cmath>
#include <limits>

// √(A2/A1), the supporting area under its identifier; not limited here (the choice of the
// bearing strength applies the limit 2).
template <class TBase>
class CBearingMultiplierEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("multiplier=\xA5{A\xBB" "2/A\xBB" "1} = \xA5{(%s)/(%s)} = %s",
                           {this->Q(m_a2, ERole::AREA), this->Q(m_a1, ERole::AREA), this->F4(m_multiplier)});
    }
    CString GetQualifier() const override { return "(can't exceed 2)"; }
    double Compute() override { return m_multiplier = std::sqrt(m_a2 / m_a1); }

protected:
    explicit CBearingMultiplierEqn(int a2Id)
    {
        this->DeclareCells({
            {m_multiplier, VAR_BEARING_MULTIPLIER, CELL_PUBLISHED},
            {m_a2, a2Id, CELL_REQUIRED_INPUT},
            {m_a1, VAR_A1, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_multiplier, m_a2, m_a1;
};

// The line of φPnb = φPnc + φPns (CSumEqn).
inline constexpr const char kTotalBearingFormula[] =
    "\xA7" "fP\xBBn\xBB" "b=\xA7" "fP\xBBn\xBB" "c+\xA7" "fP\xBBn\xBBs = (%s)+(%s) = %s";

// φPns = φb·As·fy
template <class TBase>
class CRebarBearingCapacityEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "fP\xBBn\xBBs=\xA7" "f~b*A\xBBs*f\xBBy = (%s)*(%s)*(%s) = %s",
                           {this->F4(m_phi), this->Q(m_as, ERole::BAR_AREA), this->Q(m_fy, ERole::STRESS),
                            this->Q(m_phiPns, ERole::AXIAL_FORCE)});
    }
    double Compute() override { return m_phiPns = m_phi * m_as * m_fy; }

protected:
    CRebarBearingCapacityEqn()
    {
        this->DeclareCells({
            {m_phiPns, VAR_PHI_PNS, CELL_PUBLISHED},
            {m_phi, VAR_PHI_B, CELL_REQUIRED_INPUT},
            {m_as, VAR_AS, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_phiPns, m_phi, m_as, m_fy;
};

// Pus = Pub − φPnc, where bearing does not carry the compression
template <class TBase>
class CDowelForceFromCompressionEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("P\xBBu\xBBs=P\xBBu\xBB" "b-\xA7" "fP\xBBn\xBB" "c = (%s)-(%s) = %s",
                           {this->Q(m_pub, ERole::AXIAL_FORCE), this->Q(m_phiPnc, ERole::AXIAL_FORCE),
                            this->Q(m_pus, ERole::AXIAL_FORCE)});
    }
    double Compute() override { return m_pus = m_pub - m_phiPnc; }

protected:
    CDowelForceFromCompressionEqn()
    {
        this->DeclareCells({
            {m_pus, VAR_PU_DOWEL, CELL_PUBLISHED},
            {m_pub, VAR_PUB, CELL_REQUIRED_INPUT},
            {m_phiPnc, VAR_PHI_PNC, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_pus, m_pub, m_phiPnc;
};

// Pus = the tension at the interface
template <class TBase>
class CDowelForceFromTensionEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_formula, {this->Q(m_tension, ERole::AXIAL_FORCE), this->Q(m_pus, ERole::AXIAL_FORCE)});
    }
    double Compute() override { return m_pus = m_tension; }

protected:
    // The line names the tension as the edition does: the tension, then Pus.
    explicit CDowelForceFromTensionEqn(const char* formula) : m_formula(formula)
    {
        this->DeclareCells({
            {m_pus, VAR_PU_DOWEL, CELL_PUBLISHED},
            {m_tension, VAR_PUT, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_formula;
    CGuardedDouble m_pus, m_tension;
};

// The compression case: none (TLimited) where φPnc is at least Pub, else Pub − φPnc
// (TCalculated).
template <class TBase, class TLimited, class TCalculated>
class CDowelForceInCompressionEqn : public TBase {
public:
    double Compute() override
    {
        if (IsThirdValueAtLeastSecond(*this))
            return this->ShowChosen(m_limited, m_pus);
        return this->ShowChosen(m_calculated, m_pus);
    }

protected:
    CDowelForceInCompressionEqn()
    {
        this->DeclareCells({
            {m_pus, VAR_PU_DOWEL, CELL_BOUND | CELL_PUBLISHED},
            {m_pub, VAR_PUB, CELL_REQUIRED_INPUT},
            {m_phiPnc, VAR_PHI_PNC, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_pus, m_pub, m_phiPnc;
    CSubEquation<TLimited> m_limited;
    CSubEquation<TCalculated> m_calculated;
};

// The force the dowels must carry: the compression case (TCompression) where Pub is above 0
// (or not a number), else the tension case (TTension).
template <class TBase, class TTension, class TCompression>
class CRequiredDowelForceEqn : public TBase {
public:
    double Compute() override
    {
        if (!(m_pub <= 0.0))
            return this->ShowChosen(m_compressionEqn, m_pus);
        return this->ShowChosen(m_tensionEqn, m_pus);
    }

protected:
    CRequiredDowelForceEqn()
    {
        this->DeclareCells({
            {m_pus, VAR_PU_DOWEL, CELL_BOUND | CELL_PUBLISHED},
            {m_pub, VAR_PUB, CELL_REQUIRED_INPUT},
            {m_tension, VAR_PUT, CELL_INPUT},
            {m_phiPnc, VAR_PHI_PNC, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_pus, m_pub, m_tension, m_phiPnc;
    CSubEquation<TTension> m_tensionEqn;
    CSubEquation<TCompression> m_compressionEqn;
};

// ratio = Pus/φPns; a ratio that is not finite (no bearing capacity of the bars) is not
// calculable.
template <class TBase>
class CDowelBearingRatioEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("ratio=P\xBBu\xBBs/\xA7" "fP\xBBn\xBBs = (%s)/(%s) = %s",
                           {this->Q(m_pus, ERole::AXIAL_FORCE), this->Q(m_phiPns, ERole::AXIAL_FORCE), this->F4(m_ratio)});
    }
    double Compute() override
    {
        m_ratio = m_pus / m_phiPns;
        return std::isfinite(m_ratio) ? static_cast<double>(m_ratio) : std::numeric_limits<double>::quiet_NaN();
    }

protected:
    CDowelBearingRatioEqn()
    {
        this->DeclareCells({
            {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_PUBLISHED},
            {m_pus, VAR_PU_DOWEL, CELL_REQUIRED_INPUT},
            {m_phiPns, VAR_PHI_PNS, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_ratio, m_pus, m_phiPns;
};

// The least length a bar case keeps after the ratio: a length, or a multiple of db where that
// is greater, and the qualifier that states it.
struct TDowelLeast {
    const char* qualifier;
    double length;
    double barDiameters; // 0 where no multiple of db applies
};

// A straight bar in tension at least 12 in, a hooked one 8·db and 6 in, a bar in compression 8 in.
inline constexpr TDowelLeast kStraightDowelLeast = {"\xA7\xB3 12 in", 12.0, 0.0};
inline constexpr TDowelLeast kHookedDowelLeast = {"\xA7\xB3 6 in", 6.0, 8.0};
inline constexpr TDowelLeast kCompressionDowelLeast = {"\xA7\xB3 8 in", 8.0, 0.0};

// ldreq,dow = ldreq·ratio, not less than the bar case's least length.
template <class TBase>
class CRatioedDowelLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw=l\xBB" "d\xBBr\xBB" "e\xBBq*ratio = (%s)*(%s) = %s",
                           {this->Q(m_ldReq, ERole::BAR_LENGTH), this->F4(m_ratio), this->Q(m_product, ERole::BAR_LENGTH)});
    }
    CString GetQualifier() const override { return m_least.qualifier; }
    double Compute() override
    {
        m_product = m_ldReq * m_ratio;
        const double ofBars = m_least.barDiameters * m_db;
        const double least = ofBars > m_least.length ? ofBars : m_least.length;
        if (m_product < least) {
            m_length = least;
            this->AddNote(FormatString(
                "%s     (least length controls)",
                ("l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw = " + this->Q(m_length, ERole::BAR_LENGTH)).GetString()));
        } else {
            m_length = m_product;
        }
        return m_length;
    }

protected:
    explicit CRatioedDowelLengthEqn(const TDowelLeast& least) : m_least(least)
    {
        this->DeclareCells({
            {m_length, VAR_LD_REQ_DOWEL, CELL_PUBLISHED},
            {m_ldReq, VAR_LD_REQ, CELL_REQUIRED_INPUT},
            {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_REQUIRED_INPUT},
            {m_product},
            {m_db, VAR_DB, least.barDiameters > 0.0 ? CELL_REQUIRED_INPUT : CELL_LOCAL},
        });
    }

private:
    const TDowelLeast m_least;
    CGuardedDouble m_length, m_ldReq, m_ratio, m_product, m_db;
};

// ldreq,dow = ldreq
template <class TBase>
class CUnratioedDowelLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw=l\xBB" "d\xBBr\xBB" "e\xBBq = (%s) = %s",
                           {this->Q(m_ldReq, ERole::BAR_LENGTH), this->Q(m_length, ERole::BAR_LENGTH)});
    }
    CString GetQualifier() const override { return m_qualifier; }
    double Compute() override { return m_length = m_ldReq; }

protected:
    explicit CUnratioedDowelLengthEqn(const TDowelLeast& least) : m_qualifier(least.qualifier)
    {
        this->DeclareCells({
            {m_length, VAR_LD_REQ_DOWEL, CELL_PUBLISHED},
            {m_ldReq, VAR_LD_REQ, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_qualifier;
    CGuardedDouble m_length, m_ldReq;
};

// The length of the bar case, worked out without being shown: cases 0, 1 and 2 only; any
// other case works out no length (the cell stays 0 and the equation is not calculable).
template <class TBase, class TStraight, class THooked, class TCompression>
class CDowelLengthByCaseEqn : public TBase {
public:
    double Compute() override
    {
        CEquation* chosen = nullptr;
        if (m_case == 0.0)
            chosen = m_straight;
        else if (m_case == 1.0)
            chosen = m_hooked;
        else if (m_case == 2.0)
            chosen = m_compression;
        if (chosen != nullptr) {
            this->CalculateSubEquation(chosen, false);
            this->TakeValue(m_length, *chosen);
        }
        return m_length;
    }

protected:
    // The ratioed lengths take the ratio and db (the least length of a hooked bar).
    explicit CDowelLengthByCaseEqn(bool ratioed)
    {
        static constexpr double kDowelCases[] = {0.0, 1.0, 2.0};
        this->DeclareCells({
            {m_length, VAR_LD_REQ_DOWEL, CELL_BOUND | CELL_PUBLISHED},
            {m_case, VAR_DOWEL_CASE, CELL_REQUIRED_INPUT, kDowelCases},
            {m_ldReq, VAR_LD_REQ, CELL_INPUT},
        });
        if (ratioed) {
            this->DeclareCells({
                {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_INPUT},
                {m_db, VAR_DB, CELL_INPUT},
            });
        }
    }

private:
    CGuardedDouble m_length, m_case, m_ldReq, m_ratio, m_db;
    CSubEquation<TStraight> m_straight;
    CSubEquation<THooked> m_hooked;
    CSubEquation<TCompression> m_compression;
};

// The required dowel length: the force (TForce), the ratio (TRatio), then the ratioed length
// (TRatioed) where the ratio is at most 1 (exactly 1 too), else the full one (TUnratioed);
// publishes the ratio and the length after the chain.
template <class TBase, class TForce, class TRatio, class TRatioed, class TUnratioed>
class CRequiredDowelLengthEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_force, m_ratioEqn});
        if (m_ratio <= 1.0)
            this->CalculateSubEquation(m_ratioed, true);
        else
            this->CalculateSubEquation(m_unratioed, true);
        return m_length;
    }

protected:
    CRequiredDowelLengthEqn()
    {
        this->DeclareCells({
            {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_BOUND | CELL_PUBLISHED},
            {m_length, VAR_LD_REQ_DOWEL, CELL_BOUND | CELL_PUBLISHED},
            {m_pus, VAR_PU_DOWEL, CELL_BOUND},
            {m_pub, VAR_PUB, CELL_INPUT},
            {m_tension, VAR_PUT, CELL_INPUT},
            {m_phiPnc, VAR_PHI_PNC, CELL_INPUT},
            {m_phiPns, VAR_PHI_PNS, CELL_INPUT},
            {m_case, VAR_DOWEL_CASE, CELL_INPUT},
            {m_ldReq, VAR_LD_REQ, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_ratio, m_length, m_pus, m_pub, m_tension, m_phiPnc, m_phiPns, m_case, m_ldReq, m_db;
    CSubEquation<TForce> m_force;
    CSubEquation<TRatio> m_ratioEqn;
    CSubEquation<TRatioed> m_ratioed;
    CSubEquation<TUnratioed> m_unratioed;
};
