#include "equations/msjc/MSJC13ShearEqns.h"

#include <cmath>

namespace {

// γg is 1.0: the masonry this program designs is never a partially grouted shear wall.
const TShearStressLimitWording kGroutedFvLimitWording = {
    "Limit of 8.3.5.1.2(a) applies:",
    "3*\xA5" "f'\xBBm*\xA7g\xBBg = 3*\xA5(%s)*(1.0) = %s",
    "Limit of 8.3.5.1.2(b) applies:",
    "2*\xA5" "f'\xBBm*\xA7g\xBBg = 2*\xA5(%s)*(1.0) = %s",
    "Limit interpolated between 8.3.5.1.2(a) and (b):",
    "[2+{(1.0-M\xF7{V*d\xBBv})\xF7" "0.75}]*\xA5" "f'\xBBm*\xA7g\xBBg = [2+{(1.0-(%s))\xF7" "0.75}]*\xA5(%s)*(1.0) = %s",
};

} // namespace

C8_3_5VallowEqn_MSJC13::C8_3_5VallowEqn_MSJC13()
{
    DeclareCells({
        {m_fvm, MVAR_FVM_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fvs, MVAR_FVS_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_vAllow, MVAR_V_ALLOW_PER_LENGTH, CELL_BOUND},
        {m_dv, MVAR_DV, CELL_BOUND},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D, CELL_REQUIRED_INPUT},
        {m_dTotal, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
        {m_avProv, MVAR_AV_PROV, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
    });
}

double C8_3_5VallowEqn_MSJC13::Compute()
{
    CalculateSubEquation(m_dvEqn, false);
    AddNote(Labelled(MVAR_DV, m_dv) + "     (the depth of the section in the direction of shear)");
    // The ratio is taken as a positive number; Fvm need not take it above 1.0.
    const double ratio = std::fabs(m_m / (m_v * m_dv));
    AddNote(FillFormula("{M\xF7{V*d\xBBv}} = {(%s)\xF7{(%s)*(%s)}} = %s",
                        {Shown(MVAR_M, m_m), Shown(MVAR_V, m_v), Shown(MVAR_DV, m_dv), F4(ratio)}));
    const double taken = ratio > 1.0 ? 1.0 : ratio;
    if (ratio > 1.0)
        AddNote("   with term M/Vd\xBBv limited to 1.0");
    m_fvm = MasonryShearStress(0.5, taken, m_fpm, m_p, m_an);
    AddNote(FillFormula("F\xBBv\xBBm={1\xF7" "2}*[(4.0-1.75*(M\xF7{V*d\xBBv}))*\xA5" "f'\xBBm]+0.25*{P\xF7" "A\xBBn} = "
                        "{1\xF7" "2}*[(4.0-1.75*(%s))*\xA5(%s)]+0.25*{(%s)\xF7(%s)} = %s",
                        {F4(taken), Shown(MVAR_FPM, m_fpm), Shown(MVAR_P, m_p), Shown(MVAR_AN, m_an), Shown(MVAR_FVM_ALLOW, m_fvm)}));

    CalculateSubEquation(m_fsEqn, false);
    if (m_avProv == 0.0) {
        m_fvs = 0.0;
        AddNote(Labelled(MVAR_FVS_ALLOW, m_fvs) + "     ...no shear reinforcement");
    } else {
        RequireInput(m_s);
        m_fvs = ShearSteelStress(m_avProv, m_fs, m_dv, m_an, m_s);
        AddNote(FillFormula("F\xBBv\xBBs=0.5*({A\xBBv~p~r~o~v*F\xBBs*d\xBBv}\xF7{A\xBBn*s}) = 0.5*[{(%s)*(%s)*(%s)}\xF7{(%s)*(%s)}] = %s",
                            {Shown(MVAR_AV_PROV, m_avProv), Shown(MVAR_FS, m_fs), Shown(MVAR_DV, m_dv), Shown(MVAR_AN, m_an),
                             Shown(MVAR_S, m_s), Shown(MVAR_FVS_ALLOW, m_fvs)}));
    }

    m_fvAllow = m_fvm + m_fvs;
    AddNote(FillFormula("F\xBBv=(F\xBBv\xBBm+F\xBBv\xBBs)*\xA7g\xBBg = [(%s)+(%s)]*(1.0) = %s",
                        {Shown(MVAR_FVM_ALLOW, m_fvm), Shown(MVAR_FVS_ALLOW, m_fvs), Shown(MVAR_FV_ALLOW, m_fvAllow)}));
    AddNote("   \xA7g\xBBg = 1.0: not a partially grouted shear wall");
    HoldToShearStressLimit(m_fvAllow, ratio, FillFormula("{M\xF7{V*d\xBBv}} = %s", {F4(ratio)}), m_fpm, kGroutedFvLimitWording);
    ShowEach({m_vAllowEqn});
    return UndefinedUnlessFinite(ratio);
}
