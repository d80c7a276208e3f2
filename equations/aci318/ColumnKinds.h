#pragma once
// The column values every ACI 318 edition shows alike, as kinds over an edition's equation
// base: the load-contour unity value of biaxial bending and the bar-layout ratios γ.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

// Mny/M0y + (Mnx/M0x)·(1 − β)/β, the load-contour unity value; the edition names β's variable.
template <class TBase>
class CBiaxialBendingUnityEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("BiaxialUnity={M\xBBn\xBBy\xF7M\xBB" "0\xBBy}+{M\xBBn\xBBx\xF7M\xBB" "0\xBBx}*{{1-\xA7" "b}\xF7\xA7" "b} = "
                           "{(%s)\xF7(%s)}+{(%s)\xF7(%s)}*{{1-(%s)}\xF7(%s)} = %s",
                           {this->Q(m_mny, ERole::MOMENT), this->Q(m_m0y, ERole::MOMENT), this->Q(m_mnx, ERole::MOMENT),
                            this->Q(m_m0x, ERole::MOMENT), this->F4(m_beta), this->F4(m_beta), this->F4(m_unity)});
    }
    double Compute() override { return m_unity = m_mny / m_m0y + m_mnx / m_m0x * (1.0 - m_beta) / m_beta; }

protected:
    explicit CBiaxialBendingUnityEqn(int betaId)
    {
        this->DeclareCells({
            {m_unity, VAR_BIAXIAL_UNITY, CELL_PUBLISHED},
            {m_mny, VAR_MNY, CELL_REQUIRED_INPUT},
            {m_m0y, VAR_M0Y, CELL_REQUIRED_INPUT},
            {m_mnx, VAR_MNX, CELL_REQUIRED_INPUT},
            {m_m0x, VAR_M0X, CELL_REQUIRED_INPUT},
            {m_beta, betaId, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_unity, m_mny, m_m0y, m_mnx, m_m0x, m_beta;
};

// Shows a bar-layout ratio of the column (extreme bar distance over width).
template <class TBase>
class CColumnGammaEqn : public TBase {
public:
    double Compute() override
    {
        this->SetFormulaText(m_label + this->F4(m_gamma));
        this->SetQualifier(m_qualifier);
        return 0.0;
    }

protected:
    CColumnGammaEqn(int id, const char* label, const char* qualifier) : m_label(label), m_qualifier(qualifier)
    {
        this->DeclareCells({{m_gamma, id, CELL_REQUIRED_INPUT}});
    }

private:
    const char* const m_label;
    const char* const m_qualifier;
    CGuardedDouble m_gamma;
};

// The labels and qualifiers of γ about X and about Z.
inline constexpr const char kColumnGammaXLabel[] = "\xA7g\xBBX\xBB" "a\xBBx\xBBi\xBBs = ";
inline constexpr const char kColumnGammaXQualifier[] = "(ratio extreme bar distance Z to width Z)";
inline constexpr const char kColumnGammaZLabel[] = "\xA7g\xBBZ\xBB" "a\xBBx\xBBi\xBBs = ";
inline constexpr const char kColumnGammaZQualifier[] = "(ratio extreme bar distance X to width X)";

// Which of three candidate limits governs: the first only where both others exceed it, then the
// second only where the third exceeds it, else the third (a value that is not a number loses
// every comparison).
enum class EGoverningLimit { FIRST, SECOND, THIRD };

inline EGoverningLimit GoverningOfThree(double first, double second, double third)
{
    if (second > first && third > first)
        return EGoverningLimit::FIRST;
    if (third > second)
        return EGoverningLimit::SECOND;
    return EGoverningLimit::THIRD;
}

// The largest centre-to-centre spacing of ties, the least of the member's least dimension, 16·db
// and 48·dtie, with the qualifier that names the one governing.
struct TTieSpacingLimit {
    double value;
    const char* qualifier;
};

inline TTieSpacingLimit GoverningTieSpacing(double leastDimension, double db, double tieDiameter)
{
    const double ofBar = 16.0 * db;
    const double ofTie = 48.0 * tieDiameter;
    switch (GoverningOfThree(leastDimension, ofBar, ofTie)) {
    case EGoverningLimit::FIRST:
        return {leastDimension, "(least dimension, controlled over 16d\xBB" "b and 48d\xBBt\xBBi\xBB" "e)"};
    case EGoverningLimit::SECOND:
        return {ofBar, "(16d\xBB" "b, controlled over least dimension and 48d\xBBt\xBBi\xBB" "e)"};
    case EGoverningLimit::THIRD:
        break;
    }
    return {ofTie, "(48d\xBBt\xBBi\xBB" "e, controlled over least dimension and 16d\xBB" "b)"};
}
