// The frame size of a movie from its header: any bytes give nothing or a size of at most
// 2^31 - 1 twips a side, never a read outside the movie; a stored movie and its compressed
// form give the same answer.

#include "fuzz/FuzzSupport.h"
#include "setup/wizard/FlashFrame.h"

#include <zlib.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string movie(reinterpret_cast<const char*>(data), size);
    const std::optional<CSize> frame = SwfFrameSize(movie);
    if (frame)
        FUZZ_CHECK(frame->cx >= 0 && frame->cy >= 0 && frame->cx <= 0x7FFFFFFF / 20 && frame->cy <= 0x7FFFFFFF / 20);
    if (movie.size() < 8 || movie.compare(0, 3, "FWS") != 0)
        return 0;
    uLongf packedSize = compressBound(static_cast<uLong>(size - 8));
    std::string packed(packedSize, '\0');
    FUZZ_CHECK(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, data + 8, static_cast<uLong>(size - 8)) == Z_OK);
    packed.resize(packedSize);
    const std::optional<CSize> compressed = SwfFrameSize("CWS" + movie.substr(3, 5) + packed);
    FUZZ_CHECK(compressed.has_value() == frame.has_value());
    FUZZ_CHECK(!frame || (compressed->cx == frame->cx && compressed->cy == frame->cy));
    return 0;
}
