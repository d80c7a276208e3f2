// Web pages the wizard shows: any bytes give a document whose delay is in its range.

#include "fuzz/FuzzSupport.h"
#include "platform/wnd/HtmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const THtmlDocument document = ScanHtmlDocument(html);
    FUZZ_CHECK(document.title.size() <= 4 * size);
    FUZZ_CHECK(!document.refresh || (document.refresh->delay >= 0 && document.refresh->delay <= 86400));
    FUZZ_CHECK(document.links.size() <= size);
    return 0;
}
