/*
 * Runs CRegistryKey against keys under HKEY_CURRENT_USER and checks what it stores, reads back and
 * keeps open. Values are written through one object and read through a second, through the same
 * one, or by raw Win32 calls where the stored bytes matter. The tests share one base path, so a
 * key left behind by one would change another's results, such as the created-or-opened
 * disposition.
 */
#include "framework/core/RegistryKey.h"

#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const CString kBase("Software\\ZvTest\\RegistryKey");

class RegistryKeyTest : public IsolatedRegistryTest {
protected:
    // Reads a value with plain Win32 calls, so bytes and type are checked without relying on the
    // wrapper's own queries. The value must fit in 64 bytes; a longer one makes RegQueryValueEx
    // return ERROR_MORE_DATA and the expectation fail.
    static std::vector<BYTE> RawValue(const CString& subKey, const char* name, DWORD& type)
    {
        HKEY handle = nullptr;
        std::vector<BYTE> data(64);
        DWORD size = static_cast<DWORD>(data.size());
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, subKey, 0, KEY_READ, &handle), ERROR_SUCCESS);
        EXPECT_EQ(RegQueryValueEx(handle, name, nullptr, &type, data.data(), &size), ERROR_SUCCESS);
        RegCloseKey(handle);
        // On return size holds the stored byte count, so a stray terminator would show in the
        // comparison.
        data.resize(size);
        return data;
    }
};

} // namespace

