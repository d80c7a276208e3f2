/*
 * Turns each child's text rule into at most one number per edge when the child is added, and
 * computes pixel rectangles from those numbers at each layout. A table maps the letters of an edge
 * to fields of TWndData, so one loop parses all four edges, and EdgeAt later picks the field that
 * is set.
 */
#include "framework/ui/WindowPositionManager.h"

#include "platform/gdi/DC.h"
#include "platform/wnd/PaintDC.h"

namespace {

// Where a rule's letter puts its number, for one edge; NULL for a letter the edge does not
// know.
using TEdgeField = double CWindowPositionManager::TWndData::*;

// One edge's row: near is the left or top side, far the right or bottom. 'F' means the fraction
// for every edge, so it has no column here.
struct TEdgeLetters {
    TEdgeField fraction;
    char nearLetter;
    TEdgeField fromNear;
    char farLetter;
    TEdgeField fromFar;
};

using TWndData = CWindowPositionManager::TWndData;

// Left, top, right, bottom: the order of the pieces.
const TEdgeLetters kEdgeLetters[] = {
    {&TWndData::leftFraction, 'L', &TWndData::leftFromLeft, 'R', &TWndData::leftFromRight},
    {&TWndData::topFraction, 'T', &TWndData::topFromTop, 'B', &TWndData::topFromBottom},
    {&TWndData::rightFraction, 'L', &TWndData::rightFromLeft, 'R', &TWndData::rightFromRight},
    {&TWndData::bottomFraction, 'T', &TWndData::bottomFromTop, 'B', &TWndData::bottomFromBottom},
};

TEdgeField FieldOf(const TEdgeLetters& edge, char letter)
{
    if (letter == 'F')
        return edge.fraction;
    if (letter == edge.nearLetter)
        return edge.fromNear;
    if (letter == edge.farLetter)
        return edge.fromFar;
    return nullptr;
}

// The edge's place: inches from the near side when set, else from the far side, else the
// fraction of the span; pixels truncated.
int EdgeAt(int nearSide, int farSide, double fromNear, double fromFar, double fraction, int pixelsPerInch)
{
    // Zero counts as set; a negative number means unused. In an area from 0 to 1000 at 96 pixels
    // per inch, R1.75 gives 1000 - 168 = 832 and F0.5 gives 500.
    if (fromNear >= 0.0)
        return nearSide + static_cast<int>(pixelsPerInch * fromNear);
    if (fromFar >= 0.0)
        return farSide - static_cast<int>(pixelsPerInch * fromFar);
    return nearSide + static_cast<int>((farSide - nearSide) * fraction);
}

} // namespace

void CWindowPositionManager::AddWindow(CWnd* window, const CString& rule)
{
    if (window == nullptr)
        return;
    TWndData data;
    data.window = window;
    CStringArray pieces;
    CStringEx(rule).Split(",", pieces);
    if (pieces.GetSize() == 4) {
        for (int i = 0; i < 4; ++i) {
            const CString& piece = pieces[i];
            // The length test comes first because piece[0] needs a character to read.
            const TEdgeField field = piece.GetLength() >= 2 ? FieldOf(kEdgeLetters[i], piece[0]) : nullptr;
            const double value = ParseDoubleInCLocale(piece.Mid(1), nullptr);
            if (field != nullptr && value >= 0.0)
                data.*field = value;
        }
    }
    // Adding does not place the child: that waits for the next RecalcLayout. The plain pointer is
    // kept for later layouts, so the window object must outlive them.
    m_windows.push_back(data);
}

void CWindowPositionManager::RecalcLayout()
{
    CClientDC dc(this);
    if (dc.GetDC() == nullptr)
        return;
    CRect area;
    // The whole window, borders included, in client coordinates: with a border, left and top come
    // out negative.
    GetWindowRect(&area);
    ScreenToClient(&area);
    const int px = dc->GetDeviceCaps(LOGPIXELSX);
    const int py = dc->GetDeviceCaps(LOGPIXELSY);
    for (const TWndData& data : m_windows) {
        if (data.window == nullptr)
            continue;
        const CRect placed(EdgeAt(area.left, area.right, data.leftFromLeft, data.leftFromRight, data.leftFraction, px),
                           EdgeAt(area.top, area.bottom, data.topFromTop, data.topFromBottom, data.topFraction, py),
                           EdgeAt(area.left, area.right, data.rightFromLeft, data.rightFromRight, data.rightFraction, px),
                           EdgeAt(area.top, area.bottom, data.bottomFromTop, data.bottomFromBottom, data.bottomFraction, py));
        data.window->MoveWindow(&placed, TRUE);
    }
}

void CWindowPositionManager::OnWindowPosChanged(WINDOWPOS* windowPos)
{
    CWnd::OnWindowPosChanged(windowPos);
    RecalcLayout();
}
