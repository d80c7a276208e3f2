#pragma once
// CStemChecks: the stem's design checks of one pair of combinations, from the governing
// values its results have calculated.

#include "analysis/checks/DesignCheck.h"

class CEquationInputProvider;
class CTzqConditions;

class CStemChecks : public CDesignCheckManager {
public:
    bool HasInputs() const override;
    // Replaces the checks by those the conditions call for, in one group (230); without the
    // inputs nothing changes.
    void Fill(int combinationIndex, const CString& label, const CTzqConditions& conditions);

    // Not owned.
    const CEquationInputProvider* momentResults = nullptr;
    const CEquationInputProvider* shearResults = nullptr;
    const CEquationInputProvider* maxSteelChecks = nullptr;
    const CEquationInputProvider* minSteelChecks = nullptr;
    const CEquationInputProvider* baseDevelopmentCheck = nullptr;
    const CEquationInputProvider* lapSpliceChecks = nullptr;
    const CEquationInputProvider* barCutoffChecks = nullptr;
    const CEquationInputProvider* horizontalSteelChecks = nullptr;
};
