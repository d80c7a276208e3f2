#pragma once
// The development of the stem's vertical bars where they leave the stem base: the bar set
// that governs at the base, the embedment available below it and the length the edition's
// development group requires, with the base moment and its capacity.

#include "analysis/stem/BarSetDevelopmentInfo.h"
#include "analysis/stem/StemEqnMgr.h"
#include "framework/model/DummyPageResultObject.h"

class CSimpleVariableValueCollection;
class CStemMomentResults;
class CUserInputsCIP;
namespace NSConcrete {
class CConcMember;
}

class CStemDevelopmentCheckEqnMgr : public CStemEqnMgr {
public:
    CStemDevelopmentCheckEqnMgr();

    CBarSetDevelopmentInfo developmentInfo;
    double availableLength = 0.0;
    double Mu = 0.0;
    double phiMn = 0.0;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
    void SetConcreteDefaults(CSimpleVariableValueCollection& values) override;
};

class CStemBaseDevelopmentCheck : public CDummyPageResultObject {
public:
    enum EValue {
        // The capacity comes first here.
        VALUE_AVAILABLE_LENGTH = 0,
        // The largest double when the edition has no development group.
        VALUE_REQUIRED_LENGTH = 1,
        VALUE_COUNT = 2,
    };

    CStemBaseDevelopmentCheck() : CDummyPageResultObject(VALUE_COUNT) {}

    // Nothing for an unreinforced single stem. The member is the wall's stem as a concrete member,
    // NULL when it has none.
    void Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member,
                   const CStemMomentResults& momentResults);

    CStemDevelopmentCheckEqnMgr& GetManager() { return m_manager; }
    const CStemDevelopmentCheckEqnMgr& GetManager() const { return m_manager; }

private:
    CStemDevelopmentCheckEqnMgr m_manager;
};

// The inputs every toe and heel manager starts from.
void SetToeHeelDefaultInputs(CSimpleVariableValueCollection& values);
