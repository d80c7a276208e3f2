#pragma once
// The development-length equations every ACI 318 edition shares in logic and line, as kinds over
// an edition's equation base: the multiples of db, the coating factor of a coated bar judged by
// cover and by spacing, of a straight bar and of a hooked bar by the coating flag, the bar size
// factor, the casting-position factor, the spacing-or-cover dimension cb, the
// modifiers of the straight length (the excess-reinforcement ratio and the 12 in minimum), the
// excess-reinforcement ratio and the class that switches its reduction off.
//     class C12_2_4ThreedbEqn_ACI02 final : public CMultipleOfDbEqn<CACI02Equation<58>> { ... };

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"
#include "framework/util/Numbers.h"

// The reasons the fixed coating and size factors give, and the lines of ψe and ψs.
inline constexpr const char kUncoatedBarQualifier[] = "(bar not epoxy coated)";
inline constexpr const char kCoatedIsolatedBarQualifier[] = "(bar is epoxy coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)";
inline constexpr const char kCoatedCrowdedBarQualifier[] = "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)";
inline constexpr const char kLargeBarsQualifier[] = "(bars are #7 or larger)";
inline constexpr const char kSmallBarsQualifier[] = "(bars are #6 or smaller)";
inline constexpr const char kPsiEFormula[] = "\xA7y\xBB" "e = %s";
inline constexpr const char kPsiSFormula[] = "\xA7y\xBBs = %s";

// A multiple of the bar diameter: 3·db, 6·db.
template <class TBase>
class CMultipleOfDbEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_formula, {this->Q(m_db, ERole::BAR_DIAMETER), this->Q(m_multiple, ERole::BAR_DIAMETER)});
    }
    double Compute() override { return m_multiple = m_factor * m_db; }

protected:
    CMultipleOfDbEqn(int resultId, double factor, const char* formula) : m_factor(factor), m_formula(formula)
    {
        this->DeclareCells({
            {m_multiple, resultId, CELL_PUBLISHED},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        });
    }

private:
    const double m_factor;
    const char* const m_formula; // db, the multiple
    CGuardedDouble m_multiple, m_db;
};

