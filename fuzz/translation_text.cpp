// Translation files and translations.Map: any bytes give a full table (the ignored lines
// empty) and rows of equal-length lists.

#include "fuzz/FuzzSupport.h"
#include "setup/engine/Translations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const UiTextLines table = ReadTranslationText(text, "GERMAN");
    for (int line = 91; line <= 111; ++line)
        FUZZ_CHECK(table[static_cast<std::size_t>(line - 1)].empty());
    const TranslationsMapBlock block = ReadTranslationsMap(text, "German");
    FUZZ_CHECK(block.tables.dialogKeys.size() == block.tables.texts.size());
    FUZZ_CHECK(block.tables.controlNames.size() == block.tables.texts.size());
    return 0;
}
