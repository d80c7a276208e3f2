#pragma once
// A text in a font of its own, and the link: a text that turns its hover colour and underlined
// while the pointer is over it and tells its id when pressed.

#include "app/controls/DrawingItem.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/String.h"

inline constexpr COLORREF kLinkHoverColor = RGB(255, 0, 0);

class CTextDrawingItem : public CDrawingItem {
public:
    // Height in inches; the text is measured on the screen. Stretches across, fixed in height.
    CTextDrawingItem(const CString& text, double height, const char* faceName, COLORREF color);

    void Draw(CDC* dc, CRect rect) override;

    const CString& GetText() const { return m_text; }
    const CFont& GetFont() const { return m_font; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }

    UINT m_drawFormat = DT_WORDBREAK;

protected:
    void DrawInFont(CDC* dc, CRect rect, const CFont& font) const;

    CFont m_font;
    CString m_text;
    COLORREF m_color;
};

class CLinkDrawingItem : public CTextDrawingItem {
public:
    CLinkDrawingItem(int id, const CString& text, double height, const char* faceName, COLORREF color);

    void Draw(CDC* dc, CRect rect) override;
    DWORD OnMouseEvent(int event) override;
    int GetCursorId() const override;

    int GetId() const { return m_id; }
    bool IsHot() const { return m_hot; }

    COLORREF m_hoverColor = kLinkHoverColor;

private:
    int m_id;
    bool m_hot = false;
    COLORREF m_normalColor = 0;
};
