/*
 * Finds borrowed fonts by a linear search and makes missing ones on request. Entries sit behind
 * unique_ptr, so pointers handed out earlier stay valid when the vector grows. Both GetFont forms
 * end in the same search.
 */
#include "platform/gdi/FontCollection.h"

#include "platform/gdi/LogFont.h"

CFont* CFontCollection::GetFont(const CString& face, int height, int weight, BYTE underline, BOOL create)
{
    LOGFONT logFont;
    InitLogFontDefaults(logFont);
    logFont.SetFaceName(face);
    // The key is read back after SetFaceName has cut it; comparing a raw 40-character face would
    // miss its own entry and add a duplicate on each call.
    const CString key(logFont.lfFaceName);
    for (const std::unique_ptr<TFontInfo>& font : m_fonts) {
        if (font->face == key && font->height == height && font->weight == weight && font->underline == underline)
            return font.get();
    }
    if (!create)
        return nullptr;
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.lfUnderline = underline;
    auto font = std::make_unique<TFontInfo>();
    font->CreateFontIndirect(&logFont);
    font->height = height;
    font->weight = weight;
    font->underline = underline;
    font->face = key;
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

CFont* CFontCollection::GetFont(const LOGFONT& logFont, BOOL create)
{
    return GetFont(CString(logFont.lfFaceName), logFont.lfHeight, logFont.lfWeight, logFont.lfUnderline, create);
}

CFontCollection& GetTextFontCache()
{
    static CFontCollection cache;
    return cache;
}

CFontCollection& GetEquationFontCache()
{
    static CFontCollection cache;
    return cache;
}
