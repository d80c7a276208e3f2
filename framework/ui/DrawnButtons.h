#pragma once
// Push buttons a window draws itself, without child controls: the window keeps a
// CButtonManager, lays its buttons out as rectangles of its client area and passes its paint
// and left-button messages on; a press released over its button is sent to the target window
// as ButtonPressedMessage() (wParam the drawing window, lParam the button's id).

#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CDC;
class CFont;
class CWnd;

// The registered message "WMU_BUTTON_PRESSED".
UINT ButtonPressedMessage();

class CDrawnButton {
public:
    enum EArrow { noArrow = 0, arrowRight = 1, arrowLeft = 2 };

    CString m_text;
    CRect m_rect;
    int m_id = 0;
    bool m_pressed = false;
    int m_arrow = noArrow;
};

class CButtonManager {
public:
    CButtonManager(CWnd* target, CWnd* drawingWindow) : m_target(target), m_drawingWindow(drawingWindow) {}

    void AddButton(const CRect& rect, const CString& text, int id, int arrow);
    // Forgets a held button too.
    void RemoveAllButtons();
    // NULL is ignored; the font must live as long as the manager draws with it.
    void SetFont(const CFont* font);
    // The first button whose rectangle holds the point, right and bottom edges excluded.
    CDrawnButton* FindButtonAt(int x, int y) const;
    void DrawButtons(CDC* dc);
    // From the drawing window's left-button-down, mouse-move and left-button-up handlers.
    bool OnButtonPressed(UINT flags, int x, int y);
    void OnButtonMouseMove(UINT flags, int x, int y);
    void OnButtonReleased(UINT flags, int x, int y);

    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CDrawnButton* GetButton(int index) const { return m_buttons[index].get(); }
    CDrawnButton* GetPressedButton() const { return m_pressedButton; }

    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_faceColor = GetSysColor(COLOR_BTNFACE);
    CWnd* m_target;
    CWnd* m_drawingWindow;
    bool m_hidden = false;
    bool m_singleFrame = false;
    bool m_shadedFace = false;
    bool m_noFace = false;
    // A strip of 20-pixel images on white, one per button in order; -1 for none.
    int m_imageBitmap = -1;

private:
    bool Reacts() const { return !m_hidden && m_drawingWindow != nullptr; }
    void DrawButton(CDC* dc, int index, const CDrawnButton& button);
    void DrawArrow(CDC* dc, const CRect& box, int arrow) const;
    void InvalidateButton(const CDrawnButton& button) const;

    std::vector<std::unique_ptr<CDrawnButton>> m_buttons;
    CDrawnButton* m_pressedButton = nullptr;
    const CFont* m_font = nullptr;
    CImageList m_images;
    bool m_imagesMade = false;
};
