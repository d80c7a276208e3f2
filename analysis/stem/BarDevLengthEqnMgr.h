#pragma once
// CBarDevLengthEqnMgr: the development length of one bar end through the code's development
// group (concrete group 5, masonry group 4), from the end's record. The result is variable
// 112 of the concrete group or 103 of the masonry group.

#include "analysis/stem/StemEqnMgr.h"

class CBarSetDevelopmentInfo;

class CBarDevLengthEqnMgr : public CStemEqnMgr {
public:
    CBarDevLengthEqnMgr();

    // Not owned; read while the manager calculates.
    void SetRecord(const CBarSetDevelopmentInfo* record) { m_record = record; }
    // -DBL_MAX when the calculation had no group.
    double GetDevelopmentLength() const;

protected:
    // The cover at the end of a hook extension goes in; a manager that does not know it
    // writes 0.
    explicit CBarDevLengthEqnMgr(bool useHookExtensionCover);

    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
    void SetMasonryInputs(CSimpleVariableValueCollection& values) override;
    void SetConcreteDefaults(CSimpleVariableValueCollection& values) override;

private:
    const CBarSetDevelopmentInfo* m_record = nullptr;
    bool m_useHookExtensionCover;
};
