#pragma once
// CBarSetDevLengthCalcs: the development lengths a bar set of the stem needs toward its
// bottom (start) end and toward its top end, each through its own manager.

#include "analysis/stem/BarDevLengthEqnMgr.h"
#include "framework/equations/ValueProvider.h"
#include "platform/mfc/String.h"

namespace NSConcrete {
class CConcMember;
class CConcMemberBarSet;
} // namespace NSConcrete

class CBarSetDevLengthCalcs : public CEquationInputProvider {
public:
    enum EValue { VALUE_BOTTOM_LENGTH = 0, VALUE_TOP_LENGTH = 1 };

    // An end whose code has no development group keeps -DBL_MAX.
    void Calculate(const NSConcrete::CConcMember& member, const NSConcrete::CConcMemberBarSet& barSet,
                   int masonryCode, int concreteCodeIndex);

    // The two lengths; 0.0 before a calculation and for any other identifier.
    double GetValue(int id) const override;
    double GetBottomLength() const { return m_bottomLength; }
    double GetTopLength() const { return m_topLength; }
    bool BothEndsAreSame() const { return m_bothEndsAreSame; }
    int GetBarSetIndex() const { return m_barSetIndex; }
    const CString& GetBarSetName() const { return m_barSetName; }
    bool IsBottomEndHidden() const { return m_bottomEndHidden; }
    void SetBottomEndHidden(bool hidden) { m_bottomEndHidden = hidden; }
    CBarDevLengthEqnMgr& GetBottomManager() { return m_bottom; }
    CBarDevLengthEqnMgr& GetTopManager() { return m_top; }

private:
    double m_bottomLength = 0.0;
    double m_topLength = 0.0;
    bool m_bothEndsAreSame = false;
    CBarDevLengthEqnMgr m_bottom;
    CBarDevLengthEqnMgr m_top;
    int m_barSetIndex = -1;
    CString m_barSetName;
    bool m_bottomEndHidden = false;
};
