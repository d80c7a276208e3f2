/*
 * Exercises the registry calls against a store that outlives a simulated restart, covering stored
 * bytes, sizes, name rules, listing order, deletion and handle state. Tests reach keys through the
 * fixture's create and open helpers, then mix its short setters and queries with direct Reg calls
 * where the exact arguments or return code matter. Handles belong to the running state:
 * RegistryState::reset makes earlier ones invalid, so a test that resets has to open its keys
 * again by path. ASSERT guards steps that later lines depend on, and EXPECT covers independent
 * outcomes.
 */
#include "platform/win32/Registry.h"

#include "platform/win32/tests/RegistryFixture.h"

#include <gmock/gmock.h>

#include <cstring>

using testing::ElementsAre;

namespace {

using Bytes = std::vector<BYTE>;

// The characters of a literal with its terminating zero, or without it.
template <std::size_t N>
Bytes withZero(const char (&text)[N])
{
    return Bytes(text, text + N);
}

template <std::size_t N>
Bytes withoutZero(const char (&text)[N])
{
    return Bytes(text, text + N - 1);
}

// One row of stored input. The bytes are kept raw rather than as text, because the checks compare
// exact length and content, terminators included.
struct TypedValue {
    const char* name;
    DWORD type;
    Bytes data;
};

// Names must differ even when case is ignored, since one key receives all rows and the test counts
// them afterwards. Several rows deliberately do not fit their type: a REG_SZ without a terminator,
// a two-byte REG_DWORD, and a type number of 0x1234. Data must stay within the 64 bytes that
// expectStored offers. The last row, with the empty name, is the key's default value.
const TypedValue typedValues[] = {
    {"Text without terminator", REG_SZ, withoutZero("abc")},
    {"Empty text", REG_SZ, withZero("")},
    {"Terminated text", REG_SZ, withZero("a \"b\" \\c")},
    {"Text with inner zero", REG_SZ, withoutZero("a\0b\0")},
    {"No bytes", REG_SZ, {}},
    {"Western text", REG_SZ, withZero("\xBB \xA7 \xB2 \xB0\x80")},
    {"Text with a tab", REG_SZ, withZero("a\tb")},
    {"Expandable", REG_EXPAND_SZ, withZero("%TEMP%\\x")},
    {"Several", REG_MULTI_SZ, withZero("one\0two\0")},
    {"Double", REG_BINARY, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}},
    {"Empty binary", REG_BINARY, {}},
    {"Number", REG_DWORD, {0x0A, 0x00, 0x00, 0x80}},
    {"Short number", REG_DWORD, {0x07, 0x00}},
    {"Wide number", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Nothing", REG_NONE, {0xFF}},
    {"Unknown type", 0x1234, {0x01}},
    {"", REG_SZ, withZero("default")},
};

class RegistryTest : public RegistryFixture {
protected:
    // A failed ASSERT here leaves only this helper, not the calling test, so the remaining rows
    // are still checked. Each message carries the value name to tell the rows apart.
    static void expectStored(HKEY key, const TypedValue& expected)
    {
        DWORD type = 0;
        // The 0xEE filler makes any byte that the query counts but does not write show up as a
        // difference. Cutting the buffer to the reported size then checks length and content in
        // one comparison; a value without bytes ends as an empty vector.
        Bytes data(64, 0xEE);
        DWORD size = static_cast<DWORD>(data.size());
        ASSERT_EQ(RegQueryValueEx(key, expected.name, nullptr, &type, data.data(), &size), ERROR_SUCCESS) << expected.name;
        data.resize(size);
        EXPECT_EQ(type, expected.type) << expected.name;
        EXPECT_EQ(data, expected.data) << expected.name;
    }
};

TEST_F(RegistryTest, ValuesKeepTheirTypeAndExactBytesAcrossARestart)
{
    HKEY key = create("SOFTWARE\\Test");
    for (const TypedValue& value : typedValues)
        ASSERT_EQ(setBytes(key, value.name, value.type, value.data), ERROR_SUCCESS) << value.name;
    // Checking before the reset separates a fault in setting values from one in saving or loading
    // them.
    for (const TypedValue& value : typedValues)
        expectStored(key, value);

    RegistryState::reset();
    // The old handle does not survive the reset, so the key has to be found again by its path.
    ASSERT_EQ(open("SOFTWARE\\Test", key), ERROR_SUCCESS);
    for (const TypedValue& value : typedValues)
        expectStored(key, value);
    // Reading each row by name would not notice an extra value; the count does.
    EXPECT_EQ(valueNames(key).size(), std::size(typedValues));
}

TEST_F(RegistryTest, QueryReportsSizesAndRefusesSmallBuffers)
{
    HKEY key = create("Sizes");
    ASSERT_EQ(setBytes(key, "Blob", REG_BINARY, {1, 2, 3, 4, 5}), ERROR_SUCCESS);

    DWORD type = 0;
    DWORD size = 0;
    // A null buffer with a size pointer asks only for type and length.
    EXPECT_EQ(RegQueryValueEx(key, "Blob", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, 5u);

    BYTE buffer[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // Four bytes cannot hold five. The call must report the needed size and leave the buffer
    // alone, so a caller can allocate and retry without meeting partial data.
    size = 4;
    EXPECT_EQ(RegQueryValueEx(key, "Blob", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 5u);
    EXPECT_THAT(buffer, ElementsAre(9, 9, 9, 9, 9, 9, 9, 9));

    size = 5;
    EXPECT_EQ(RegQueryValueEx(key, "Blob", nullptr, nullptr, buffer, &size), ERROR_SUCCESS);
    EXPECT_THAT(buffer, ElementsAre(1, 2, 3, 4, 5, 9, 9, 9));

    // With neither buffer nor size the call is a plain existence check, while a buffer without a
    // size is refused because its capacity is unknown.
    EXPECT_EQ(RegQueryValueEx(key, "Blob", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, "Blob", nullptr, nullptr, buffer, nullptr), ERROR_INVALID_PARAMETER);
    size = sizeof buffer;
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, buffer, &size), ERROR_FILE_NOT_FOUND);
    // A null name asks for the default value, which this key does not have.
    EXPECT_EQ(RegQueryValueEx(key, nullptr, nullptr, &type, buffer, &size), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, NamesIgnoreCaseButKeepIt)
{
    HKEY key = create("Software\\Case");
    ASSERT_EQ(setDword(key, "Width", 1), ERROR_SUCCESS);
    ASSERT_EQ(setDword(key, "Height", 2), ERROR_SUCCESS);
    // This overwrites the first value instead of adding a third: the number becomes 3, while the
    // name keeps its first spelling and its place before "Height".
    ASSERT_EQ(setDword(key, "WIDTH", 3), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "width"), 3u);
    EXPECT_THAT(valueNames(key), ElementsAre("Width", "Height"));

    // Case folding reaches past ASCII: bytes 0xC9 and 0xE9 count as the same letter.
    ASSERT_EQ(setDword(key, "\xC9t\xE9", 4), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "\xE9T\xC9"), 4u);

    HKEY same = nullptr;
    ASSERT_EQ(open("SOFTWARE\\CASE", same), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(same, "HEIGHT"), 2u);
    HKEY root = nullptr;
    ASSERT_EQ(open(nullptr, root), ERROR_SUCCESS);
    // The key was opened as "SOFTWARE", yet the listing shows the spelling it was created with.
    EXPECT_THAT(subkeyNames(root), ElementsAre("Software"));
}

TEST_F(RegistryTest, DefaultValueIsTheUnnamedOne)
{
    HKEY key = create("Default");
    // Null and the empty string are two ways to name the same value, so it is set through one and
    // read and deleted through the other.
    ASSERT_EQ(setDword(key, nullptr, 12), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, ""), 12u);
    EXPECT_EQ(RegDeleteValue(key, ""), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, CreateReportsWhetherTheKeyIsNew)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A\\B\\C", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // Leading, doubled and trailing backslashes add no levels, so this resolves to the existing
    // A\B. The handle now stands for that key, and the next call finds "c" relative to it.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "\\a\\\\b\\", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    ASSERT_EQ(RegCreateKeyEx(key, "c", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // An empty subkey stands for the handle's own key, which by definition exists already.
    ASSERT_EQ(RegCreateKeyEx(key, "", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

    HKEY opened = nullptr;
    EXPECT_EQ(open("A\\B\\C", opened), ERROR_SUCCESS);
    // A missing last level and a missing middle level give the same error.
    EXPECT_EQ(open("A\\B\\D", opened), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(open("A\\X\\C", opened), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AnEmptySubkeyOpensTheSameKeyAsANewHandle)
{
    HKEY key = create("Same");
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyEx(key, nullptr, 0, KEY_READ, &again), ERROR_SUCCESS);
    HKEY third = nullptr;
    ASSERT_EQ(RegOpenKeyEx(key, "", 0, KEY_READ, &third), ERROR_SUCCESS);
    EXPECT_NE(again, key);
    EXPECT_NE(third, again);
    // Closing one handle must not affect the others on the same key. The write that follows goes
    // through a handle opened with KEY_READ, so the requested access is expected not to restrict
    // it.
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    ASSERT_EQ(setDword(again, "Still", 1), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(third, "Still"), 1u);
}

// The names are created out of order and in mixed case. "Alpha" precedes "ALPHA2" as its prefix,
// and the name starting with 0xE9 comes last, which holds only if bytes are compared as unsigned.
TEST_F(RegistryTest, SubkeysAreListedInCaseInsensitiveOrder)
{
    HKEY key = create("Order");
    for (const char* name : {"beta", "_under", "Alpha", "gamma", "ALPHA2", "a", "\xE9t\xE9", "Zulu"})
        RegCloseKey(create(name, key));
    // Upper case is compared, so '_' (0x5F) comes after every letter.
    EXPECT_THAT(subkeyNames(key), ElementsAre("a", "Alpha", "ALPHA2", "beta", "gamma", "Zulu", "_under", "\xE9t\xE9"));
}

TEST_F(RegistryTest, ValuesAreListedInCreationOrder)
{
    HKEY key = create("Values");
    DWORD number = 0;
    for (const char* name : {"zeta", "Alpha", "", "mid"})
        ASSERT_EQ(setDword(key, name, ++number), ERROR_SUCCESS);
    // Removing the second of four values shifts those behind it; "mid" must still be found with
    // its own number, 4. Setting the name again makes a new value, listed last and with the new
    // spelling.
    ASSERT_EQ(RegDeleteValue(key, "alpha"), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "mid"), 4u);
    ASSERT_EQ(setDword(key, "ALPHA", 5), ERROR_SUCCESS);
    EXPECT_THAT(valueNames(key), ElementsAre("zeta", "", "mid", "ALPHA"));
    EXPECT_EQ(queryDword(key, "zeta"), 1u);
    EXPECT_EQ(queryDword(key, ""), 3u);
    EXPECT_EQ(queryDword(key, "alpha"), 5u);
}

TEST_F(RegistryTest, EnumerationRefusesSmallBuffersAndStopsAtTheEnd)
{
    HKEY key = create("Enum");
    RegCloseKey(create("Child", key));
    ASSERT_EQ(setBytes(key, "Name", REG_BINARY, {1, 2, 3}), ERROR_SUCCESS);

    char name[16];
    // On input the size counts the terminating zero, on output it does not: "Child" needs 6 and
    // reports 5.
    DWORD size = 5;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    size = 6;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(size, 5u);
    EXPECT_STREQ(name, "Child");
    size = sizeof name;
    EXPECT_EQ(RegEnumKeyEx(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    BYTE data[2] = {};
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    // First the name buffer is one short for "Name" and its zero, then the name fits but three
    // data bytes do not fit into two. dataSize is not set again in between, so the second result
    // also relies on the first refusal leaving it below 3.
    size = 4;
    EXPECT_EQ(RegEnumValue(key, 0, name, &size, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    size = 5;
    EXPECT_EQ(RegEnumValue(key, 0, name, &size, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, 3u);
    EXPECT_EQ(type, REG_BINARY);
    size = sizeof name;
    EXPECT_EQ(RegEnumValue(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryTest, DeleteKeyRefusesKeysWithSubkeys)
{
    HKEY parent = create("Parent");
    RegCloseKey(create("Child\\Grandchild", parent));

    EXPECT_EQ(RegDeleteKey(parent, "Child"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(parent, "Missing"), ERROR_FILE_NOT_FOUND);
    // A path may reach down several levels, and only its last key is deleted. "Child" then has no
    // subkeys left and can go too.
    EXPECT_EQ(RegDeleteKey(parent, "child\\GRANDCHILD"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(parent, "Child"), ERROR_SUCCESS);
    EXPECT_THAT(subkeyNames(parent), ElementsAre());
    // An empty name means the handle's own key, which a root refuses to delete; a null name is an
    // invalid argument instead.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(parent, nullptr), ERROR_INVALID_PARAMETER);

    HKEY root = nullptr;
    ASSERT_EQ(open(nullptr, root), ERROR_SUCCESS);
    // The key is deleted through its own handle, and the root handle opened beforehand must see
    // the change.
    EXPECT_EQ(RegDeleteKey(parent, ""), ERROR_SUCCESS);
    EXPECT_THAT(subkeyNames(root), ElementsAre());
}

// The handle stays known after its key is gone, so calls answer ERROR_KEY_DELETED rather than
// ERROR_INVALID_HANDLE. Closing still succeeds, because the handle itself has to be released.
TEST_F(RegistryTest, AHandleOfADeletedKeyReportsIt)
{
    HKEY doomed = create("Doomed");
    ASSERT_EQ(setDword(doomed, "Value", 1), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "doomed"), ERROR_SUCCESS);

    HKEY key = nullptr;
    char name[16];
    DWORD size = sizeof name;
    EXPECT_EQ(RegQueryValueEx(doomed, "Value", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(setDword(doomed, "Value", 2), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteValue(doomed, "Value"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumKeyEx(doomed, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumValue(doomed, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCreateKeyEx(doomed, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegOpenKeyEx(doomed, nullptr, 0, KEY_READ, &key), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKey(doomed, ""), ERROR_KEY_DELETED);
    EXPECT_EQ(RegFlushKey(doomed), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(doomed), ERROR_SUCCESS);
    EXPECT_EQ(open("Doomed", key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, UnknownAndClosedHandlesAreRefused)
{
    HKEY key = create("Handles");
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    HKEY made = nullptr;
    const HKEY bogus = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x12345678));
    // A closed handle, a made-up one and null must all be told apart from a deleted key.
    for (HKEY stale : {key, bogus, static_cast<HKEY>(nullptr)}) {
        EXPECT_EQ(RegCloseKey(stale), ERROR_INVALID_HANDLE);
        EXPECT_EQ(setDword(stale, "x", 1), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueEx(stale, "x", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegOpenKeyEx(stale, nullptr, 0, KEY_READ, &made), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteKey(stale, "x"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegFlushKey(stale), ERROR_INVALID_HANDLE);
    }
    // Closing a predefined root succeeds.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);

    HKEY beforeReset = create("Handles");
    RegistryState::reset();
    EXPECT_EQ(RegFlushKey(beforeReset), ERROR_INVALID_HANDLE);
    // The new handle must differ from the one before the reset, or a stale copy would silently
    // reach the new key.
    EXPECT_NE(create("Handles"), beforeReset);
}

TEST_F(RegistryTest, NamesWithControlCharactersAreRefused)
{
    HKEY key = create("Names");
    HKEY made = nullptr;
    EXPECT_EQ(RegCreateKeyEx(key, "bad\nname", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(setDword(key, "tab\there", 1), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(setDword(key, "del\x7F", 1), ERROR_INVALID_PARAMETER);
    // The refused calls must leave nothing behind, neither a subkey nor a value.
    EXPECT_THAT(subkeyNames(key), ElementsAre());
    EXPECT_THAT(valueNames(key), ElementsAre());
}

// What could not be read back is never written: keys stay within the Windows limits.
TEST_F(RegistryTest, KeysBeyondTheWindowsLimitsAreRefused)
{
    HKEY key = create("Limits");
    HKEY made = nullptr;
    const std::string longest(255, 'n');
    EXPECT_EQ(RegCreateKeyEx(key, longest.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegCreateKeyEx(key, (longest + "n").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr),
              ERROR_INVALID_PARAMETER);

    std::string levels = "a";
    // The string starts with one level and the loop adds 509. With "Limits" that makes 511 levels
    // below the root, so "b" lands on the last permitted level, 512, and "b\c" would need 513.
    for (int level = 2; level < 511; ++level)
        levels += "\\a";
    HKEY deep = nullptr; // "Limits" and 510 levels below it
    ASSERT_EQ(RegCreateKeyEx(key, levels.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &deep, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegCreateKeyEx(deep, "b\\c", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyEx(deep, "b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr), ERROR_SUCCESS);
    EXPECT_THAT(subkeyNames(deep), ElementsAre("b"));
}

TEST_F(RegistryTest, EachRootIsItsOwnStore)
{
    const HKEY roots[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_USERS};
    // Each root stores its own index under the same path, so a mix-up between roots shows as a
    // wrong number.
    for (DWORD i = 0; i < std::size(roots); ++i)
        ASSERT_EQ(setDword(create("Shared\\Path", roots[i]), "Root", i), ERROR_SUCCESS);
    for (DWORD i = 0; i < std::size(roots); ++i) {
        HKEY key = nullptr;
        ASSERT_EQ(open("shared\\path", key, roots[i]), ERROR_SUCCESS);
        EXPECT_EQ(queryDword(key, "Root"), i);
    }
    for (const char* name : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT", "HKEY_USERS"})
        EXPECT_TRUE(std::filesystem::exists(storeFile(name))) << name;
}

} // namespace