// The coating factor of a coated bar judged by one measure (cover or clear spacing) against a
// multiple of db (TMultiple): the isolated factor where it reaches it, else the crowded one
// (also for a measure that is not a number); shows the factor chosen and answers it.
template <class TBase, class TMultiple, class TIsolated, class TCrowded>
class CCoatedBarJudgementEqn : public TBase {
public:
    double Compute() override
    {
        CEquation* const chosen =
            m_measure >= this->GetSubEquationValue(m_multipleEqn) ? static_cast<CEquation*>(m_isolated) : m_crowded;
        this->CalculateSubEquation(chosen, true);
        return chosen->GetValue();
    }

protected:
    CCoatedBarJudgementEqn(int multipleId, int measureId)
    {
        this->DeclareCells({
            {m_multiple, multipleId, CELL_BOUND},
            {m_factor, VAR_PSI_E, CELL_BOUND},
            {m_measure, measureId, CELL_REQUIRED_INPUT},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_multiple, m_factor, m_measure, m_db;
    CSubEquation<TMultiple> m_multipleEqn;
    CSubEquation<TIsolated> m_isolated;
    CSubEquation<TCrowded> m_crowded;
};

// The coating factor of a coated bar: the larger of the judgements by cover (TByCover) and by
// spacing (TBySpacing), the cover's when they are equal; shows the governing one.
template <class TBase, class TByCover, class TBySpacing>
class CCoatedBarFactorEqn : public TBase {
public:
    double Compute() override
    {
        const double byCover = this->GetSubEquationValue(m_byCover);
        const double bySpacing = this->GetSubEquationValue(m_bySpacing);
        const bool coverGoverns = byCover >= bySpacing;
        this->CalculateSubEquation(coverGoverns ? static_cast<CEquation*>(m_byCover) : m_bySpacing, true);
        return m_factor = coverGoverns ? byCover : bySpacing;
    }

protected:
    CCoatedBarFactorEqn()
    {
        this->DeclareCells({
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_factor, VAR_PSI_E, CELL_BOUND | CELL_PUBLISHED},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_threeDb, m_sixDb, m_factor, m_cover, m_db, m_clearSpacing;
    CSubEquation<TByCover> m_byCover;
    CSubEquation<TBySpacing> m_bySpacing;
};

// The coating factor of a straight bar by the coating flag: the uncoated factor (0) or the coated
// judgement (1), shown; any other flag is outside its list and shows nothing. Publishes the factor
// after its sub-equation.
template <class TBase, class TUncoated, class TCoated>
class CStraightBarCoatingFactorEqn : public TBase {
public:
    double Compute() override
    {
        if (m_coated == 0.0)
            this->CalculateSubEquation(m_uncoated, true);
        else if (m_coated == 1.0)
            this->CalculateSubEquation(m_coatedEqn, true);
        return 0.0;
    }

protected:
    CStraightBarCoatingFactorEqn()
    {
        static constexpr double kUncoatedOrCoated[] = {0.0, 1.0};
        this->DeclareCells({
            {m_factor, VAR_PSI_E, CELL_BOUND | CELL_PUBLISHED},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_db, VAR_DB, CELL_INPUT},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT, kUncoatedOrCoated},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_factor, m_threeDb, m_sixDb, m_db, m_coated, m_cover, m_clearSpacing;
    CSubEquation<TUncoated> m_uncoated;
    CSubEquation<TCoated> m_coatedEqn;
};

// The coating factor of a hooked bar: 1.0 uncoated, 1.2 epoxy-coated, shown after the label (the
// factor's symbol and " = "); any other coating flag is outside its list.
template <class TBase>
class CHookedBarCoatingFactorEqn : public TBase {
public:
    double Compute() override
    {
        if (m_coated == 0.0) {
            m_factor = 1.0;
            this->SetQualifier("(uncoated hooked bars)");
        } else if (m_coated == 1.0) {
            m_factor = 1.2;
            this->SetQualifier("(epoxy-coated hooked bars)");
        }
        this->SetFormulaText(CDeferredText([this, factor = double(m_factor)] { return m_label + this->F4(factor); }));
        return 0.0;
    }

protected:
    explicit CHookedBarCoatingFactorEqn(const char* label) : m_label(label)
    {
        static constexpr double kUncoatedOrCoated[] = {0.0, 1.0};
        this->DeclareCells({
            {m_factor, VAR_PSI_E, CELL_BOUND | CELL_PUBLISHED},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT, kUncoatedOrCoated},
        });
    }

private:
    const char* const m_label;
    CGuardedDouble m_factor, m_coated;
};

// The bar size factor (γ, ψs): the large bars' 1.0 from 0.8 in diameter (No. 7 and larger), else
// the small bars' 0.8 (also for a diameter that is not a number), shown and published after it.
template <class TBase, class TLarge, class TSmall>
class CBarSizeFactorEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowChosen(m_db >= 0.8 ? static_cast<CEquation*>(m_large) : m_small, m_factor);
        return 0.0;
    }

protected:
    CBarSizeFactorEqn()
    {
        this->DeclareCells({
            {m_factor, VAR_PSI_S, CELL_BOUND | CELL_PUBLISHED},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_factor, m_db;
    CSubEquation<TLarge> m_large;
    CSubEquation<TSmall> m_small;
};

// The casting-position factor (α, ψt): 1.0 for bars that are not horizontal or have at most
// 12 in of fresh concrete cast below them, else 1.3; a depth of −1 means it cannot be assumed
// (1.3), and horizontal bars need the depth.
template <class TBase>
class CCastingPositionFactorEqn : public TBase {
public:
    double Compute() override
    {
        if (m_horizontal == 0.0) {
            m_factor = 1.0;
            this->SetQualifier("(bars are not horizontal)");
        } else if (m_depthBelow == -1.0) {
            m_factor = 1.3;
            this->SetQualifier("(cannot assume 12 inches of fresh concrete cast below)");
        } else {
            this->RequireInput(m_depthBelow);
            const bool moreThan12 = !(m_depthBelow <= 12.0);
            m_factor = moreThan12 ? 1.3 : 1.0;
            this->SetQualifier(FormatString(moreThan12 ? "(more than 12 inches cast below - %0.2lf inches)"
                                                       : "(12 inches or less cast below - %0.2lf inches)",
                                            static_cast<double>(m_depthBelow)));
        }
        this->SetFormulaText(m_label + this->F4(m_factor));
        return 0.0;
    }

protected:
    // The line's label: the factor's symbol and " = ".
    explicit CCastingPositionFactorEqn(const char* label) : m_label(label)
    {
        this->DeclareCells({
            {m_factor, VAR_PSI_T, CELL_PUBLISHED},
            {m_depthBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
            {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT},
        });
    }

private:
    const char* const m_label;
    CGuardedDouble m_factor, m_depthBelow, m_horizontal;
};

// cb: the lesser of half the spacing and the cover to the bar centre, with both lines; a tie,
// or a comparison with a value that is not a number, takes the cover to the bar centre.
template <class TBase>
class CSpacingOrCoverEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        TFormulaStep half = HalfSpacing(m_spacing);
        TFormulaStep edge = CoverToBarCentre(m_cover, m_db);
        m_cb = edge.value > half.value ? half.value : edge.value;
        this->SetFormulaText(
            CDeferredText([this, cb = double(m_cb)] { return "c\xBB" "b = " + this->Q(cb, ERole::COVER); }));
        this->SetQualifier("(lesser of half spacing, ctr to surface)");
        this->AddNote(std::move(half.line));
        this->AddNote(std::move(edge.line));
        return m_cb;
    }

protected:
    CSpacingOrCoverEqn()
    {
        this->DeclareCells({
            {m_cb, VAR_CB, CELL_PUBLISHED},
            {m_spacing, VAR_S, CELL_REQUIRED_INPUT},
            {m_cover, VAR_COVER, CELL_REQUIRED_INPUT},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_cb, m_spacing, m_cover, m_db;
};

// ld after the modifiers kept outside its equation: the excess-reinforcement ratio (where the
// reduction is allowed and the ratio below 1) and the 12 in minimum, which never raises a
// length that is not a number.
template <class TBase>
class CStraightDevelopmentModifiersEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        m_ld = m_ldUnmodified;
        if (m_reductionAllowed != 0.0 && m_ratio < 1.0) {
            m_ld = m_ld * m_ratio;
            this->AddNote(CDeferredText([this, ratio = double(m_ratio), ld = double(m_ld)] {
                return FormatString("Factoring l\xBB" "d by the excess reinforcement ratio (%s) per %s:  %s",
                                    FormatString("%0.4lf", ratio).GetString(), m_clause,
                                    ("l\xBB" "d = " + this->Q(ld, ERole::BAR_LENGTH)).GetString());
            }));
        }
        if (m_ld < 12.0) {
            this->AddNote("12 inch minimum controls");
            m_ld = 12.0;
        }
        return 0.0;
    }

protected:
    // The clause of the reduction, as the note names it ("12.2.5").
    explicit CStraightDevelopmentModifiersEqn(const char* clause) : m_clause(clause)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, CELL_PUBLISHED},
            {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_REQUIRED_INPUT},
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        });
    }

private:
    const char* const m_clause;
    CGuardedDouble m_ld, m_ldUnmodified, m_reductionAllowed, m_ratio;
};

// The excess reinforcement ratio Mu/φMn per length (the reinforcement required over the
// reinforcement provided), where the reduction is allowed; the moments are needed only there.
template <class TBase>
class CExcessReinforcementRatioEqn : public TBase {
public:
    double Compute() override
    {
        if (m_reductionAllowed == 0.0)
            return 0.0;
        this->RequireInput(m_mu);
        this->RequireInput(m_phiMn);
        TFormulaStep ratio = ExcessReinforcementRatio(m_mu, m_phiMn);
        this->SetFormulaText(std::move(ratio.line));
        this->SetQualifier("(ratio to represent excess reinforcement)");
        m_ratio = ratio.value;
        return 0.0;
    }

protected:
    CExcessReinforcementRatioEqn()
    {
        this->DeclareCells({
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_PUBLISHED},
            {m_mu, VAR_MU_PER_LENGTH, CELL_INPUT},
            {m_phiMn, VAR_PHI_MN_PER_LENGTH, CELL_INPUT},
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_ratio, m_mu, m_phiMn, m_reductionAllowed;
};

// Switches the excess-reinforcement reduction off for the equations calculated after it.
template <class TBase>
class CDisableExcessReinforcementReductionEqn : public TBase {
public:
    double Compute() override
    {
        m_reductionAllowed = 0.0;
        m_ratio = 0.0;
        return 0.0;
    }

protected:
    CDisableExcessReinforcementReductionEqn()
    {
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_PUBLISHED},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_PUBLISHED},
        });
    }

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
};
