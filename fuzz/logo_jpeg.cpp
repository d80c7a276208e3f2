// A logo in the JPEG format: what reads is written and read again to a picture of its size.

#include "fuzz/ImageChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckImageRoundTrip(data, size, CImage::FORMAT_JPEG, true);
    return 0;
}
