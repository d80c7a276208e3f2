#pragma once
// The reinforcement details of allowable-stress design: development (2.1.10.2), stirrup hook
// embedment (2.1.10.5.1.2), lap length and its check (2.1.10.6.1.1, with IBC 2003 2107.2.3),
// and the column checks of 2.1.6.

#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"

class C2_1_10_2ldEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7005>, 2> {
public:
    C2_1_10_2ldEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_LD, {MVAR_DB, MVAR_FS}, "l\xBB" "d=0.0015*d\xBB" "b*F\xBBs = 0.0015*(%s)*(%s) = %s",
                              [](const double* v) { return 0.0015 * v[0] * v[1]; }})
    {
    }
};

// llap = 0.002·db·Fs, not less than 12 in; the line shows the product, the qualifier the minimum.
class C2_1_10_6_1_1llapEqn_MSJC02 final : public CMSJC02Equation<7006> {
public:
    C2_1_10_6_1_1llapEqn_MSJC02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_llap, m_db, m_fs, m_product;
};

// 0.5·ld; strength design's standard hook computes the same.
template <class TBase>
class CStirrupEffEmbStdHookEqn : public CMasonryFormulaEqn<TBase, 1> {
public:
    CString GetQualifier() const override { return "(when ended in a standard hook)"; }

protected:
    CStirrupEffEmbStdHookEqn()
        : CMasonryFormulaEqn<TBase, 1>({MVAR_EFF_EMBED, {MVAR_LD}, "Eff_Embed=0.5*l\xBB" "d = 0.5*(%s) = %s",
                                        [](const double* v) { return 0.5 * v[0]; }})
    {
    }
};

class C2_1_10_5_1_2StirrupEffEmbStdHookEqn_MSJC02 final : public CStirrupEffEmbStdHookEqn<CMSJC02Equation<7007>> {};

// 0.33·ld; strength design's 135-degree hook computes the same.
template <class TBase>
class CStirrupEffEmb135HookEqn : public CMasonryFormulaEqn<TBase, 1> {
public:
    CString GetQualifier() const override { return "(when hooked 135 deg around a flexural bar, No. 5 & smaller only)"; }

protected:
    CStirrupEffEmb135HookEqn()
        : CMasonryFormulaEqn<TBase, 1>({MVAR_EFF_EMBED, {MVAR_LD}, "Eff_Embed=0.33*l\xBB" "d = 0.33*(%s) = %s",
                                        [](const double* v) { return 0.33 * v[0]; }})
    {
    }
};

class C2_1_10_5_1_2StirrupEffEmb135HookEqn_MSJC02 final : public CStirrupEffEmb135HookEqn<CMSJC02Equation<7008>> {};

// llap,prov ≥ llap: by IBC 2003 2107.2.3 (switch 173) 0.16·db²·fy·γ/(K·√f'm), K the cover but at
// most 5·db; else by 2.1.10.6.1.1 from Fs.
class C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02 final : public CMSJC02Equation<7086> {
public:
    C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02();
    double Compute() override;

private:
    void ComputeIBCLength();

    CGuardedDouble m_llap, m_k, m_gamma, m_llapProvided, m_fy, m_fm, m_ibcRule, m_db, m_cover, m_fs;
    CEquation* const m_llapEqn = Own(new C2_1_10_6_1_1llapEqn_MSJC02);
};

// b ≥ 8 in
class C2_1_6_1ColumnMinSideDimEqn_MSJC02 final : public CMSJC02Equation<7080> {
public:
    C2_1_6_1ColumnMinSideDimEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_b;
};

// h/b ≤ 25
class C2_1_6_2ColumnMinhwRatioEqn_MSJC02 final : public CMSJC02Equation<7081> {
public:
    C2_1_6_2ColumnMinhwRatioEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_ratio, m_limit, m_h, m_b;
};

// As ≥ 0.0025·An
class C2_1_6_4ColumnMinAsEqn_MSJC02 final : public CMSJC02Equation<7082> {
public:
    C2_1_6_4ColumnMinAsEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_asMin, m_as, m_an;
};

// As ≤ 0.04·An
class C2_1_6_4ColumnMaxAsEqn_MSJC02 final : public CMSJC02Equation<7083> {
public:
    C2_1_6_4ColumnMaxAsEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_asMax, m_as, m_an;
};

// dt ≥ 0.25 in
class C2_1_6_5aColumnMinTieDiamEqn_MSJC02 final : public CMSJC02Equation<7084> {
public:
    C2_1_6_5aColumnMinTieDiamEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_dtMin, m_dt;
};

// st ≤ the least of 16·db, 48·dt and b
class C2_1_6_5bColumnMaxTieSpacingEqn_MSJC02 final : public CMSJC02Equation<7085> {
public:
    C2_1_6_5bColumnMaxTieSpacingEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_stMax, m_b, m_st, m_db, m_dt;
};
