/*
 * Checks the text form of a registry tree in both directions. RegistryText::read yields either a
 * RegistryNode tree or an Error with a line and message, and RegistryText::write turns a tree back
 * into text. The tests feed damaged text, compare written text exactly, and read it again to show
 * that nothing is lost. The last test swaps in other conventions for comparing names and
 * converting string data, which must be passed to the tree, the writer and the reader alike.
 */
#include "platform/win32/RegistryText.h"

#include "platform/win32/Registry.h"

#include <gmock/gmock.h>

namespace {

#define HEADER "Windows Registry Editor Version 5.00\n\n"

struct Malformed {
    const char* fault;
    const char* text;
    // Counted from 1, header included.
    std::size_t line;
};

// Each row holds a single fault, so the reported line can only come from that one. In the last row
// the blank line counts too: the header takes 1 and 2, the first key and value 3 and 4, the gap 5,
// the second key 6, and the bad dword 7.
const Malformed malformed[] = {
    {"empty file", "", 1},
    {"other header", "REGEDIT4\n\n[HKEY_CURRENT_USER]\n", 1},
    {"value before any key", HEADER "\"a\"=dword:00000001\n", 3},
    {"key of another root", HEADER "[HKEY_LOCAL_MACHINE\\x]\n", 3},
    {"root name as a prefix only", HEADER "[HKEY_CURRENT_USERS]\n", 3},
    {"unclosed key line", HEADER "[HKEY_CURRENT_USER\\x\n", 3},
    {"control character in a key", HEADER "[HKEY_CURRENT_USER\\a\x01]\n", 3},
    {"short dword", HEADER "[HKEY_CURRENT_USER]\n\"a\"=dword:12\n", 4},
    {"dword of nine digits", HEADER "[HKEY_CURRENT_USER]\n\"a\"=dword:000000012\n", 4},
    {"unknown escape", HEADER "[HKEY_CURRENT_USER]\n\"a\"=\"x\\ty\"\n", 4},
    {"unclosed text", HEADER "[HKEY_CURRENT_USER]\n\"a\"=\"abc\n", 4},
    {"text after the closing quote", HEADER "[HKEY_CURRENT_USER]\n\"a\"=\"abc\"x\n", 4},
    {"missing equals", HEADER "[HKEY_CURRENT_USER]\n\"a\" dword:00000001\n", 4},
    {"unquoted name", HEADER "[HKEY_CURRENT_USER]\na=dword:00000001\n", 4},
    {"control character in a name", HEADER "[HKEY_CURRENT_USER]\n\"a\tb\"=hex:01\n", 4},
    {"bad hex byte", HEADER "[HKEY_CURRENT_USER]\n\"a\"=hex:01,0g\n", 4},
    {"single-digit byte", HEADER "[HKEY_CURRENT_USER]\n\"a\"=hex:1,02\n", 4},
    {"trailing comma", HEADER "[HKEY_CURRENT_USER]\n\"a\"=hex:01,\n", 4},
    {"unclosed hex type", HEADER "[HKEY_CURRENT_USER]\n\"a\"=hex(1:01\n", 4},
    {"deletion mark", HEADER "[HKEY_CURRENT_USER]\n\"a\"=-\n", 4},
    {"fault after good lines", HEADER "[HKEY_CURRENT_USER]\n\"a\"=hex:01\n\n[HKEY_CURRENT_USER\\b]\n@=dword:x\n", 7},
};

TEST(RegistryText, MalformedTextNamesTheLineOfTheFault)
{
    for (const Malformed& row : malformed) {
        const auto result = RegistryText::read(row.text, "HKEY_CURRENT_USER");
        // The pointer refers into result, which therefore has to stay a named variable. It is null
        // when the text was accepted.
        const auto* error = std::get_if<RegistryText::Error>(&result);
        ASSERT_NE(error, nullptr) << row.fault;
        EXPECT_EQ(error->line, row.line) << row.fault << ": " << error->message;
        EXPECT_FALSE(error->message.empty()) << row.fault;
    }
}

TEST(RegistryText, AwkwardNamesAndTextsSurviveARoundTrip)
{
    RegistryNode root;
    // The path is a list of names, one per level, so brackets, quotes and "=@" are ordinary
    // characters here.
    RegistryNode& key = root.create({"[odd] \"key\"", "=@"});
    key.setValue("say \"hi\" \\ now", REG_SZ, {'a', '\\', '"', 0});
    key.setValue("@", REG_DWORD, {1, 0, 0, 0});
    key.setValue("", REG_SZ, {'@', 0});
    key.setValue("a=b", REG_BINARY, {0xFF});

    const std::string text = RegistryText::write("HKEY_USERS", root);
    // Key lines carry names as they are, while value names and texts escape quotes and
    // backslashes. A value really named "@" is written in quotes, since the bare @ stands for the
    // unnamed one.
    EXPECT_THAT(text, testing::HasSubstr("[HKEY_USERS\\[odd] \"key\"\\=@]\n"
                                         "\"say \\\"hi\\\" \\\\ now\"=\"a\\\\\\\"\"\n"
                                         "\"@\"=dword:00000001\n"
                                         "@=\"@\"\n"
                                         "\"a=b\"=hex:ff\n"));

    const auto reread = RegistryText::read(text, "HKEY_USERS");
    const auto* tree = std::get_if<RegistryNode>(&reread);
    ASSERT_NE(tree, nullptr);
    // Writing the reread tree must give identical text, which covers all names, types, data and
    // their order at once.
    EXPECT_EQ(RegistryText::write("HKEY_USERS", *tree), text);
    // The lookup uses other capitals, as the default comparison ignores case.
    const RegistryNode* found = tree->find({"[ODD] \"KEY\"", "=@"});
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->values().size(), 4u);
    EXPECT_EQ(found->values()[0].name, "say \"hi\" \\ now");
    EXPECT_EQ(found->values()[0].data, (std::vector<BYTE>{'a', '\\', '"', 0}));
    EXPECT_EQ(found->values()[1].name, "@");
    EXPECT_EQ(found->values()[2].name, "");
}

} // namespace

