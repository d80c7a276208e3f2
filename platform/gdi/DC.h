#pragma once
// CDC: the device context everything draws through. The base keeps the drawing state (the
// selected pen, brush, font and bitmap, background colour and mode, text colour and
// alignment, polygon fill mode, current position, viewport origin and clip region, with a
// stack for SaveDC/RestoreDC) and lays text out for DrawText; a device implements measuring
// and the drawing primitives. Coordinates are logical: the device adds the viewport origin.
// The clip region is in device coordinates, as on the platform.
//
// The platform's pixel rules hold on every device: a line covers its start point and not its
// end point; Rectangle, Ellipse, RoundRect, FillRect and FillSolidRect cover left to right - 1
// and top to bottom - 1 (a rectangle given in reverse order is put in order first); empty
// rectangles draw nothing.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Rgn.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <memory>
#include <optional>
#include <vector>

inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_EDITCONTROL = 0x2000;
inline constexpr UINT DT_PATH_ELLIPSIS = 0x4000;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

inline constexpr DWORD SRCCOPY = 0x00CC0020;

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
    // Memory devices draw into the selected bitmap; answers the one selected before (NULL
    // for none).
    CBitmap* SelectObject(CBitmap* bitmap);
    // WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN or NULL_PEN.
    void SelectStockObject(int stockObject);
    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    UINT SetTextAlign(UINT align);
    // ALTERNATE or WINDING.
    int SetPolyFillMode(int mode);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const POINT& point) { return MoveTo(point.x, point.y); }
    // A line from the current position with the current pen; the point becomes the current position.
    BOOL LineTo(int x, int y);
    BOOL LineTo(const POINT& point) { return LineTo(point.x, point.y); }
    CPoint SetViewportOrg(int x, int y);
    CPoint OffsetViewportOrg(int dx, int dy);
    // A copy of the region becomes the clip region (device coordinates); NULL removes it.
    int SelectClipRgn(const CRgn* region);

    // Saves the drawing state and answers its level (from 1).
    int SaveDC();
    // Goes back to the state saved at that level (-1: the last one saved).
    BOOL RestoreDC(int savedLevel);

    const CPen& GetCurrentPen() const { return m_state.pen; }
    const CBrush& GetCurrentBrush() const { return m_state.brush; }
    const CFont& GetCurrentFont() const { return m_state.font; }
    CBitmap* GetCurrentBitmap() const { return m_state.bitmap; }
    int GetBkMode() const { return m_state.bkMode; }
    COLORREF GetBkColor() const { return m_state.bkColor; }
    COLORREF GetTextColor() const { return m_state.textColor; }
    UINT GetTextAlign() const { return m_state.textAlign; }
    int GetPolyFillMode() const { return m_state.polyFillMode; }
    CPoint GetCurrentPosition() const { return m_state.position; }
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    const std::optional<CRgn>& GetClipRegion() const { return m_state.clip; }

    // LOGPIXELSX/Y, HORZRES/VERTRES and, for a printing device, the PHYSICAL ones; 0 for others.
    virtual int GetDeviceCaps(int index) const = 0;
    virtual BOOL IsPrinting() const { return FALSE; }
    // A printing device's document of pages: StartDoc answers a job number (> 0), 0 when the
    // device cannot print; the others TRUE unless the device failed. AbortDoc ends the
    // document leaving no output. Other devices answer 0 and FALSE.
    virtual int StartDoc(LPCTSTR name) { return 0; }
    virtual BOOL StartPage() { return FALSE; }
    virtual BOOL EndPage() { return FALSE; }
    virtual BOOL EndDoc() { return FALSE; }
    virtual BOOL AbortDoc() { return FALSE; }
    // A memory device that draws like this one; select a bitmap into it to draw.
    virtual std::unique_ptr<CDC> CreateCompatibleDC() const = 0;
    // The metrics of the selected font.
    virtual BOOL GetTextMetrics(TEXTMETRIC& metrics) const = 0;
    virtual CSize GetTextExtent(const CString& text) const = 0;
    // Draws the text in the rectangle and answers its height (with DT_VCENTER or DT_BOTTOM the
    // offset from the rectangle's top to the bottom of the text). With DT_CALCRECT it draws
    // nothing, and the rectangle's right edge becomes left + the widest line and its bottom
    // top + the text's height.
    virtual int DrawText(const CString& text, CRect& rect, UINT format);
    // The text at the point, placed by the text alignment; opaque mode fills its cell with the
    // background colour.
    virtual BOOL TextOut(int x, int y, const CString& text) = 0;
    // Framed with the current pen and filled with the current brush.
    virtual BOOL Rectangle(const CRect& rect) = 0;
    virtual BOOL Ellipse(const CRect& rect) = 0;
    virtual BOOL RoundRect(const CRect& rect, const CPoint& corner) = 0;
    // With the current pen, the part of the rectangle's ellipse from the ray through start to
    // the ray through end (from its centre), counter-clockwise on the screen; the whole
    // ellipse when the two rays are one.
    virtual BOOL Arc(const CRect& rect, const CPoint& start, const CPoint& end) = 0;
    // Filled by the polygon fill mode.
    virtual BOOL Polygon(const CPoint* points, int count) = 0;
    virtual BOOL Polyline(const CPoint* points, int count) = 0;
    virtual void FillRect(const CRect& rect, const CBrush* brush) = 0;
    virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;
    // A one-pixel frame: top and left edges in one colour, bottom and right in the other.
    virtual void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) = 0;
    // Inverts a dotted frame, so drawing it twice restores the pixels; nothing when printing.
    virtual void DrawFocusRect(const CRect& rect) = 0;
    virtual BOOL FillRgn(const CRgn* region, const CBrush* brush) = 0;
    virtual BOOL FrameRgn(const CRgn* region, const CBrush* brush, int width, int height) = 0;
    // Copies pixels of a memory device (SRCCOPY).
    virtual BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, DWORD rop) = 0;
    // Copies pixels of a memory device, leaving those of the colour undrawn.
    virtual BOOL TransparentBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource,
                                COLORREF transparent) = 0;
    // One image of a strip: ILD_NORMAL draws the mask colour's pixels in the background
    // colour, ILD_TRANSPARENT leaves them undrawn; ILD_DISABLED draws it greyed at half strength.
    virtual BOOL DrawImage(const CImageList& images, int image, const CPoint& point, UINT style = ILD_TRANSPARENT) = 0;
    // A loaded bitmap or icon, scaled to the size.
    virtual BOOL DrawBitmap(const CBitmap& bitmap, const CRect& rect) = 0;

protected:
    virtual void DrawLine(const CPoint& from, const CPoint& to) = 0;
    // One line of DrawText with its top-left corner at the point, clipped to the rectangle
    // unless it is NULL; underline is the index of the character to underline or -1.
    virtual void DrawTextLine(const CString& line, int underline, const CPoint& topLeft, const CRect* clip) = 0;

private:
    struct TState {
        CPen pen;
        CBrush brush;
        CFont font;
        CBitmap* bitmap = nullptr;
        int bkMode = OPAQUE;
        COLORREF bkColor = RGB(255, 255, 255);
        COLORREF textColor = RGB(0, 0, 0);
        UINT textAlign = TA_LEFT | TA_TOP;
        int polyFillMode = ALTERNATE;
        CPoint position;
        CPoint viewportOrg;
        std::optional<CRgn> clip;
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

// Draws the bitmap with its top-left corner at the point, leaving the pixels of the colour
// undrawn, through a memory device compatible with the device.
void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, int x, int y, COLORREF transparent);
// One line in a pen of that colour, style and width; the device's pen is put back.
void DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color, int penStyle, int width);
// The device's logical pixels per inch across (cx) and down (cy); (0, 0) without a device.
CSize GetPixelsPerInch(const CDC* dc);
