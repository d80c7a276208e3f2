// AVI clips of the animation control: any bytes give no clip, or frames of exactly the clip's
// pixels, opaque, within 64 MiB in all.

#include "fuzz/FuzzSupport.h"
#include "setup/wizard/AviClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<AviClip> clip = ReadAviClip(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!clip)
        return 0;
    FUZZ_CHECK(clip->width > 0 && clip->width <= 4096 && clip->height > 0 && clip->height <= 4096 && !clip->frames.empty());
    const std::size_t pixels = static_cast<std::size_t>(clip->width) * static_cast<std::size_t>(clip->height);
    FUZZ_CHECK(pixels * 4 * clip->frames.size() <= (64U << 20));
    for (const std::vector<std::uint32_t>& frame : clip->frames) {
        FUZZ_CHECK(frame.size() == pixels);
        for (const std::uint32_t pixel : frame)
            FUZZ_CHECK((pixel >> 24) == 0xFF);
    }
    return 0;
}
