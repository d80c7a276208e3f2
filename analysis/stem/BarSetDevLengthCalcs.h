#pragma once
// CBarSetDevLengthCalcs: the development lengths a bar set of the stem needs toward its
// bottom (start) end and toward its top end, each through its own manager.

#include "analysis/stem/BarDevLengthEqnMgr.h"
#include "framework/model/ModelCollection.h"
#include "framework/model/ModelResultObject.h"
#include "platform/mfc/String.h"

namespace NSConcrete {
class CConcMember;
class CConcMemberBarSet;
} // namespace NSConcrete

class CBarSetDevLengthCalcs : public CModelResultObject {
    DECLARE_DYNCREATE(CBarSetDevLengthCalcs)
public:
    enum EValue { VALUE_BOTTOM_LENGTH = 0, VALUE_TOP_LENGTH = 1, VALUE_COUNT = 2 };

    CBarSetDevLengthCalcs();

    const CModelDescription& GetDescription() const override;

    // An end whose code has no development group keeps -DBL_MAX.
    void Calculate(const NSConcrete::CConcMember& member, const NSConcrete::CConcMemberBarSet& barSet,
                   int masonryCode, int concreteCodeIndex);

    // The two lengths: 0.0 before a calculation and after an edit of the page.
    double GetBottomLength() const { return GetValue(VALUE_BOTTOM_LENGTH); }
    double GetTopLength() const { return GetValue(VALUE_TOP_LENGTH); }
    bool BothEndsAreSame() const { return m_bothEndsAreSame != FALSE; }
    int GetBarSetIndex() const { return m_barSetIndex; }
    const CString& GetBarSetName() const { return m_barSetName; }
    bool IsBottomEndHidden() const { return m_bottomEndHidden; }
    void SetBottomEndHidden(bool hidden) { m_bottomEndHidden = hidden; }
    CBarDevLengthEqnMgr& GetBottomManager() { return m_bottom; }
    CBarDevLengthEqnMgr& GetTopManager() { return m_top; }

protected:
    void* FieldOwner() override { return this; }

private:
    BYTE m_bothEndsAreSame = FALSE;
    CBarDevLengthEqnMgr m_bottom;
    CBarDevLengthEqnMgr m_top;
    int m_barSetIndex = -1;
    CString m_barSetName;
    bool m_bottomEndHidden = false;
};

// The bar set calculations of the stem, in the member's bar-set order; owns them.
using CBarSetDevLengthCalcsCollection = CModelCollection<CBarSetDevLengthCalcs>;
