#pragma once
// What a report asks of the drawer before it draws a drawing bound to a load combination:
// select that strength combination, or make that stability result the current one. An index
// without a result selects none.

class CCombinationSelector {
public:
    virtual void SetStrengthResults(int index) = 0;
    virtual void SetCurrentStabilityResults(int index) = 0;

protected:
    ~CCombinationSelector() = default;
};
