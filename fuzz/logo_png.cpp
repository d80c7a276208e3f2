// A logo in the PNG format: what reads is written and read again to the same picture.

#include "fuzz/ImageChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckImageRoundTrip(data, size, CImage::FORMAT_PNG);
    return 0;
}
