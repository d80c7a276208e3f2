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

// ldc: the greater of the two terms (the second when they are equal), at least 8 in.
class C12_3CompressionDevelopmentLengthEqn_ACI02 final : public CACI02Equation<178> {
public:
    C12_3CompressionDevelopmentLengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_fy, m_fc, m_db;
    CSubEquation<C12_3CompressionDevelopmentLength1Eqn_ACI02> m_first;
    CSubEquation<C12_3CompressionDevelopmentLength2Eqn_ACI02> m_second;
};