namespace {

// A file with one key `depth` levels deep, each level named `name`.
std::string deepKeyFile(std::size_t depth, const std::string& name)
{
    std::string text = HEADER "[HKEY_CURRENT_USER";
    for (std::size_t level = 0; level < depth; ++level)
        text += "\\" + name;
    return text + "]\n";
}

} // namespace

TEST(RegistryText, KeysBeyondTheWindowsLimitsAreDamage)
{
    struct Case {
        const char* what;
        std::size_t depth;
        std::size_t nameLength;
        bool readable;
    };
    // Rows stand on both sides of each limit: 512 levels below the root, and 255 characters in a
    // name. The row with 100000 levels must also end in an ordinary error.
    const Case cases[] = {
        {"deepest key", 512, 1, true},
        {"one level too deep", 513, 1, false},
        {"very deep", 100000, 1, false},
        {"longest name", 1, 255, true},
        {"name too long", 3, 256, false},
    };
    for (const Case& row : cases) {
        const auto result = RegistryText::read(deepKeyFile(row.depth, std::string(row.nameLength, 'a')), "HKEY_CURRENT_USER");
        if (!row.readable) {
            const auto* error = std::get_if<RegistryText::Error>(&result);
            ASSERT_NE(error, nullptr) << row.what;
            EXPECT_EQ(error->line, 3u) << row.what;
            continue;
        }
        const auto* tree = std::get_if<RegistryNode>(&result);
        ASSERT_NE(tree, nullptr) << row.what;
        // Whatever can be read at the limit must also be writable in a form that reads back.
        const std::string text = RegistryText::write("HKEY_CURRENT_USER", *tree);
        EXPECT_TRUE(std::holds_alternative<RegistryNode>(RegistryText::read(text, "HKEY_CURRENT_USER"))) << row.what;
    }
}

TEST(RegistryText, SectionsInAnyOrderMakeTheSameTree)
{
    // "c" appears twice, the second time as "C". Both sections merge into the first spelling, and
    // "Z" replaces the number of "z" without moving it, so 4 is written before "a". Subkeys come
    // out sorted, values in order of first appearance. The root and "b", which have no section of
    // their own here, still get one when written.
    const std::string reversed = HEADER "[HKEY_CURRENT_USER\\c]\n\"z\"=dword:00000003\n\"a\"=dword:00000001\n\n"
                                        "[HKEY_CURRENT_USER\\b\\y]\n\n"
                                        "[HKEY_CURRENT_USER\\b\\x]\n\n"
                                        "[HKEY_CURRENT_USER\\a]\n@=\"first\"\n\n"
                                        "[HKEY_CURRENT_USER\\C]\n\"Z\"=dword:00000004\n";
    const auto result = RegistryText::read(reversed, "HKEY_CURRENT_USER");
    const auto* tree = std::get_if<RegistryNode>(&result);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(RegistryText::write("HKEY_CURRENT_USER", *tree),
              HEADER "[HKEY_CURRENT_USER]\n\n"
                     "[HKEY_CURRENT_USER\\a]\n@=\"first\"\n\n"
                     "[HKEY_CURRENT_USER\\b]\n\n"
                     "[HKEY_CURRENT_USER\\b\\x]\n\n"
                     "[HKEY_CURRENT_USER\\b\\y]\n\n"
                     "[HKEY_CURRENT_USER\\c]\n\"z\"=dword:00000004\n\"a\"=dword:00000001\n\n");
}

