#pragma once
// The one line layout of DrawText, shared by every device: a device only measures and draws
// lines. Line ends ("\n", "\r\n") break lines unless DT_SINGLELINE; DT_WORDBREAK also breaks at
// blanks to fit the width (a word wider than the width stands on its own line, or with
// DT_EDITCONTROL is broken between characters); without DT_NOPREFIX a single "&" is not drawn
// and underlines the next character, "&&" draws one "&"; DT_END_ELLIPSIS and DT_PATH_ELLIPSIS
// shorten a line that does not fit with "...".

#include "platform/mfc/String.h"

#include <functional>
#include <vector>

struct TTextLine {
    CString text;
    int underline = -1;  // the index in text of the character to underline, -1 for none
    bool operator==(const TTextLine&) const = default;
};

// measure answers a text's width in pixels.
std::vector<TTextLine> LayoutText(const CString& text, int width, UINT format, const std::function<int(const CString&)>& measure);
