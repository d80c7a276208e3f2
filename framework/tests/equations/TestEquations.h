#pragma once
// Two small earth-pressure equations for the tests: Rankine's active coefficient, and the
// active pressure that reads that coefficient from the shared values.

#include "framework/equations/Equation.h"
#include "framework/equations/ValueFormat.h"

namespace testeqn {

// Variable identifiers, as the earth-pressure library numbers them.
enum {
    VAR_PHI = 0,
    VAR_GAMMA = 7,
    VAR_H = 14,
    VAR_SIGMA_A = 27,
    VAR_C = 30,
    VAR_KA = 50,
};

enum { ID_KA = 13007, ID_SIGMA_A = 13009 };

// Stands in for a quantity: internal value times factor, two decimals, a blank, the unit.
class CUnitFormat : public CValueFormat {
public:
    CUnitFormat(double factor, const char* unit) : m_factor(factor), m_unit(unit) {}
    CString Format(double value) const override;

private:
    double m_factor;
    const char* m_unit;
};

extern const CUnitFormat kDegrees;
extern const CUnitFormat kPcf;
extern const CUnitFormat kFeet;
extern const CUnitFormat kPsf;

// Ka = tan²(45° - φ/2)
class CRankineKaEqn : public CEquation {
public:
    CRankineKaEqn();
    CString GetTitle() const override { return "Rankine Ka No Slope"; }
    int GetId() const override { return ID_KA; }
    CString GetFormulaText() const override;
    bool FitsOnOneLine() const override { return true; }
    double Compute() override;

private:
    CGuardedDouble m_Ka, m_phi;
};

// σa = γ·H·Ka - 2·c·√Ka
class CRankineSigmaAEqn : public CEquation {
public:
    CRankineSigmaAEqn();
    CString GetTitle() const override { return "Rankine Sigma_a"; }
    int GetId() const override { return ID_SIGMA_A; }
    CString GetFormulaText() const override;
    bool FitsOnOneLine() const override { return true; }
    double Compute() override;

private:
    CGuardedDouble m_sigmaA, m_gamma, m_H, m_c, m_Ka;
};

// The two classes by identifier; NULL for any other.
CEquation* CreateTestEquation(int equationId);

} // namespace testeqn
