// Rich text documents: any bytes give valid UTF-8 text, never much longer than the bytes.

#include "fuzz/FuzzSupport.h"
#include "setup/base/RichText.h"
#include "setup/base/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = PlainTextOfRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(SanitizeUtf8(text) == text);
    FUZZ_CHECK(text.size() <= 4 * size);
    return 0;
}
