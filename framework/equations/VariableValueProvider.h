#pragma once
// CVariableValueProvider: a store of doubles by variable identifier that equations read
// their inputs from and publish their results into.

#include "framework/equations/CodeModes.h"
#include "framework/equations/ValueProvider.h"
#include "platform/mfc/Array.h"

class CVariableValueProvider : public CValueProvider {
public:
    // Minus the largest double for an identifier that the store does not hold.
    double GetValue(int id) const override;

    // False, leaving *value alone, when the identifier is not held.
    virtual bool TryGetValue(int id, double* value) const = 0;
    virtual void SetValue(int id, double value) = 0;
    // True when the identifier is held but was never given a value (an equation's own cell
    // that is not set): TryGetValue answers 0.0 for it, which an equation must not trust.
    virtual bool HoldsUnsetValue(int id) const { return false; }
    enum class EHeld {
        NONE,  // the identifier is not held
        UNSET, // held, but never given a value
        VALUE, // held with a value, written to *value
    };
    // Both questions above in one look-up.
    virtual EHeld FindValue(int id, double* value) const;
    // True when the identifier holds a value that an equation published although it was not
    // calculable: the value is there, but nothing may pass on it.
    virtual bool HoldsUntrustedValue(int id) const { return false; }
    // Publishes a value of an equation that is not calculable; a later SetValue of the
    // identifier is trusted again. A store that keeps no trust takes it as any value.
    virtual void SetUntrustedValue(int id, double value) { SetValue(id, value); }
    // Appends every identifier held; the array is not emptied first.
    virtual void GetVariableIds(CArray<int, int>& ids) const = 0;
    // The modes of the calculation these values serve; NULL when the store gives none.
    virtual const TCodeModes* GetCodeModes() const { return nullptr; }
};
