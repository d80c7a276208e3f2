/*
 * Keeps one lazily made font behind two free functions; a reference got earlier dangles after the
 * reset, so callers must fetch the font again.
 */
#include "app/windows/CheckSummaryFont.h"

#include <memory>

namespace {

std::unique_ptr<CFont>& SharedCheckSummaryFont()
{
    static std::unique_ptr<CFont> font;
    return font;
}

} // namespace

const CFont& GetCheckSummaryFont()
{
    std::unique_ptr<CFont>& font = SharedCheckSummaryFont();
    if (font == nullptr) {
        font = std::make_unique<CFont>();
        font->CreatePointFont(80, "Tahoma");
    }
    return *font;
}

void ResetCheckSummaryFont()
{
    SharedCheckSummaryFont().reset();
}
