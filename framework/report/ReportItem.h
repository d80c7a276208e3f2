#pragma once
// What a report prints: a table, a block of text, a drawing, the page header or footer. An
// item measures itself in inches for a given width, tells how much of itself fits into a free
// height (a piece) and draws a piece into a rectangle of any device. Lengths are inches unless
// called device lengths, which are truncated from inches by the device's resolution (across
// for widths, down for heights).
//
// A piece names the part of an item on one page: its first unit in the high word, its last in
// the low word (MakeWordPair), counted from 1, inclusive; 0 is the whole item. The unit is a
// table's body row or a container's child.
//
// CReportItem is the protocol by which reports hold items; CReportItemImpl is the base of every
// item class, with a title (above the content, underlined, or in a group-box frame), padding
// and gaps; a title above the content that is wider than the item's width wraps at its
// blanks onto as many lines as it needs. A CIndivisibleItem is laid out whole. No operation
// throws: a measured size that is not a finite, non-negative number counts as 0, and a device
// without a resolution draws nothing.

#include "framework/core/Subject.h"
#include "framework/drawing/SizeInches.h"
#include "platform/gdi/LogFont.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <optional>

class CDC;

class CReportItem : public CSubject {
public:
    ~CReportItem() override = default;

    // Owners let an item go through this.
    virtual void Release() { delete this; }
    virtual void Draw(CDC* dc, CRect rect, DWORD piece) = 0;
    // In: the free height. Out: the piece placed and the height it uses (-1.0: the item goes on
    // on the next page). FALSE when not even the first unit fits.
    virtual BOOL FitPiece(DWORD& piece, double& height) = 0;
    virtual void SetWidth(double width) = 0;
    virtual TSizeInches GetSize(DWORD piece) = 0;
    // TRUE when the item has a height of its own for that width, written to height.
    virtual BOOL GetFixedHeight(double width, double& height) = 0;
    // A negative gap leaves that gap as it was.
    virtual void SetGaps(double horizontal, double vertical) = 0;
    virtual double GetHorizontalGap() = 0;
    virtual double GetVerticalGap() = 0;
    virtual BOOL StartsNewPage() = 0;
    virtual CString GetTitle(DWORD piece) = 0;
    virtual TSizeInches MeasureContent(DWORD piece) = 0;
    virtual void DrawContent(CDC* dc, CRect rect, DWORD piece) = 0;
    virtual void SetContentWidth(double width) = 0;
    virtual bool NeedsRemeasure() = 0;
};

// Deletes an owned item through its Release.
struct TReportItemRelease {
    void operator()(CReportItem* item) const { item->Release(); }
};

class CReportItemImpl : public CReportItem {
public:
    enum ETitleStyle {
        TITLE_NONE = 0,       // not drawn and no room kept
        TITLE_ABOVE = 1,      // above the content
        TITLE_UNDERLINED = 2, // above the content, with a rule under it
        TITLE_GROUP_BOX = 3,  // in the top edge of a frame round the content
    };

    CReportItemImpl();
    ~CReportItemImpl() override;
    CReportItemImpl(const CReportItemImpl&) = delete;
    CReportItemImpl& operator=(const CReportItemImpl&) = delete;

    // The content first, then the title, with the device's state put back afterwards.
    void Draw(CDC* dc, CRect rect, DWORD piece) override;
    // The whole item or nothing.
    BOOL FitPiece(DWORD& piece, double& height) override;
    void SetWidth(double width) override;
    // Content, title and padding; the whole item's size is kept until pagination forgets it
    // or NeedsRemeasure says so, and is at least as wide as the title's text.
    TSizeInches GetSize(DWORD piece) override;
    BOOL GetFixedHeight(double width, double& height) override { return FALSE; }
    void SetGaps(double horizontal, double vertical) override;
    double GetHorizontalGap() override { return m_horizontalGap; }
    double GetVerticalGap() override { return m_verticalGap; }
    BOOL StartsNewPage() override { return m_pageBreak; }
    CString GetTitle(DWORD piece) override { return m_title; }
    TSizeInches MeasureContent(DWORD piece) override { return {1.0, 1.0}; }
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override {}
    void SetContentWidth(double width) override {}
    bool NeedsRemeasure() override { return false; }

    // A NULL font keeps the title font.
    void SetTitle(const CString& title, const CLogFont* font, int style, UINT textFlags, COLORREF frameColor);
    void SetPadding(double x, double y);
    void SetTitleColor(COLORREF color) { m_titleColor = color; }
    void SetPageBreak(BOOL pageBreak) { m_pageBreak = pageBreak; }
    int GetTitleStyle() const { return m_titleStyle; }

    // The room title and padding take round the content.
    TSizeInches GetTitleAndPaddingSize();
    // The width of the title's text on the screen, its widest line when it wraps.
    double GetTitleTextWidth();
    // The title font made for the device and selected into it; none without a title.
    std::optional<CFont> GetTitleFont(CDC* dc);
    // The title's band and the content's rectangle inside rect; a group-box frame is drawn here.
    void GetDrawRects(CDC* dc, const CRect& rect, const CFont* font, CRect& title, CRect& content);
    void DrawTitle(CDC* dc, const CFont* font, const CRect& title, DWORD piece);

    // The process's living items; pagination makes every one measure itself afresh.
    static void ForgetAllSizes();
    static int GetLivingItemCount();
    // Forgets every living item; for tests.
    static void ResetLivingItems();

protected:
    // The next GetSize measures afresh.
    void ForgetSize() { m_sizeCached = false; }

    CString m_title;
    CLogFont m_titleFont;

private:
    // The piece's title as it is written: broken into lines to the width given, when it stands
    // above the content.
    CString GetTitleLines(DWORD piece);

    double m_width = 0.0;  // none given yet
    double m_horizontalGap = 0.0;
    double m_verticalGap = 0.0;
    int m_titleStyle = TITLE_UNDERLINED;
    COLORREF m_frameColor = 0;
    COLORREF m_titleColor = 0;
    UINT m_titleTextFlags = 0;
    BOOL m_pageBreak = FALSE;
    double m_paddingX = 0.0;
    double m_paddingY = 0.0;
    TSizeInches m_cachedSize;
    bool m_sizeCached = false;
};

// Placed whole, never split: the base's FitPiece; the base of containers.
class CIndivisibleItem : public CReportItemImpl {};

// A rectangle turned inside out on an axis gets both its sides on that axis at their middle.
void NormalizeRect(RECT* rect);
// The first and the last unit of a piece.
inline int FirstUnitOf(DWORD piece) { return static_cast<int>(piece >> 16); }
inline int LastUnitOf(DWORD piece) { return static_cast<int>(piece & 0xFFFF); }
