// The headers and exports of a PE image: any bytes give an invalid image or answers read
// within the file, never a read outside it.

#include "fuzz/FuzzSupport.h"
#include "setup/operations/PeImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PeImage image(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool exported = image.exportsFunction("DllRegisterServer");
    FUZZ_CHECK(image.valid() || !exported);
    FUZZ_CHECK(image.valid() || image.machine() == 0);
    return 0;
}
