#pragma once
// The spacing-limit kind of the CSA editions: a bar spacing against a multiple of the member's
// thickness, at most 500 mm. Its notes show the multiple, "500 mm limit governs" where the limit
// does, and the greatest spacing; its line compares the spacing with that greatest spacing.

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/csa/SIInputs.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

template <class TBase>
class CMaxSpacingByThicknessEqn : public TBase {
public:
    struct TSpacingLimit {
        int maxId;
        int spacingId;
        int thicknessId;
        double multiple;
        const char* multipleNote; // the thickness, the multiple
        const char* spacingLabel;
        const char* maxLabel;
    };

    // A multiple of exactly 500 mm is taken without the note.
    double Compute() override
    {
        using ERole = typename TBase::ERole;
        const double limit = MillimetresInInches(500.0);
        const double multiple = m_limit.multiple * m_thickness;
        this->AddNote(FillFormula(m_limit.multipleNote, {this->Q(m_thickness, ERole::DEPTH), this->Q(multiple, ERole::BAR_SPACING)}));
        if (multiple <= limit) {
            m_max = multiple;
        } else {
            this->AddNote("500 mm limit governs");
            m_max = limit;
        }
        this->AddNote(m_limit.maxLabel + this->Q(m_max, ERole::BAR_SPACING));
        const bool passed = this->ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_max, m_spacing});
        this->SetFormulaText(ComparisonText(m_limit.spacingLabel + this->Q(m_spacing, ERole::BAR_SPACING),
                                            EComparisonSense::AT_MOST, passed,
                                            m_limit.maxLabel + this->Q(m_max, ERole::BAR_SPACING)));
        return 0.0;
    }

protected:
    explicit CMaxSpacingByThicknessEqn(const TSpacingLimit& limit) : m_limit(limit)
    {
        this->DeclareCells({
            {m_max, limit.maxId, CELL_PUBLISHED},
            {m_spacing, limit.spacingId, CELL_REQUIRED_INPUT},
            {m_thickness, limit.thicknessId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TSpacingLimit m_limit;
    CGuardedDouble m_max, m_spacing, m_thickness;
};
