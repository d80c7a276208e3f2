/*
 * Checks the registry functions against a simulated registry that is kept as export text. Values
 * are written and read back both as text and as raw bytes, which shows the conversion between the
 * UTF-8 of the callers and the UTF-16 of the registry. Calls report success as a bool and, where
 * they take one, the reason in an error variable, with 0 for failures that are not a Windows
 * error. The 32-bit or 64-bit view comes from the engine state and the computer from a parameter,
 * so the same key path can lead to different keys.
 */
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class RegistryFunctionsTest : public OperationsFixture {
protected:

    // Fetches the stored bytes without conversion, so tests can count terminators that the text
    // functions hide. A failed read is recorded and whatever data holds is returned, so the test
    // goes on.
    static std::vector<BYTE> bytesOf(HKEY root, const char* key, const char* value, DWORD expectedType)
    {
        DWORD error = 0;
        std::vector<BYTE> data;
        EXPECT_TRUE(RegReadKeyValueRaw(root, key, value, "", error, data, expectedType)) << value;
        return data;
    }
};

TEST_F(RegistryFunctionsTest, ReadsGiveWhatTheValuesHold)
{
    DWORD error = 0;
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "Text", "", error, "abc"));
    // The length is given because the text contains a zero character, at which a plain literal
    // would end.
    ASSERT_TRUE(RegWriteMultiString(HKEY_CURRENT_USER, "Software\\Acme", "Items", "", error, std::string("a\0b", 3)));
    ASSERT_TRUE(RegWriteBinary(HKEY_CURRENT_USER, "Software\\Acme", "Bytes", "", error, {0x01, 0xFF}));
    ASSERT_TRUE(RegWriteExpandString(HKEY_CURRENT_USER, "Software\\Acme", "Path", "", error, "%TEMP%\\x"));
    ASSERT_TRUE(RegWriteDword(HKEY_CURRENT_USER, "Software\\Acme", "Number", "", error, 0xFFFFFFFE));
    // Writing an empty value and deleting it again leaves a key that exists but has no values.
    ASSERT_TRUE(RegWriteValueRaw(HKEY_CURRENT_USER, "Software\\Empty", "", "", error, 0, nullptr, REG_NONE));
    ASSERT_TRUE(RegDeleteValueEx(HKEY_CURRENT_USER, "Software\\Empty", "", "", error));

    // Three characters and a terminator are 4 UTF-16 units, so 8 bytes. The list below needs a, 0,
    // b, 0 and a closing 0: 5 units, 10 bytes.
    EXPECT_EQ(bytesOf(HKEY_CURRENT_USER, "Software\\Acme", "Text", REG_SZ).size(), 8u);
    EXPECT_EQ(bytesOf(HKEY_CURRENT_USER, "Software\\Acme", "Items", REG_MULTI_SZ).size(), 10u);
    std::string text;
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, "Software\\Acme", "Text", error, text));
    EXPECT_EQ(text, "abc");
    // This form takes one path whose last part is the value name. The result keeps the zero after
    // each item and drops the one that closes the list.
    EXPECT_TRUE(RegReadMultiString(HKEY_CURRENT_USER, "Software\\Acme\\Items", text, ""));
    EXPECT_EQ(text, std::string("a\0b\0", 4));
    EXPECT_TRUE(RegReadBinary(HKEY_CURRENT_USER, "Software\\Acme\\Bytes", text, ""));
    // Each byte becomes the character with that number, in UTF-8: 0xFF turns into the two bytes C3
    // BF.
    EXPECT_EQ(text, "\x01\xC3\xBF");
    EXPECT_TRUE(RegReadExpandString(HKEY_CURRENT_USER, "Software\\Acme", "Path", error, text));
    // The variable reference comes back as written; reading does not expand it.
    EXPECT_EQ(text, "%TEMP%\\x");
    DWORD number = 0;
    EXPECT_TRUE(RegReadDword(HKEY_CURRENT_USER, "Software\\Acme", "Number", error, number));
    EXPECT_EQ(number, 0xFFFFFFFEu);
    EXPECT_TRUE(RegEnumNames(HKEY_CURRENT_USER, "Software\\Empty", text, "", false));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(RegListValueNames(HKEY_CURRENT_USER, "Software\\Acme", text, ""));
    // Value names keep the order in which they were written, with line ends between them and none
    // after the last.
    EXPECT_EQ(text, "Text\r\nItems\r\nBytes\r\nPath\r\nNumber");
    EXPECT_TRUE(RegListSubKeyNames(HKEY_CURRENT_USER, "Software", text, ""));
    EXPECT_EQ(text, "Acme\r\nEmpty\r\nMicrosoft\r\nODBC");

    // Digits are taken in pairs and a single last digit is a byte of its own. The third text
    // splits into ff, 0x and 12: from the pair that is no hex number on, the bytes are 0.
    EXPECT_THAT(HexTextToBytes("0A1"), testing::ElementsAre(0x0A, 0x01));
    EXPECT_THAT(HexTextToBytes(""), testing::IsEmpty());
    EXPECT_THAT(HexTextToBytes("ff0x12"), testing::ElementsAre(0xFF, 0x00, 0x00));
    // Positions count from 1 and in UTF-16 units, with 0 for not found. The emoji below takes two
    // units, which puts the backslash at 3.
    EXPECT_EQ(LastCharPos(U'\\', "a\\b\\c"), 4);
    EXPECT_EQ(LastCharPos(U'\\', "\xF0\x9F\x98\x80\\"), 3);
    EXPECT_EQ(LastCharPos(U'\\', "abc"), 0);
}

