#pragma once
// The About box (dialog 116): the product's name and version, its maker, the years and the
// internal version, put into the template's placeholder words when it opens, over banded
// gradients with the product's pictures drawn where their hidden placeholder controls lie. The
// pictures of another publisher's edition, and their controls, stay hidden.

#include "app/base/ZvtAppConfig.h"
#include "platform/wnd/Dialog.h"

#include <map>

class CZvtAboutDlg : public CDialog {
public:
    static constexpr UINT IDD = 116;

    CZvtAboutDlg();

    BOOL OnInitDialog() override;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;

private:
    // Every occurrence of the word in the control's text becomes the value; a missing control
    // is skipped.
    void ReplacePlaceholder(int id, const char* word, const CString& value);
    void PaintBands(CDC& dc, const CRect& client) const;
    // Shows the publisher's controls and hides the others' (once per dialog).
    void ApplyPublisherVisibility();
    // The bitmap at the control's top-left corner, white left undrawn, then the control hidden;
    // another publisher's bitmap is not drawn.
    void DrawPicture(CDC& dc, UINT bitmapId, int controlId);
    bool IsOtherPublishers(UINT id) const;

    CFont m_titleFont;
    std::map<UINT, ETAppPublisher> m_publishers;
    bool m_painting = false;
    bool m_publishersApplied = false;
};