TEST_F(RegistryKeyTest, TypedValuesRoundTrip)
{
    CRegistryKey key;
    ASSERT_EQ(key.Create(kBase, HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_EQ(key.GetDisposition(), REG_CREATED_NEW_KEY);
    key.SetDWORD("dword", 0xDEADBEEF);
    key.SetInt("int", -5);
    key.SetBool("bool", true);
    key.SetDouble("double", 2.5);
    key.SetString("text", "abc");
    key.SetString("empty", "");
    key.SetDefaultDWORD(1);
    key.Close();

    CRegistryKey reader;
    ASSERT_EQ(reader.Open(kBase, HKEY_CURRENT_USER), ERROR_SUCCESS);
    DWORD dword = 0, system = 0;
    int integer = 0;
    bool flag = false;
    double number = 0;
    // Starts non-empty, so a query that left it alone could not pass for one that read the empty
    // string.
    CString text, empty("x");
    EXPECT_EQ(reader.QueryDWORD("dword", dword), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryInt("int", integer), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryBool("bool", flag), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryDouble("double", number), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryString("text", text), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryString("empty", empty), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryDefaultDWORD(system), ERROR_SUCCESS);
    EXPECT_EQ(dword, 0xDEADBEEFu);
    EXPECT_EQ(integer, -5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 2.5);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(system, 1u);
}

TEST_F(RegistryKeyTest, StringsAreStoredWithoutTerminator)
{
    CRegistryKey key;
    key.Create(kBase, HKEY_CURRENT_USER);
    key.SetString("text", "abc");
    key.SetString("empty", "");
    key.Close();
    DWORD type = 0;
    EXPECT_EQ(RawValue(kBase, "text", type), (std::vector<BYTE>{'a', 'b', 'c'}));
    EXPECT_EQ(type, REG_SZ);
    // An empty string is stored as a single zero byte, not as a value of no bytes.
    EXPECT_EQ(RawValue(kBase, "empty", type), std::vector<BYTE>{0});
}

TEST_F(RegistryKeyTest, QueriesOfTheWrongTypeOrSizeLeaveTheValue)
{
    CRegistryKey key;
    key.Create(kBase, HKEY_CURRENT_USER);
    key.SetDouble("double", 1.0);
    key.SetString("text", "1234");
    key.SetDWORD("seven", 7);
    const BYTE twoBytes[] = {1, 2};
    key.SetBinary("short", twoBytes, 2);

    // Marker values: a failed query that still wrote to its output would change them.
    DWORD dword = 99;
    double number = 99;
    CString text("kept");
    bool flag = false;
    EXPECT_NE(key.QueryDWORD("double", dword), ERROR_SUCCESS);
    // The text has four bytes, the size of a DWORD, so only the type tells them apart.
    EXPECT_NE(key.QueryDWORD("text", dword), ERROR_SUCCESS);
    EXPECT_NE(key.QueryDouble("short", number), ERROR_SUCCESS);
    EXPECT_NE(key.QueryDouble("seven", number), ERROR_SUCCESS);
    EXPECT_NE(key.QueryString("seven", text), ERROR_SUCCESS);
    EXPECT_EQ(key.QueryDWORD("missing", dword), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(dword, 99u);
    EXPECT_EQ(number, 99);
    EXPECT_EQ(text, "kept");
    // A bool query accepts a DWORD other than 0 and 1; 7 reads as true.
    EXPECT_EQ(key.QueryBool("seven", flag), ERROR_SUCCESS);
    EXPECT_TRUE(flag);
}

TEST_F(RegistryKeyTest, EmptySubKeyAndNullRootReopenThePreviousKey)
{
    CRegistryKey key;
    key.Create(kBase + "\\Inner", HKEY_CURRENT_USER);
    key.SetInt("value", 3);
    // With no path and no root the object falls back on the ones it used last; reading 3 below
    // shows it is Inner again and not the base key.
    EXPECT_EQ(key.Create("", nullptr), ERROR_SUCCESS);
    EXPECT_EQ(key.GetDisposition(), REG_OPENED_EXISTING_KEY);
    int value = 0;
    EXPECT_EQ(key.QueryInt("value", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 3);
}

TEST_F(RegistryKeyTest, RecreateEmptiesANestedTree)
{
    CRegistryKey key;
    // RegDeleteKey refuses a key that has subkeys, so clearing Tree means removing Deep and A
    // first.
    key.Create(kBase + "\\Tree\\A\\Deep", HKEY_CURRENT_USER);
    key.SetInt("x", 1);
    key.Create(kBase + "\\Tree\\B", HKEY_CURRENT_USER);
    key.Create(kBase + "\\Tree", HKEY_CURRENT_USER);
    key.SetInt("y", 2);

    ASSERT_EQ(key.Recreate(kBase + "\\Tree", HKEY_CURRENT_USER), ERROR_SUCCESS);
    CStringArray children;
    EXPECT_EQ(key.EnumSubKeys(children), ERROR_SUCCESS);
    EXPECT_EQ(children.GetSize(), 0);
    int y = 0;
    EXPECT_EQ(key.QueryInt("y", y), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(key.IsOpen());
}

TEST_F(RegistryKeyTest, OpenOrCreateAndEnumeration)
{
    CRegistryKey key;
    EXPECT_EQ(key.Open(kBase + "\\Missing", HKEY_CURRENT_USER), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(key.OpenOrCreate(kBase + "\\Parent\\Walls", HKEY_CURRENT_USER), ERROR_SUCCESS);
    key.Create(kBase + "\\Parent\\Loads", HKEY_CURRENT_USER);
    key.Open(kBase + "\\Parent", HKEY_CURRENT_USER);
    CStringArray children;
    key.EnumSubKeys(children);
    ASSERT_EQ(children.GetSize(), 2);
    // Walls was created first, so the order expected here is by name, not by creation.
    EXPECT_EQ(children[0], "Loads");
    EXPECT_EQ(children[1], "Walls");
}

TEST_F(RegistryKeyTest, DestructorClosesAnOpenKey)
{
    // Outlives the object as a bare value. No other key may be opened before the check, since
    // Windows could hand out the same handle value again.
    HKEY handle = nullptr;
    {
        CRegistryKey key;
        key.Create(kBase, HKEY_CURRENT_USER);
        handle = key.GetHandle();
    }
    EXPECT_EQ(RegCloseKey(handle), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryKeyTest, LongTextsComeBackWhole)
{
    CRegistryKey key;
    key.Create(kBase, HKEY_CURRENT_USER);
    const CString longText('d', 9000);
    EXPECT_EQ(key.SetString("description", longText), ERROR_SUCCESS);
    CString read;
    EXPECT_EQ(key.QueryString("description", read), ERROR_SUCCESS);
    EXPECT_EQ(read, longText);
}
