#pragma once
// The development length of a standard hook in tension by CSA A23.3-94 12.5: lhb = 100·db/√f'c
// in mm (12.5.2), in inches times the factors of 12.5.3 that apply (fy/400, 0.7 for bars up to
// 35 mm, Mf/Mr, 1.2 for coated bars), at least 8·db and 150 mm (12.5.1); and its check.

#include "equations/csa/CSA94EquationsBase.h"
#include "framework/equations/SubEquation.h"

// lhb = 100·db/√f'c, db in mm and f'c in MPa; in mm
class C12_5_2HookedDevelopmentLengthBasicEqn_CSA94 final : public CCSA94Equation<5043> {
public:
    C12_5_2HookedDevelopmentLengthBasicEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_lhbMm, m_dbMm, m_fcMPa;
};

// The lengths of the hook (lhb in inches, ldh, lhb in mm) with its inputs, which the classes
// that work it as a sub-equation fetch for it; with the moments of a section (24, 20) or per
// length (36, 35). The lengths' roles: published by the class that works them.
template <int Id>
class CHookDevelopmentInputsEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    CHookDevelopmentInputsEqn_CSA94(int mfId, int mrId, unsigned lengthRoles);

    CGuardedDouble m_lhb, m_ldh, m_lhbMm, m_db, m_mf, m_mr, m_fy, m_reduction, m_epoxy, m_dbMm, m_fcMPa;
};

// ldh: lhb in inches times the factors of 12.5.3 that apply, at least 8·db and 150 mm; it shows
// the factors applied. Published with lhb in inches and in mm; its own value 0.0.
template <int Id>
class CHookDevelopmentLengthEqn_CSA94 : public CHookDevelopmentInputsEqn_CSA94<Id> {
public:
    double Compute() override;

protected:
    struct TMoments {
        int mfId;
        int mrId;
        const char* ratioFormula; // Mf, Mr, Mf/Mr
    };
    explicit CHookDevelopmentLengthEqn_CSA94(const TMoments& moments);

private:
    const TMoments m_moments;
    CSubEquation<C12_5_2HookedDevelopmentLengthBasicEqn_CSA94> m_basic;
};

class C12_5_1HookDevelopmentLengthEqn_CSA94 final : public CHookDevelopmentLengthEqn_CSA94<5102> {
public:
    C12_5_1HookDevelopmentLengthEqn_CSA94();
};

class C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94 final : public CHookDevelopmentLengthEqn_CSA94<5103> {
public:
    C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94();
};

// The length available to the hook against ldh, worked by the hook's development length.
template <int Id, class TLength>
class CHookedDevelopmentCheckEqn_CSA94 : public CHookDevelopmentInputsEqn_CSA94<Id> {
public:
    double Compute() override;

protected:
    CHookedDevelopmentCheckEqn_CSA94(int mfId, int mrId);

private:
    CGuardedDouble m_provided;
    CSubEquation<TLength> m_length;
};

class C12_5HookedDevelopmentCheckEqn_CSA94 final
    : public CHookedDevelopmentCheckEqn_CSA94<5100, C12_5_1HookDevelopmentLengthEqn_CSA94> {
public:
    C12_5HookedDevelopmentCheckEqn_CSA94() : CHookedDevelopmentCheckEqn_CSA94(VAR_MU, VAR_PHI_MN) {}
};

class C12_5HookedDevelopmentCheckPerLengthEqn_CSA94 final
    : public CHookedDevelopmentCheckEqn_CSA94<5101, C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94> {
public:
    C12_5HookedDevelopmentCheckPerLengthEqn_CSA94()
        : CHookedDevelopmentCheckEqn_CSA94(VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH)
    {
    }
};