TEST_F(RegistryFunctionsTest, FailuresSayWhyOrNothing)
{
    DWORD error = 99;
    std::string text;
    DWORD type = 0;
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "Text", "", error, "abc"));
    EXPECT_FALSE(RegReadExpandString(HKEY_CURRENT_USER, "Software\\Acme", "Text", error, text));
    // The value exists but has another type. That is no Windows error, so the call fails with 0; a
    // path that cannot be split into key and value does the same.
    EXPECT_EQ(error, 0u);
    EXPECT_FALSE(RegReadString(HKEY_CURRENT_USER, "Software\\Missing", "Text", error, text));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(RegReadMultiStringEx(HKEY_CURRENT_USER, "no backslash", text, "", error));
    EXPECT_EQ(error, 0u);
    // An empty part in the key path is refused, as is a control character in a value name below.
    EXPECT_FALSE(RegWriteString(HKEY_CURRENT_USER, "Software\\\\Acme", "x", "", error, "abc"));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "bell\a", "", error, "abc"));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Software still has subkeys, and a key is not deleted together with them.
    EXPECT_FALSE(RegDeleteKeyView(HKEY_CURRENT_USER, "Software", error, ""));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(RegDeleteValueEx(HKEY_CURRENT_USER, "Software\\Acme", "Other", "", error));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(RegEnumNames(HKEY_CURRENT_USER, "Software\\Missing", text, "", true));
    EXPECT_FALSE(RegKeyHasDefaultValue(HKEY_CURRENT_USER, "Software\\Acme", ""));
    EXPECT_TRUE(RegGetValueType(HKEY_CURRENT_USER, "Software\\Acme", "Text", "", type));
    EXPECT_EQ(type, REG_SZ);
    EXPECT_FALSE(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "Other", ""));
    // The existence check answers FALSE for a computer that cannot be reached, just as for a
    // missing key. The write below tells the two apart by its error.
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "NOWHERE"));
    EXPECT_FALSE(RegWriteDword(HKEY_LOCAL_MACHINE, "SOFTWARE", "x", "NOWHERE", error, 1));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_BAD_NETPATH));
}

