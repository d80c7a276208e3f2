#pragma once
// The least steel as a fixed ratio of an area (the gross area, or the loaded area across a
// footing interface), as a kind over an edition's equation base.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

// As,min = ratio·A
template <class TBase>
class CAreaRatioSteelEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TRatio {
        int areaId;
        double ratio;
        const char* formula; // A, then As,min
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_ratio.formula, {this->Q(m_area, ERole::AREA), this->Q(m_asMin, ERole::BAR_AREA)});
    }
    double Compute() override { return m_asMin = m_ratio.ratio * m_area; }

protected:
    explicit CAreaRatioSteelEqn(const TRatio& ratio) : m_ratio(ratio)
    {
        this->DeclareCells({
            {m_asMin, VAR_AS_MIN, CELL_PUBLISHED},
            {m_area, ratio.areaId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TRatio m_ratio;
    CGuardedDouble m_asMin, m_area;
};

// The least steel across a footing interface, 0.005·A1.
inline constexpr const char kInterfaceSteelFormula[] = "A\xBBs\xBBm\xBBi\xBBn=0.005*A\xBB" "1 = 0.005*(%s) = %s";
