// Comma text, the form of the setup's bookkeeping rows and engine state lines: any bytes give
// a list that writes and reads back to itself, and the nested reader always ends.

#include "fuzz/FuzzSupport.h"
#include "setup/base/CommaText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> fields = ReadCommaText(text);
    FUZZ_CHECK(ReadCommaText(WriteCommaText(fields)) == fields);
    ReadNestedCommaText(text);
    QuoteSpacedCommaText(text);
    return 0;
}
