// A hive of the emulated machine (the setup's name rule, string data as UTF-16LE): whatever
// reads must write, read back and write again to the same text, and every string value
// written quoted reads back to the same bytes.

#include "fuzz/FuzzSupport.h"
#include "platform/win32/RegistryText.h"
#include "setup/machine/RegistryData.h"

#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view root = "HKEY_LOCAL_MACHINE";
    const RegistryConventions& conventions = MachineRegistryConventions();
    const auto read = RegistryText::read(std::string_view(reinterpret_cast<const char*>(data), size), root, conventions);
    const auto* tree = std::get_if<RegistryNode>(&read);
    if (!tree)
        return 0;
    const std::string written = RegistryText::write(root, *tree, conventions);
    const auto reread = RegistryText::read(written, root, conventions);
    const auto* again = std::get_if<RegistryNode>(&reread);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(RegistryText::write(root, *again, conventions) == written);
    for (const RegistryValue& value : tree->values())
        FUZZ_CHECK(again->value(value.name) && again->value(value.name)->data == value.data);
    return 0;
}
