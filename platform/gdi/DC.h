#pragma once
// CDC: the device context everything draws through. The base keeps the drawing state (the
// selected pen, brush and font, background mode, text colour and current position, with a
// stack for SaveDC/RestoreDC); a device implements measuring and the drawing primitives.
// Coordinates are device pixels.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <vector>

inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_PATH_ELLIPSIS = 0x4000;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Each answers the object selected before, for putting it back.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);
    int SetBkMode(int mode);
    COLORREF SetTextColor(COLORREF color);
    CPoint MoveTo(int x, int y);
    // A line from the current position with the current pen; the point becomes the current position.
    BOOL LineTo(int x, int y);

    // Saves the drawing state and answers its level (from 1).
    int SaveDC();
    // Goes back to the state saved at that level (-1: the last one saved).
    BOOL RestoreDC(int savedLevel);

    const CPen& GetCurrentPen() const { return m_state.pen; }
    const CBrush& GetCurrentBrush() const { return m_state.brush; }
    const CFont& GetCurrentFont() const { return m_state.font; }
    int GetBkMode() const { return m_state.bkMode; }
    COLORREF GetTextColor() const { return m_state.textColor; }
    CPoint GetCurrentPosition() const { return m_state.position; }

    // LOGPIXELSX or LOGPIXELSY: pixels per inch; 0 for anything else.
    virtual int GetDeviceCaps(int index) const = 0;
    // The metrics of the selected font.
    virtual BOOL GetTextMetrics(TEXTMETRIC& metrics) const = 0;
    virtual CSize GetTextExtent(const CString& text) const = 0;
    // Draws the text in the rectangle and answers its height. With DT_CALCRECT it draws nothing
    // and moves the rectangle's right and bottom edges to fit the text.
    virtual int DrawText(const CString& text, CRect& rect, UINT format) = 0;
    // Framed with the current pen and filled with the current brush.
    virtual BOOL Rectangle(const CRect& rect) = 0;
    virtual BOOL Polygon(const CPoint* points, int count) = 0;
    virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;
    // A one-pixel frame: top and left edges in one colour, bottom and right in the other.
    virtual void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) = 0;
    virtual BOOL DrawImage(const CImageList& images, int image, const CPoint& point) = 0;

protected:
    virtual void DrawLine(const CPoint& from, const CPoint& to) = 0;

private:
    struct TState {
        CPen pen;
        CBrush brush;
        CFont font;
        int bkMode = OPAQUE;
        COLORREF textColor = RGB(0, 0, 0);
        CPoint position;
    };

    TState m_state;
    std::vector<TState> m_saved;
};

// Saves the device's drawing state and puts it back when it goes out of scope.
class CSavedDC {
public:
    explicit CSavedDC(CDC* dc) : m_dc(dc), m_level(dc->SaveDC()) {}
    ~CSavedDC() { m_dc->RestoreDC(m_level); }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

private:
    CDC* m_dc;
    int m_level;
};
