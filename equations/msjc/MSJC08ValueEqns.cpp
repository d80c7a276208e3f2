/*
 * Gives the bodies of the MSJC 2008 values that a single formula line with one use per input can't
 * express. Ieff and the moment magnifier declare their own cells, then choose a branch in Compute;
 * the special wall ρmax keeps its base's evaluation and only builds its own text. The text methods
 * print the cells as they stand, so the result shown is the one Compute last stored.
 */
#include "equations/msjc/MSJC08ValueEqns.h"

#include <cmath>

C1_13_3_2IeffCalculationEqn_MSJC08::C1_13_3_2IeffCalculationEqn_MSJC08()
{
    DeclareCells({
        {m_ieff, MVAR_IEFF, CELL_PUBLISHED},
        {m_in, MVAR_IN, CELL_REQUIRED_INPUT},
        {m_icr, MVAR_ICR, CELL_REQUIRED_INPUT},
        {m_mcr, MVAR_MCR, CELL_REQUIRED_INPUT},
        {m_ma, MVAR_MA, CELL_REQUIRED_INPUT},
    });
}

CString C1_13_3_2IeffCalculationEqn_MSJC08::GetFormulaText() const
{
    const CString in = Shown(MVAR_IN, m_in), icr = Shown(MVAR_ICR, m_icr), mcr = Shown(MVAR_MCR, m_mcr), ma = Shown(MVAR_MA, m_ma);
    // A literal is closed and reopened after an escape when the next character is a hex digit,
    // such as the e, f, a or c here: C++ reads as many hex digits as follow \x and would take that
    // letter into the escape.
    return FillFormula("I\xBB" "e\xBB" "f\xBB" "f=I\xBBn*(M\xBB" "c\xBBr\xF7M\xBB" "a)^3+I\xBB" "c\xBBr*(1-(M\xBB" "c\xBBr\xF7M\xBB" "a)^3) = (%s)*[(%s)\xF7(%s)]^3+(%s)*[1-[(%s)\xF7(%s)]^3] = %s",
                       {in, mcr, ma, icr, mcr, ma, Shown(MVAR_IEFF, m_ieff)});
}

double C1_13_3_2IeffCalculationEqn_MSJC08::Compute()
{
    // Equality counts as uncracked, and Ma = 0 with Mcr at or above 0 leaves here, before Mcr/Ma
    // would divide by zero.
    if (m_ma <= m_mcr) {
        SetQualifier("(M\xBB" "a \xA7\xA3 M\xBB" "c\xBBr: uncracked, I\xBB" "e\xBB" "f\xBB" "f = I\xBBn)");
        return m_ieff = m_in;
    }
    // With In 1000, Icr 200, Mcr 50 and Ma 100 the cube is 0.125, so Ieff = 125 + 175 = 300.
    const double cube = std::pow(m_mcr / m_ma, 3.0);
    return m_ieff = m_in * cube + m_icr * (1.0 - cube);
}

CString C2_3_3_4SpecialReinfdShearWallRhoMaxEqn_MSJC08::GetFormulaText() const
{
    // The indexes follow the declared inputs n, fy, f'm, while the text uses each of them twice
    // and in another order. With n 20, fy 60000 and f'm 1500 the value is 30000/(120000·60) =
    // 0.00417.
    const CString n = ShownInput(0), fy = ShownInput(1), fpm = ShownInput(2);
    return FillFormula("\xA7r\xBBm\xBB" "a\xBBx={n*f'\xBBm}\xF7{2*f\xBBy*(n+{f\xBBy\xF7" "f'\xBBm})} = {(%s)*(%s)}\xF7{2*(%s)*[(%s)+{(%s)\xF7(%s)}]} = %s",
                       {n, fpm, fy, n, fy, fpm, ShownResult()});
}

C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08::C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08()
{
    DeclareCells({
        {m_delta, MVAR_DELTA_MAGNIFIER, CELL_PUBLISHED},
        {m_pu, MVAR_PU, CELL_REQUIRED_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_r, MVAR_R, CELL_REQUIRED_INPUT},
        {m_h, MVAR_H, CELL_REQUIRED_INPUT},
    });
}

CString C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08::GetFormulaText() const
{
    return FillFormula("\xA7" "d=1\xF7{1-{P\xBBu\xF7{A\xBBn*f'\xBBm*({70*r}\xF7h)^2}}} = 1\xF7{1-{(%s)\xF7{(%s)*(%s)*[{70*(%s)}\xF7(%s)]^2}}} = %s",
                       {Shown(MVAR_PU, m_pu), Shown(MVAR_AN, m_an), Shown(MVAR_FPM, m_fpm), Shown(MVAR_R, m_r), Shown(MVAR_H, m_h),
                        Shown(MVAR_DELTA_MAGNIFIER, m_delta)});
}

double C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08::Compute()
{
    // The share of the buckling load still unused: Pu 50 against 200 leaves 0.75, and δ = 1.333.
    const double remaining = 1.0 - m_pu / (m_an * m_fpm * std::pow(70.0 * m_r / m_h, 2.0));
    m_delta = 1.0 / remaining;
    // Asked as "greater than zero" so that a NaN remainder, which fails every comparison, also
    // ends as not calculable.
    if (remaining > 0.0)
        return m_delta;
    // At or above the buckling load no magnifier exists: the value stays undefined, so this
    // equation, and every equation that takes δ from it, is not calculable.
    AddNote("member unstable under this axial load");
    return std::nan("");
}
