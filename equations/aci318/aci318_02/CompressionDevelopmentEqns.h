#pragma once
// The development length of a bar in compression by ACI 318-02 12.3: the greater of
// 0.02·fy/√f'c·db and 0.0003·fy·db (12.3.2), at least 8 in (12.3.1). The reductions of 12.3.3
// are not taken (conservative).

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "framework/equations/SubEquation.h"

// ldc = 0.02·(fy/√f'c)·db
class C12_3CompressionDevelopmentLength1Eqn_ACI02 final : public CACI02Equation<60> {
public:
    C12_3CompressionDevelopmentLength1Eqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_fy, m_fc, m_db;
};

// ldc = 0.0003·fy·db
class C12_3CompressionDevelopmentLength2Eqn_ACI02 final : public CACI02Equation<61> {
public:
    C12_3CompressionDevelopmentLength2Eqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override { return m_ldc = m_db * (m_fy * 0.0003); }

private:
    CGuardedDouble m_ldc, m_fy, m_db;
};

// ldc: the greater of the two terms (TFirst, TSecond; the second when they are equal), at least
// 8 in. The 8 in of 12.3.1 never raises a length that is not a number. An edition whose first
// term takes λ declares its cell after these.
template <class TBase, class TFirst, class TSecond>
class CCompressionDevelopmentLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        this->ShowEach({m_first, m_second});
        const double first = m_first->GetValue();
        const double second = m_second->GetValue();
        m_ldc = first > second ? first : second;
        if (m_ldc < 8.0) {
            this->AddNote("8 inch minimum controls");
            m_ldc = 8.0;
        }
        this->SetFormulaText("l\xBB" "d\xBB" "c = " + this->Q(m_ldc, ERole::BAR_LENGTH));
        this->SetQualifier("(max value governs)");
        return 0.0;
    }

protected:
    CCompressionDevelopmentLengthEqn()
    {
        this->DeclareCells({
            {m_ldc, VAR_LDC, CELL_BOUND | CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_ldc, m_fy, m_fc, m_db;
    CSubEquation<TFirst> m_first;
    CSubEquation<TSecond> m_second;
};

// ldc: the greater of the two terms, at least 8 in.
class C12_3CompressionDevelopmentLengthEqn_ACI02 final
    : public CCompressionDevelopmentLengthEqn<CACI02Equation<178>, C12_3CompressionDevelopmentLength1Eqn_ACI02,
                                              C12_3CompressionDevelopmentLength2Eqn_ACI02> {};
