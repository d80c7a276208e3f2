#pragma once
// CFlatSplitterWnd: a static splitter with flat bars (5 pixels, no border share), each pane in a
// one-pixel sunken frame, whose fixed rows (or columns) keep their size in pixels when it is
// resized: the others share what is left.

#include "platform/wnd/SplitterWnd.h"

#include <map>

class CFlatSplitterWnd : public CSplitterWnd {
public:
    CFlatSplitterWnd();

    // The row (or column, when the splitter has more columns than rows) of that index keeps
    // that size.
    void SetFixedPaneSize(int index, int pixels);
    void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    std::map<int, int> m_fixedSizes;
};
