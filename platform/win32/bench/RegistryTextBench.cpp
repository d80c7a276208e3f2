// How long the store's text takes to read when one key holds many values or many subkeys,
// the subkeys written in the worst order (last name first), and to look every value up.

#include "platform/win32/RegistryText.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <variant>

namespace {

constexpr int kCount = 50000;
constexpr const char* kRoot = "HKEY_CURRENT_USER";

std::string Name(int i)
{
    char name[16];
    // Leading zeros make the order of the names that of the numbers: n000002 sorts before n000010.
    std::snprintf(name, sizeof name, "n%06d", i);
    return name;
}

std::string ManyValues()
{
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Key]\n";
    for (int i = 0; i < kCount; ++i)
        text += "\"" + Name(i) + "\"=dword:00000001\n";
    return text;
}

std::string ManySubkeysLastFirst()
{
    std::string text = "Windows Registry Editor Version 5.00\n\n";
    // Counting down puts each new key before all those already read, the worst case for a list
    // kept in order.
    for (int i = kCount - 1; i >= 0; --i)
        text += "[HKEY_CURRENT_USER\\Key\\" + Name(i) + "]\n";
    return text;
}

template <class Work>
void Measure(const char* what, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    // The result is kept until the clock has been read, so that printing is not timed; false marks
    // the line as failed.
    const bool ok = work();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%-44s %8.3f s%s\n", what, seconds.count(), ok ? "" : "  (FAILED)");
}

} // namespace

int main()
{
    // Both texts are built before any measurement starts.
    const std::string values = ManyValues();
    const std::string subkeys = ManySubkeysLastFirst();
    std::printf("%d values or subkeys in one key\n", kCount);
    Measure("read: values", [&] { return std::holds_alternative<RegistryNode>(RegistryText::read(values, kRoot)); });
    Measure("read: subkeys, last first", [&] {
        return std::holds_alternative<RegistryNode>(RegistryText::read(subkeys, kRoot));
    });
    // Read once more, untimed, because the measured reads drop their trees. The key below points
    // into this one.
    const auto tree = RegistryText::read(values, kRoot);
    // The other case of "Key" is enough, as names compare without regard to case by default.
    const RegistryNode* key = std::get<RegistryNode>(tree).find({"KEY"});
    Measure("look up every value", [&] {
        for (int i = 0; i < kCount; ++i) {
            if (!key->value(Name(i)))
                return false;
        }
        return true;
    });
    Measure("write: values", [&] { return !RegistryText::write(kRoot, std::get<RegistryNode>(tree)).empty(); });
    return 0;
}
