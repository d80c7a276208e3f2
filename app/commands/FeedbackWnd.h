#pragma once
// CFeedbackWnd: the strip of three icons in the status bar (an idea, a compliment, a complaint).
// A tip names the icon under the pointer; a click opens the feedback dialog of its kind. Once a
// minute, with an upload address set, it sends the feedback files still listed: a sent file is
// deleted, a failed one stays for the next pass.

#include "platform/wnd/ToolTipCtrl.h"
#include "platform/wnd/Wnd.h"

class CFeedbackWnd : public CWnd {
public:
    static constexpr int kIconWidth = 19;
    static constexpr int kIconStep = 22;
    // The tip shows this far above its icon.
    static constexpr int kTipRise = 18;
    static constexpr UINT_PTR kRetryTimer = 0;
    static constexpr UINT kRetryMilliseconds = 60000;

    // keyText the feedback's registry key text, productName the feedback files' prefix.
    CFeedbackWnd(CString keyText, CString productName);

    // The dialog's version and internal version texts.
    void SetProductText(const CString& text) { m_productText = text; }
    const CString& GetProductText() const { return m_productText; }
    void SetVersionText(const CString& text) { m_versionText = text; }
    const CString& GetVersionText() const { return m_versionText; }

    // The icon's rectangle in the client area, by kind.
    CRect GetHotRect(int kind) const;
    // One pass over the listed files; the retry timer waits meanwhile, so passes never overlap.
    void SendSavedFeedback();
    CToolTipCtrl& GetTip() { return m_tip; }

    // The product's registry key, where an administrator may set the upload address; the
    // configuration's unless a caller sets it.
    CString m_productKey;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The kind whose icon holds the point, -1 for none.
    int KindAt(CPoint point) const;
    void ShowTip(const CString& text, const CRect& rect);
    void HideTip();

    CString m_keyText;
    CString m_productName;
    CString m_productText;
    CString m_versionText;
    CToolTipCtrl m_tip;
};
