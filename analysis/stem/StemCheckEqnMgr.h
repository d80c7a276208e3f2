#pragma once
// The stem's moment and shear check at one height: the code's check group compares the
// demand with the capacity given by the check point.

#include "analysis/stem/StemEqnMgr.h"

class CStemCheckEqnMgr : public CStemEqnMgr {
public:
    void SetDemandAndCapacity(double demand, double capacity);

protected:
    struct TCheckVariables {
        int concreteDemand;
        int concreteCapacity;
        int masonryDemand;
        int masonryCapacity;
    };
    CStemCheckEqnMgr(const TGroups& groups, const TCheckVariables& variables);

    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
    void SetMasonryInputs(CSimpleVariableValueCollection& values) override;

private:
    TCheckVariables m_variables;
    double m_demand = 0.0;
    double m_capacity = 0.0;
};

// Concrete group 2, masonry group 1.
class CStemMomentCheckEqnMgr : public CStemCheckEqnMgr {
public:
    CStemMomentCheckEqnMgr();
};

// Concrete group 4, masonry group 3.
class CStemShearCheckEqnMgr : public CStemCheckEqnMgr {
public:
    CStemShearCheckEqnMgr();
};
