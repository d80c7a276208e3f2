#pragma once
// CStabilityChecks: the four stability checks of one combination, from the stability results
// and the criteria's requirements.

#include "analysis/checks/DesignCheck.h"

class CEquationInputProvider;
class CTzqConditions;

class CStabilityChecks : public CDesignCheckManager {
public:
    bool HasInputs() const override { return criteria != nullptr && results != nullptr; }
    // Replaces the checks: overturning and sliding where they apply (each the governing of
    // its static and seismic pair), bearing pressure and eccentricity always. Without the
    // inputs the previous checks stay.
    void Fill(int combinationIndex, const CString& combinationText, const CTzqConditions& conditions);

    // Not owned.
    const CEquationInputProvider* criteria = nullptr;
    const CEquationInputProvider* results = nullptr;
};
