#pragma once
// CTextEntryWnd: a multi-line text box under a hint line, on a shaded ground. Bound to a text,
// every change the user makes goes into that text at once; a bound text changed elsewhere shows
// again only when it is bound anew.

#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/Edit.h"

class CTextEntryWnd : public CWnd {
public:
    static constexpr UINT kEditId = 1;

    // The edit's font: the face at the size in points; the system menu font for an empty face.
    CTextEntryWnd(const CString& faceName, int pointSize);

    // NULL unbinds; a text is shown in the edit.
    void SetTextSource(CString* text);
    // Into the edit, and from there into a bound text.
    void SetText(const CString& text);
    void GetText(CString& text) const;
    CEdit& GetEdit() { return m_edit; }

    CString m_hintText = "Enter more extensive notes regarding the project here.  These notes will appear on the "
                         "summary page of the report.";
    double m_hintHeightInches = 0.3;
    // Set before the window is made: the edit gets a horizontal scroll bar.
    bool m_horizontalScroll = false;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnEditChange();

    DECLARE_MESSAGE_MAP()

private:
    int HintHeight() const;

    CEdit m_edit;
    CFont m_editFont;
    CFont m_hintFont;
    CString m_faceName;
    int m_pointSize;
    CString* m_boundText = nullptr;
};
