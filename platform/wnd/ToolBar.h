#pragma once
// CMFCToolBar: a row of buttons that send commands, loaded from a toolbar resource (a strip of
// images and the command of each button, 0 for a separator). Images are cut from the strip at
// the resource's size (16 x 15), its RGB(192, 192, 192) pixels showing the bar; buttons are 7
// pixels wider and higher (23 x 22). The bar is the button height plus its top and bottom
// borders plus 2 high. At idle time each button is enabled and checked through an enable
// query routed like its command (a command nobody handles is disabled); a click on an enabled
// button sends WM_COMMAND. With CBRS_FLYBY the hovered button's prompt (the first line of the
// string of its id) shows in the frame's message pane, and with CBRS_TOOLTIPS its tip (the
// second line) after half a second.

#include "platform/gdi/ImageList.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/ToolTipCtrl.h"

#include <vector>

inline constexpr DWORD TBSTYLE_FLAT = 0x0800;

// Button styles and states, as GetButtonStyle answers them.
inline constexpr UINT TBBS_BUTTON = 0x0000;
inline constexpr UINT TBBS_SEPARATOR = 0x0001;
inline constexpr UINT TBBS_CHECKED = 0x00010000;
inline constexpr UINT TBBS_DISABLED = 0x00040000;

// The strip's transparent colour.
inline constexpr COLORREF kToolBarMaskColor = RGB(192, 192, 192);

// Registers a toolbar resource: its bitmap, the size of each image in the strip and the
// buttons' commands, 0 for a separator (a second registration replaces the first). Answers
// true, for use in a static initialiser.
bool RegisterToolBarResource(UINT id, UINT bitmapId, CSize imageSize, std::vector<UINT> commands);

class CMFCToolBar : public CControlBar {
public:
    virtual BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT, DWORD style = AFX_DEFAULT_TOOLBAR_STYLE,
                          CRect borders = CRect(1, 1, 1, 1), UINT id = AFX_IDW_TOOLBAR);
    // FALSE for an id no library registered; a strip with fewer images than buttons leaves the
    // others empty.
    BOOL LoadToolBar(UINT resourceId);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetButtonStyle(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    // The tip window (made when a tip first shows).
    CToolTipCtrl& GetToolTips() { return m_tips; }

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void SetButtonState(int index, UINT state);

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

private:
    struct TButton {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = -1;
    };

    int ButtonAt(CPoint point) const;
    bool IsEnabledButton(int index) const;
    // The button under the mouse; shows its prompt and starts its tip's delay.
    void SetHot(int index);
    void ShowTip();
    void HideTip();
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    LRESULT OnCaptureChanged(WPARAM, LPARAM);

    std::vector<TButton> m_buttons;
    CImageList m_images;
    CSize m_imageSize{16, 15};
    CSize m_buttonSize{23, 22};
    CRect m_borders{1, 1, 1, 1};
    int m_hot = -1;
    int m_pressed = -1;
    CToolTipCtrl m_tips;

    DECLARE_MESSAGE_MAP()
};
