#pragma once
// The feedback strip in the main frame's status bar. Until feedback can be sent from the
// program it is a plain window of the button face that keeps the product and version texts it
// is given, under the feedback's registry subkey and product name.

#include "platform/wnd/Wnd.h"

class CFeedbackWnd : public CWnd {
public:
    CFeedbackWnd(CString subkey, CString productName);

    void SetProductText(const CString& text) { m_productText = text; }
    const CString& GetProductText() const { return m_productText; }
    void SetVersionText(const CString& text) { m_versionText = text; }
    const CString& GetVersionText() const { return m_versionText; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override { return TRUE; }
    void OnPaint() override;

private:
    CString m_subkey;
    CString m_productName;
    CString m_productText;
    CString m_versionText;
};
