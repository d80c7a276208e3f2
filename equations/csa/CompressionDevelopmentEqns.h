#pragma once
// The development length of a bar in compression by CSA A23.3-94 12.3: the greater of
// 0.24·db·fy/√f'c and 0.044·db·fy (fy and f'c in MPa, db in inches), at least 200 mm.

#include "equations/csa/CSA94EquationsBase.h"
#include "framework/equations/SubEquation.h"

// ldc = 0.24·db·fy/√f'c
class C12_3CompressionDevelopmentLength1Eqn_CSA94 final : public CCSA94Equation<5037> {
public:
    C12_3CompressionDevelopmentLength1Eqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_db, m_fyMPa, m_fcMPa;
};

// ldc = 0.044·db·fy
class C12_3CompressionDevelopmentLength2Eqn_CSA94 final : public CCSA94Equation<5038> {
public:
    C12_3CompressionDevelopmentLength2Eqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override { return m_ldc = 0.044 * m_db * m_fyMPa; }

private:
    CGuardedDouble m_ldc, m_db, m_fyMPa;
};

// The greater of the two forms (the second on a tie), at least 200 mm; both are shown.
class C12_3CompressionDevelopmentLengthEqn_CSA94 final : public CCSA94Equation<5099> {
public:
    C12_3CompressionDevelopmentLengthEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_db, m_fyMPa, m_fcMPa;
    CSubEquation<C12_3CompressionDevelopmentLength1Eqn_CSA94> m_first;
    CSubEquation<C12_3CompressionDevelopmentLength2Eqn_CSA94> m_second;
};
