#pragma once
// CToeChecks and CHeelChecks: the design checks of the toe (ids 100-107) and of the heel
// (200-207) under one strength combination, each a capacity and a demand read from the
// values of the part's checks group.

#include "analysis/checks/DesignCheck.h"

class CSimpleVariableValueCollection;
class CTzqConditions;

class CFootingChecks : public CDesignCheckManager {
public:
    bool HasInputs() const override { return values != nullptr; }
    // Replaces the checks with those the conditions call for. Without the group's values the
    // part gets "Shear" and "Moment" as checks that could not be calculated.
    void Fill(int combinationIndex, const CString& combinationText, const CTzqConditions& conditions);

    // Not owned; NULL when the part's group was not created.
    const CSimpleVariableValueCollection* values = nullptr;

protected:
    explicit CFootingChecks(bool heel) : m_heel(heel) {}

private:
    bool m_heel;
};

class CToeChecks : public CFootingChecks {
public:
    CToeChecks() : CFootingChecks(false) {}
};

class CHeelChecks : public CFootingChecks {
public:
    CHeelChecks() : CFootingChecks(true) {}
};
