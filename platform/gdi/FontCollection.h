#pragma once
// CFontCollection: a cache of device fonts keyed by face (exact, case-sensitive), height,
// weight and underline, so that no font is made twice. The fonts belong to the cache for the
// whole run; users borrow them and never delete them. Lookup walks the fonts in the order they
// were made (a cache holds a few fonts per text style and resolution).

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CFontCollection {
public:
    struct TFontInfo : CFont {
        int height = 0;
        int weight = 0;
        BYTE underline = 0;
        CString face;
    };

    // The cached font of that key, made (italic, charset and the rest as InitLogFontDefaults
    // gives them) when create is set; NULL when it is not. A face is cut to 31 characters
    // before it is looked up.
    CFont* GetFont(const CString& face, int height, int weight, BYTE underline, BOOL create);
    // The record's face, lfHeight, lfWeight and lfUnderline.
    CFont* GetFont(const LOGFONT& logFont, BOOL create);
    int GetCount() const { return static_cast<int>(m_fonts.size()); }
    // Forgets every font (tests only: users may still hold them).
    void RemoveAll() { m_fonts.clear(); }

private:
    std::vector<std::unique_ptr<TFontInfo>> m_fonts;
};

// The process's cache of the text objects' fonts.
CFontCollection& GetTextFontCache();
// The process's cache of the typeset equations' fonts.
CFontCollection& GetEquationFontCache();
