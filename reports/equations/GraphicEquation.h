#pragma once
// CGraphicEquation: an equation's formula text typeset for the report: broken into lines (at
// its equals signs and before a '+' of a long line, when asked), each line parsed and built
// into a tree of drawable expressions, measured and drawn on any device. On screen it may keep
// its rendering in a bitmap and copy that while it still matches the drawing; printing always
// draws directly.

#include "platform/gdi/Bitmap.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

#include <memory>
#include <vector>

class CDC;
class CGraphicExpression;
class CGraphicExpressionFormat;

class CGraphicEquation {
public:
    // Longer lines are not built.
    static constexpr int kMaxLineLength = 4096;
    // A line is cut before its last '+' within this many characters.
    static constexpr int kLongLine = 125;

    CGraphicEquation();
    virtual ~CGraphicEquation();
    CGraphicEquation(const CGraphicEquation&) = delete;
    CGraphicEquation& operator=(const CGraphicEquation&) = delete;

    // Builds the lines anew; false when a line could not be built (the lines before it stay).
    bool SetEquation(const CString& text);
    // NULL is ignored.
    void SetFormat(CGraphicExpressionFormat* format);
    // The widest line and the sum of the line heights, inches; untouched without lines.
    void GetSize(double& width, double& height);
    // The lines from the rectangle's top-left corner down; nothing without a device or lines.
    void Draw(CDC* dc, const RECT& rect);

    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    CGraphicExpression* GetLine(int index) const { return m_lines.at(static_cast<std::size_t>(index)).get(); }
    // The texts the lines were built from, indent included.
    const CStringArray& GetLineTexts() const { return m_lineTexts; }
    // The rendering kept for the screen (empty when there is none).
    const CBitmap& GetCachedBitmap() const { return m_bitmapCache.bitmap; }

    int m_splitAtEquals = 0;
    int m_splitLongLines = 0;
    CString m_indent = "      ";
    bool m_useBitmapCache = false;

private:
    // What a kept rendering was made for; it is made again when any of it differs.
    struct TBitmapCache {
        CBitmap bitmap;
        CSize size;
        COLORREF color = 0;
        int fontHeight = 0;
    };

    void PrepareLines(const CString& text);
    void AddLine(const CString& text, bool splitLong);
    void DrawDirectly(CDC* dc, const RECT& rect);
    // The lines' own height on the device, as they are drawn one below the other.
    int PixelHeight(CDC* dc);

    CGraphicExpressionFormat* m_format;
    std::vector<std::unique_ptr<CGraphicExpression>> m_lines;
    CStringArray m_lineTexts;
    TBitmapCache m_bitmapCache;
};