TEST_F(RegistryFunctionsTest, AHandWrittenExportReadsBackAndWritesShowAsText)
{
    // The keys lie under WOW6432Node while the calls name SOFTWARE\Hand, since the 32-bit view is
    // in force here. The text also covers escaped quotes, a number, typed hex data and an unnamed
    // value.
    writeHostFile(root() / "registry" / "HKEY_LOCAL_MACHINE.reg",
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Hand]\r\n"
        "\"Name\"=\"Caf\xC3\xA9 \\\"du\\\" coin\"\r\n"
        "\"Count\"=dword:0000002a\r\n"
        "\"List\"=hex(7):6f,00,6e,00,65,00,00,00,74,00,77,00,6f,00,00,00,00,00\r\n"
        "\"Where\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\r\n"
        "@=hex:de,ad,be,ef\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Hand\\Empty]\r\n");
    DWORD error = 0;
    std::string text;
    DWORD number = 0;
    EXPECT_TRUE(RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand", "Name", error, text));
    EXPECT_EQ(text, "Caf\xC3\xA9 \"du\" coin");
    // The text has 14 characters. The accented letter takes two bytes in UTF-8 but one unit in
    // UTF-16, so there are 28 bytes and 2 for the terminator.
    EXPECT_EQ(bytesOf(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand", "Name", REG_SZ).size(), 2u * 14 + 2);
    EXPECT_TRUE(RegReadDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand", "Count", error, number));
    EXPECT_EQ(number, 42u);
    EXPECT_TRUE(RegReadMultiStringValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand", "List", "", error, text));
    EXPECT_EQ(text, std::string("one\0two\0", 8));
    EXPECT_TRUE(RegReadExpandString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand", "Where", error, text));
    EXPECT_EQ(text, "%TEMP%");
    // The trailing backslash leaves the value name empty, which means the key's default value,
    // written as @ in the export.
    EXPECT_TRUE(RegReadBinary(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand\\", text, ""));
    EXPECT_EQ(text, "\xC3\x9E\xC2\xAD\xC2\xBE\xC3\xAF");
    EXPECT_TRUE(RegKeyExistsEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand\\Empty", ""));
    EXPECT_TRUE(RegEnumNames(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand\\Empty", text, "", true));
    EXPECT_EQ(text, "");

    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Hand", "Added", "", error, "na\xC3\xAFve"));
    // The accented text is stored readably and not as hex, on a line of its own.
    EXPECT_THAT(hive(), HasSubstr("\n\"Added\"=\"na\xC3\xAFve\"\n"));
}

TEST_F(RegistryFunctionsTest, TheEnginesViewIsInEveryCall)
{
    DWORD error = 0;
    std::string text;
    // Written while the 32-bit view is in force, so this copy ends up under WOW6432Node.
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "View", "", error, "32"));
    TheEngineState().registryViewFlag = KEY_WOW64_64KEY;
    // The same path now leads to the 64-bit key, which does not exist yet.
    EXPECT_FALSE(RegKeyExistsEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", ""));
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "View", "", error, "64"));
    EXPECT_TRUE(RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", error, text));
    // The folder without "(x86)" confirms that the 64-bit view is being read.
    EXPECT_EQ(text, "C:\\Program Files");
    EXPECT_TRUE(RegDeleteKeyView(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", error, ""));
    TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    // The delete above removed the 64-bit key alone; the 32-bit value is still there. The last
    // check agrees, as the remaining key's heading contains WOW6432Node.
    EXPECT_TRUE(RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "View", error, text));
    EXPECT_EQ(text, "32");
    EXPECT_THAT(hive(), testing::Not(HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme]")));
}

TEST_F(RegistryFunctionsTest, RemoteComputersAndTheDeleteFallback)
{
    // This computer lacks the delete call that takes a view, so deleting a key there has to go the
    // older way.
    writeHostFile(root() / "remote" / "Old" / "computer.txt", "RegistryDeleteKeyEx=FALSE\n");
    DWORD error = 0;
    std::vector<BYTE> data;
    // The name is given as \\OLD, old and Old in turn, and they reach the same computer.
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "Where", "\\\\OLD", error, "old"));
    EXPECT_TRUE(RegReadValueRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme\\Where", REG_SZ, "old", error, data));
    EXPECT_TRUE(RegKeyExistsEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "Old"));
    // The write went to the other computer alone. The current user's registry cannot be opened
    // there, so the next check fails too, although Software exists locally.
    EXPECT_FALSE(RegKeyExistsEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", ""));
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software", "Old"));
    ASSERT_TRUE(RegDeleteValueEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "Where", "Old", error));
    EXPECT_TRUE(RegDeleteKeyView(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", error, "Old"));
    EXPECT_FALSE(RegKeyExistsEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "Old"));
}

}
