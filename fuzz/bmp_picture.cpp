// A splash picture in the BMP format: it decodes to nothing or to a picture of its header's size.

#include "platform/gdi/BmpPicture.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CBitmap picture = DecodeBmpPicture(std::span<const BYTE>(data, size));
    if (!picture.IsEmpty()) {
        const CSize side = picture.GetSize();
        if (side.cx <= 0 || side.cy <= 0 || picture.Pixels()->argb.size() != static_cast<std::size_t>(side.cx) * side.cy)
            std::abort();
    }
    return 0;
}
