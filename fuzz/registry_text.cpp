// The settings store's text: whatever reads must write, read back and write again to the
// same text.

#include "fuzz/FuzzSupport.h"
#include "platform/win32/RegistryText.h"

#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view root = "HKEY_CURRENT_USER";
    const auto read = RegistryText::read(std::string_view(reinterpret_cast<const char*>(data), size), root);
    const auto* tree = std::get_if<RegistryNode>(&read);
    if (!tree)
        return 0;
    const std::string written = RegistryText::write(root, *tree);
    const auto reread = RegistryText::read(written, root);
    const auto* again = std::get_if<RegistryNode>(&reread);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(RegistryText::write(root, *again) == written);
    return 0;
}
