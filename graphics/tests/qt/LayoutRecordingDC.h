#pragma once
// A device of the toolkit that keeps, in device units, where every text it writes falls and
// what room it was given, and the frames' sides; and the faults of such a layout: a text wider
// than its room or cut short with "...", a line of text running below its room, a text
// crossing a frame's side, two lines of text over each other, a text outside the page. What
// is written while a drawing draws may be left out: drawings are laid out by their own rules.

#include "platform/gdi/DC.h"
#include "platform/qt/ImageDC.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct TTextRun {
    std::string text;
    CRect extent;
    // Laid out by DrawText, as table cells and titles are (an equation sets its parts by hand).
    bool laidOut = false;
};

struct TCutText {
    std::string text;
    int width = 0;
    int room = 0;
    bool below = false;  // it runs out at the bottom of its room rather than at its side
};

// What a recording device kept.
class CLayoutRecord {
public:
    virtual ~CLayoutRecord() = default;

    void Clear()
    {
        runs.clear();
        cut.clear();
        frameSides.clear();
    }

    std::vector<TTextRun> runs;
    std::vector<TCutText> cut;
    std::vector<std::pair<int, std::pair<int, int>>> frameSides;  // x, and the y range
    // While set, nothing written is kept.
    bool skipping = false;
};

template <class TDevice>
class TLayoutRecordingDC : public TDevice, public CLayoutRecord {
public:
    using TDevice::TDevice;

    int DrawText(const CString& text, CRect& rect, UINT format) override
    {
        if ((format & DT_CALCRECT) == 0 && !skipping) {
            CRect laid = rect;
            TDevice::DrawText(text, laid, format | DT_CALCRECT);
            const bool clipped = (format & DT_NOCLIP) == 0 && (format & DT_SINGLELINE) == 0;
            // A device unit below is the rounding of a row's height, not a cut line.
            if (clipped && laid.bottom > rect.bottom + 1)
                cut.push_back({text.str(), laid.Height(), rect.Height(), true});
            std::istringstream lines(text.str());
            for (std::string line; std::getline(lines, line);) {
                const int width = this->GetTextExtent(CString(line.c_str())).cx;
                if (width > rect.Width())
                    cut.push_back({line, width, rect.Width(), false});
            }
        }
        // A single line is an equation's part (an operator, a mark) set where the equation puts it.
        m_laidOut = (format & DT_SINGLELINE) == 0;
        const int height = TDevice::DrawText(text, rect, format);
        m_laidOut = false;
        return height;
    }

    BOOL TextOut(int x, int y, const CString& text) override
    {
        const CSize size = this->GetTextExtent(text);
        const UINT horizontal = this->GetTextAlign() & (TA_CENTER | TA_RIGHT);
        const int left = horizontal == TA_CENTER ? x - size.cx / 2 : horizontal == TA_RIGHT ? x - size.cx : x;
        // From the top a text runs down; from its bottom up; about its baseline either way.
        const UINT vertical = this->GetTextAlign() & (TA_BOTTOM | TA_BASELINE);
        const int top = vertical == TA_TOP ? y : y - size.cy;
        const int bottom = vertical == TA_BOTTOM ? y : y + size.cy;
        Keep(text, CRect(left, top, left + size.cx, bottom));
        return TDevice::TextOut(x, y, text);
    }

protected:
    // Every vertical line longer than a quarter inch is a frame's side: tables rule only under rows.
    void DrawLine(const CPoint& from, const CPoint& to) override
    {
        const CPoint origin = this->GetViewportOrg();
        if (!skipping && from.x == to.x && std::abs(to.y - from.y) > this->GetDeviceCaps(LOGPIXELSY) / 4)
            frameSides.push_back({from.x + origin.x, {std::min(from.y, to.y) + origin.y, std::max(from.y, to.y) + origin.y}});
        TDevice::DrawLine(from, to);
    }

    void DrawTextLine(const CString& line, int underline, const CPoint& topLeft, const CRect* clip) override
    {
        const CSize size = this->GetTextExtent(line);
        Keep(line, CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy));
        TDevice::DrawTextLine(line, underline, topLeft, clip);
    }

private:
    void Keep(const CString& text, CRect extent)
    {
        if (skipping)
            return;
        const CPoint origin = this->GetViewportOrg();
        extent.OffsetRect(origin.x, origin.y);
        runs.push_back({text.str(), extent, m_laidOut});
    }

    bool m_laidOut = false;
};

// An image device that may say it prints.
class CLayoutRecordingImageDC : public TLayoutRecordingDC<CImageDC> {
public:
    CLayoutRecordingImageDC(CSize size, int pixelsPerInch, bool printing)
        : TLayoutRecordingDC<CImageDC>(size, pixelsPerInch), m_printing(printing)
    {
    }

    BOOL IsPrinting() const override { return m_printing ? TRUE : FALSE; }

private:
    bool m_printing;
};

// The faults of what the device wrote, one message each; area is where every text must stay.
inline std::vector<std::string> LayoutFaults(const CLayoutRecord& dc, const CRect& area)
{
    std::vector<std::string> faults;
    const auto describe = [](const TTextRun& run) {
        std::ostringstream text;
        text << '"' << run.text << "\" (" << run.extent.left << ", " << run.extent.top << " to " << run.extent.right
             << ", " << run.extent.bottom << ")";
        return text.str();
    };
    for (const TCutText& cut : dc.cut) {
        std::ostringstream text;
        text << '"' << cut.text << "\" is " << cut.width << (cut.below ? " high in " : " wide in ") << cut.room;
        faults.push_back(text.str());
    }
    for (std::size_t i = 0; i < dc.runs.size(); ++i) {
        const TTextRun& run = dc.runs[i];
        if (run.text.size() > 3 && run.text.compare(run.text.size() - 3, 3, "...") == 0)
            faults.push_back(describe(run) + " cut short");
        const bool outside = run.extent.left < area.left || run.extent.right > area.right ||
                             run.extent.top < area.top || run.extent.bottom > area.bottom;
        if (outside)
            faults.push_back(describe(run) + " leaves its area");
        for (const auto& [x, range] : dc.frameSides) {
            const bool across = run.extent.left < x && x < run.extent.right;
            const bool beside = run.extent.top < range.second && range.first < run.extent.bottom;
            if (across && beside)
                faults.push_back(describe(run) + " crosses the frame side at " + std::to_string(x));
        }
        if (!run.laidOut)
            continue;
        for (std::size_t j = i + 1; j < dc.runs.size(); ++j) {
            const TTextRun& other = dc.runs[j];
            CRect both;
            // Rows drawn in whole units may share a unit.
            if (other.laidOut && both.IntersectRect(run.extent, other.extent) && both.Height() > 1)
                faults.push_back(describe(run) + " and " + describe(other) + " overlap");
        }
    }
    return faults;
}
