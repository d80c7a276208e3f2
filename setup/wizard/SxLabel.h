#pragma once
// TSxLabel: a label the balloon draws on itself, keeping its caption as wide text. With AutoSize
// it takes the size of its text: one line as long as the text, or with WordWrap the lines that
// fit its width. An empty caption, or "&" alone while "&" marks a mnemonic, measures as one
// blank.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <string>

class CDC;
class CWnd;

class TSxLabel {
public:
    // The window the label lies on measures and paints it.
    explicit TSxLabel(CWnd& parent) : parent_(parent) {}

    // A different text is stored and measured again.
    void setWideCaption(const std::string& text);
    const std::string& wideCaption() const { return caption_; }
    void setFont(const CFont& font);
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wordWrap);
    void setPosition(CPoint topLeft) { bounds_ = CRect(topLeft, bounds_.Size()); }
    void setWidth(int width) { bounds_.right = bounds_.left + width; }
    const CRect& bounds() const { return bounds_; }
    void paint(CDC& dc) const;

    COLORREF colour = 0;
    bool showAccelChar = true;
    bool enabled = true;
    bool visible = true;

private:
    void adjustBounds();
    UINT drawFlags() const;
    CString shownText() const;

    CWnd& parent_;
    CFont font_;
    std::string caption_;
    CRect bounds_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};
