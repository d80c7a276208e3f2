/*
 * Supplies the whole check for a derived equation, which only passes its cell ids and labels and
 * names the equation that works out the minimum. That equation must run before the comparison,
 * because its result fills the minimum cell.
 */
#pragma once
// The provided-area kind of the CSA editions: reinforcement provided per length against a
// minimum that its sub-equation works out of the gross area and shows; the minimum is published.

#include "equations/common/ComparisonLines.h"
#include "framework/equations/Equation.h"
#include "framework/equations/SubEquation.h"

template <class TBase, class TMinimum>
class CProvidedAreaCheckEqn : public TBase {
public:
    struct TProvidedArea {
        int minimumId;
        int providedId;
        int areaId;
        // Both labels are kept as bare pointers, so they must outlive the equation, as string
        // literals do.
        const char* providedLabel;
        const char* minimumLabel;
    };

    double Compute() override
    {
        using ERole = typename TBase::ERole;
        this->CalculateSubEquation(m_minimumEqn, true);
        m_minimum = m_minimumEqn->GetValue();
        // Equality passes: 0.30 provided against a minimum of 0.30 is enough.
        const bool passed = this->ConcludeCheck(m_provided >= m_minimum, {m_provided, m_minimum});
        this->SetFormulaText(ComparisonText(m_area.providedLabel + this->Q(m_provided, ERole::BAR_AREA_PER_LENGTH),
                                            EComparisonSense::AT_LEAST, passed,
                                            m_area.minimumLabel + this->Q(m_minimum, ERole::BAR_AREA_PER_LENGTH)));
        return 0.0;
    }

protected:
    explicit CProvidedAreaCheckEqn(const TProvidedArea& area) : m_area(area)
    {
        // The gross area is not read in this class; it is declared for the minimum's sub-equation.
        this->DeclareCells({
            {m_minimum, area.minimumId, CELL_BOUND | CELL_PUBLISHED},
            {m_provided, area.providedId, CELL_REQUIRED_INPUT},
            {m_gross, area.areaId, CELL_INPUT},
        });
    }

private:
    const TProvidedArea m_area;
    CGuardedDouble m_minimum, m_provided, m_gross;
    CSubEquation<TMinimum> m_minimumEqn;
};