namespace {

// Conventions of a store unlike the design program's: names compare exactly and string data
// are UTF-16LE, here of ASCII text only.
int compareExactly(std::string_view a, std::string_view b)
{
    return a.compare(b);
}

// Returns text only if wideOfAscii would rebuild exactly the same bytes from it; with no result
// the writer falls back to hexadecimal.
std::optional<std::string> asciiOfWide(std::span<const BYTE> data)
{
    // The length is tested first, so the index data.size() - 2 cannot wrap around on short data.
    // An odd length or a missing final zero pair rules out text.
    if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 2] != 0 || data.back() != 0)
        return std::nullopt;
    std::string text;
    // Stops before the final pair. A zero unit earlier on is refused, because text could not carry
    // it: 68 00 69 00 00 00 gives "hi", but with another 00 00 appended the unit at index 4 is
    // zero.
    for (std::size_t i = 0; i + 2 < data.size(); i += 2) {
        if (data[i] == 0 || data[i] >= 0x80 || data[i + 1] != 0)
            return std::nullopt;
        text += static_cast<char>(data[i]);
    }
    return text;
}

std::optional<std::vector<BYTE>> wideOfAscii(std::string_view text)
{
    std::vector<BYTE> data;
    for (char c : text) {
        // Only ASCII can be widened by adding a zero byte; without a result, read reports the line
        // as a fault.
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        data.insert(data.end(), {static_cast<BYTE>(c), 0});
    }
    // The terminator is always added, so an empty text becomes two zero bytes.
    data.insert(data.end(), {0, 0});
    return data;
}

} // namespace

TEST(RegistryText, AStoreMayCompareNamesByItsOwnRuleAndHoldWideStrings)
{
    const RegistryConventions wide{compareExactly, registryNameBytes, asciiOfWide, wideOfAscii};
    // The tree needs the comparison from the start, or "KEY" and "Key" would become one key.
    RegistryNode root(wide.compareNames);
    root.create({"KEY"});
    RegistryNode& key = root.create({"Key"});
    key.setValue("text", REG_SZ, {'h', 0, 'i', 0, 0, 0});
    // A second terminator and, in the next value, an odd length both keep the data from being
    // shown as text, so they appear as hex(1).
    key.setValue("TEXT", REG_SZ, {'h', 0, 'i', 0, 0, 0, 0, 0});
    key.setValue("odd", REG_SZ, {'h', 0, 0});
    const std::string text = RegistryText::write("HKEY_USERS", root, wide);
    EXPECT_EQ(text, HEADER "[HKEY_USERS]\n\n"
                           "[HKEY_USERS\\KEY]\n\n"
                           "[HKEY_USERS\\Key]\n\"text\"=\"hi\"\n\"TEXT\"=hex(1):68,00,69,00,00,00,00,00\n\"odd\"=hex(1):68,00,00\n\n");
    const auto reread = RegistryText::read(text, "HKEY_USERS", wide);
    const auto* tree = std::get_if<RegistryNode>(&reread);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(RegistryText::write("HKEY_USERS", *tree, wide), text);
    EXPECT_EQ(tree->find({"Key"})->value("text")->data, (std::vector<BYTE>{'h', 0, 'i', 0, 0, 0}));
    // Exact comparison also applies to the tree that was read, so another spelling finds nothing.
    EXPECT_EQ(tree->find({"key"}), nullptr);

    // The design program's conventions keep the same bytes as hexadecimal and fold case.
    EXPECT_THAT(RegistryText::write("HKEY_USERS", root), testing::HasSubstr("\"text\"=hex(1):68,00,69,00,00,00\n"));
    const auto refused = RegistryText::read(HEADER "[HKEY_USERS]\n\"a\"=\"caf\xC3\xA9\"\n", "HKEY_USERS", wide);
    ASSERT_TRUE(std::holds_alternative<RegistryText::Error>(refused));
    EXPECT_EQ(std::get<RegistryText::Error>(refused).line, 4u);
}
