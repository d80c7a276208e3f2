#pragma once
// CStemDevelopmentCalcEqnMgr: a development-length manager with a record of its own, which
// its user fills field by field before calculating. It knows no hook-extension cover.

#include "analysis/stem/BarDevLengthEqnMgr.h"
#include "analysis/stem/BarSetDevelopmentInfo.h"

class CStemDevelopmentCalcEqnMgr : public CBarDevLengthEqnMgr {
public:
    CStemDevelopmentCalcEqnMgr();

    CBarSetDevelopmentInfo& GetRecord() { return m_record; }

private:
    CBarSetDevelopmentInfo m_record;
};
