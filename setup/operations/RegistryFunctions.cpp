/*
 * Reads, writes, lists and deletes registry values and keys, locally or on a named computer. The
 * public functions mostly narrow down to a few helpers: onComputer chooses the root and closes a
 * connection, onKey also opens and closes the key, and finish turns a status into a bool plus an
 * error number. The registry view is taken from the engine state for each access. Functions with
 * an error parameter reset it to 0 first, so false with error 0 means that the failure was not a
 * Windows one.
 */
#include "setup/operations/RegistryFunctions.h"

#include "setup/base/Utf8.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/RegistryData.h"

#include <algorithm>

namespace {

// An outcome that is no Windows failure: the value has another type.
constexpr LONG WrongType = -1;

// Read anew for each access, so a changed flag in the engine state counts from the next call on.
REGSAM view()
{
    return TheEngineState().registryViewFlag;
}

MachineRegistry& registry()
{
    return TheMachine().registry();
}

// Writes `error` only for a real Windows failure. A value of another type gives false and leaves
// the 0 the caller has put there.
bool finish(LONG status, DWORD& error)
{
    if (status != ERROR_SUCCESS && status != WrongType)
        error = static_cast<DWORD>(status);
    return status == ERROR_SUCCESS;
}

// Runs `action` on the root, or on the root of the computer when one is named (the
// connection is closed afterwards).
template<typename Action>
LONG onComputer(HKEY root, std::string_view computer, Action action)
{
    // `base` differs from `root` only after a connection was made, and that is how the code below
    // knows whether there is a handle to close. The caller's own root is never closed.
    HKEY base = root;
    if (!computer.empty()) {
        if (const LONG status = registry().connect(computer, root, base); status != ERROR_SUCCESS)
            return status;
    }
    const LONG status = action(base);
    if (base != root)
        registry().closeKey(base);
    return status;
}

// Runs `action` on the key opened with `access`, closed afterwards.
template<typename Action>
LONG onKey(HKEY root, std::string_view key, std::string_view computer, REGSAM access, Action action)
{
    return onComputer(root, computer, [&](HKEY base) {
        HKEY opened = nullptr;
        // If the key does not open, `action` is not run and there is nothing to close. Otherwise
        // its status is the result, and the key is closed before that status is passed on, so
        // `action` must not keep the handle.
        if (const LONG status = registry().openKey(base, key, access, opened); status != ERROR_SUCCESS)
            return status;
        const LONG status = action(opened);
        registry().closeKey(opened);
        return status;
    });
}

LONG readValue(HKEY root, std::string_view key, std::string_view value, std::string_view computer, std::vector<BYTE>& data, DWORD expectedType)
{
    data.clear();
    return onComputer(root, computer, [&](HKEY base) {
        DWORD type = REG_NONE;
        const LONG status = registry().getValue(base, key, value, view() | KEY_READ, type, data);
        // The bytes are dropped on a type mismatch, so a caller that ignores the result does not
        // take them for data of the expected type.
        if (status == ERROR_SUCCESS && type != expectedType) {
            data.clear();
            return WrongType;
        }
        return status;
    });
}

// A value path split at its last "\"; false when it has none.
bool splitValuePath(std::string_view valuePath, std::string_view& key, std::string_view& value)
{
    // "Software\App\Version" splits into the key "Software\App" and the value "Version";
    // "Software\App\" gives an empty value name, the default value. The parts are views into the
    // caller's text and live no longer than it does.
    const std::size_t last = valuePath.rfind('\\');
    if (last == std::string_view::npos)
        return false;
    key = valuePath.substr(0, last);
    value = valuePath.substr(last + 1);
    return true;
}

bool writeText(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, std::string_view text,
    DWORD type)
{
    // The size handed on is that of the converted bytes, not the length of the UTF-8 text.
    const std::vector<BYTE> data = StringData(text);
    return RegWriteValueRaw(root, key, value, computer, error, static_cast<DWORD>(data.size()), data.data(), type);
}

bool readText(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, std::string& text, DWORD type)
{
    std::vector<BYTE> data;
    // On failure `text` keeps what it held before.
    if (!RegReadKeyValueRaw(root, key, value, computer, error, data, type))
        return false;
    text = TextOfStringData(data);
    return true;
}

}

bool RegWriteValueRaw(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, DWORD size,
    const BYTE* data, DWORD type)
{
    error = 0;
    return finish(onComputer(root, computer,
                      [&](HKEY base) {
                          // The key is created and not merely opened, so writing to a missing key
                          // makes it. The handle is closed whether or not the value could be set.
                          HKEY created = nullptr;
                          if (const LONG status = registry().createKey(base, key, view() | KEY_WRITE, created); status != ERROR_SUCCESS)
                              return status;
                          const LONG status = registry().setValue(created, value, type, data, size);
                          registry().closeKey(created);
                          return status;
                      }),
        error);
}

bool RegReadKeyValueRaw(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::vector<BYTE>& data, DWORD expectedType)
{
    error = 0;
    return finish(readValue(root, key, value, computer, data, expectedType), error);
}

bool RegReadValueRaw(HKEY root, std::string_view valuePath, DWORD expectedType, std::string_view computer, DWORD& error,
    std::vector<BYTE>& data)
{
    error = 0;
    std::string_view key;
    std::string_view value;
    // A path without a backslash gives false with `error` at 0.
    if (!splitValuePath(valuePath, key, value))
        return false;
    // The connection wants the form with two leading backslashes: "PC1" becomes "\\PC1", and a
    // name that has them is left alone. An empty name stays empty, as that is what selects the
    // local registry.
    const std::string connectTo = computer.empty() || computer.starts_with("\\\\") ? std::string(computer) : "\\\\" + std::string(computer);
    return RegReadKeyValueRaw(root, key, value, connectTo, error, data, expectedType);
}

bool RegReadValueData(HKEY root, std::string_view valuePath, DWORD expectedType, std::string_view computer, std::vector<BYTE>& data)
{
    DWORD error = 0;
    return RegReadValueRaw(root, valuePath, expectedType, computer, error, data);
}

bool RegWriteString(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, std::string_view text)
{
    return writeText(root, key, value, computer, error, text, REG_SZ);
}

bool RegWriteExpandString(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::string_view text)
{
    return writeText(root, key, value, computer, error, text, REG_EXPAND_SZ);
}

bool RegWriteMultiString(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::string_view text)
{
    // A multi-string ends with an empty item, hence one more NUL than the text brings. The items
    // inside `text` must already be separated by NULs.
    return writeText(root, key, value, computer, error, std::string(text) + '\0', REG_MULTI_SZ);
}

bool RegWriteDword(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, DWORD number)
{
    // Lowest byte first, whatever the host's byte order: 0x12345678 is stored as 78 56 34 12.
    const BYTE data[] = {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)};
    return RegWriteValueRaw(root, key, value, computer, error, sizeof data, data, REG_DWORD);
}

bool RegWriteBinary(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    const std::vector<BYTE>& bytes)
{
    return RegWriteValueRaw(root, key, value, computer, error, static_cast<DWORD>(bytes.size()), bytes.data(), REG_BINARY);
}

bool RegReadString(HKEY root, std::string_view key, std::string_view value, DWORD& error, std::string& text)
{
    return readText(root, key, value, {}, error, text, REG_SZ);
}

bool RegReadExpandString(HKEY root, std::string_view key, std::string_view value, DWORD& error, std::string& text)
{
    return readText(root, key, value, {}, error, text, REG_EXPAND_SZ);
}

bool RegReadDword(HKEY root, std::string_view key, std::string_view value, DWORD& error, DWORD& number)
{
    std::vector<BYTE> data;
    if (!RegReadKeyValueRaw(root, key, value, {}, error, data, REG_DWORD))
        return false;
    // Makes the four reads below valid for data of any size. Shorter data is filled with zeros, so
    // 01 02 reads as 513; longer data is cut.
    data.resize(4);
    // The top byte is widened to DWORD before the shift because from 0x80 on it would reach the
    // sign bit of an int.
    number = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24);
    return true;
}

bool RegReadMultiStringValue(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::string& text)
{
    return readText(root, key, value, computer, error, text, REG_MULTI_SZ);
}

bool RegReadMultiString(HKEY root, std::string_view valuePath, std::string& text, std::string_view computer)
{
    // For callers that only want to know whether it worked; the reason is dropped.
    DWORD error = 0;
    return RegReadMultiStringEx(root, valuePath, text, computer, error);
}

bool RegReadMultiStringEx(HKEY root, std::string_view valuePath, std::string& text, std::string_view computer, DWORD& error)
{
    std::vector<BYTE> data;
    if (!RegReadValueRaw(root, valuePath, REG_MULTI_SZ, computer, error, data))
        return false;
    text = TextOfStringData(data);
    return true;
}

bool RegReadBinary(HKEY root, std::string_view valuePath, std::string& text, std::string_view computer)
{
    std::vector<BYTE> data;
    if (!RegReadValueData(root, valuePath, REG_BINARY, computer, data))
        return false;
    // Each byte becomes the character of the same number, so bytes from 0x80 on take two bytes of
    // UTF-8: E9 is stored as C3 A9. The size of `text` is therefore not the size of the data.
    text.clear();
    for (BYTE byte : data)
        AppendUtf8(text, byte);
    return true;
}

bool RegKeyExistsEx(HKEY root, std::string_view key, std::string_view computer)
{
    // Opening the key is the whole test, so the action has nothing to do. A key that exists but
    // cannot be opened for reading counts as absent.
    return onKey(root, key, computer, view() | KEY_READ, [](HKEY) { return ERROR_SUCCESS; }) == ERROR_SUCCESS;
}

bool RegValueExistsEx(HKEY root, std::string_view key, std::string_view value, std::string_view computer)
{
    DWORD type = REG_NONE;
    // Asking for the type is enough to find the value, and its data is not read. Any failure, also
    // one to connect or to open the key, reads as "does not exist".
    return RegGetValueType(root, key, value, computer, type);
}

bool RegKeyHasDefaultValue(HKEY root, std::string_view key, std::string_view computer)
{
    return RegValueExistsEx(root, key, "", computer);
}

bool RegGetValueType(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& type)
{
    // The two null pointers stand for data and size, so only the type is asked for. `type` is
    // meaningful only when the result is true.
    return onKey(root, key, computer, view() | KEY_READ, [&](HKEY opened) { return registry().queryValue(opened, value, &type, nullptr, nullptr); })
        == ERROR_SUCCESS;
}

bool RegDeleteValueEx(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error)
{
    error = 0;
    return finish(onKey(root, key, computer, view() | KEY_WRITE, [&](HKEY opened) { return registry().deleteValue(opened, value); }), error);
}

bool RegDeleteKeyView(HKEY root, std::string_view key, DWORD& error, std::string_view computer)
{
    error = 0;
    return finish(onComputer(root, computer,
                      [&](HKEY base) {
                          // Windows 9x has no delete with a view.
                          if (!TheMachine().profile().isNt())
                              return registry().deleteKey(base, key);
                          // This status says that the other side of a remote connection does not
                          // know the call with a view; the plain delete is then tried in its
                          // place. Other failures are returned as they are.
                          const LONG status = registry().deleteKeyEx(base, key, view());
                          return status == RPC_S_PROCNUM_OUT_OF_RANGE ? registry().deleteKey(base, key) : status;
                      }),
        error);
}

bool RegEnumNames(HKEY root, std::string_view key, std::string& list, std::string_view computer, bool subKeys)
{
    constexpr DWORD NameBuffer = 1024;
    list.clear();
    return onKey(root, key, computer, view() | KEY_READ,
               [&](HKEY opened) {
                   std::string name;
                   // The index moves up by one until a call fails. Whatever that failure is, it
                   // ends the list as a success, so false means only that the computer or the key
                   // could not be reached. A key without entries gives true and an empty list.
                   for (DWORD index = 0;; ++index) {
                       const LONG status = subKeys ? registry().enumKey(opened, index, name, NameBuffer)
                                                   : registry().enumValue(opened, index, name, NameBuffer);
                       if (status != ERROR_SUCCESS)
                           return ERROR_SUCCESS;
                       // The line break goes before each name but the first, so the list has none
                       // at its end. A default value has an empty name and shows up as an empty
                       // line.
                       list += (index == 0 ? "" : "\r\n") + name;
                   }
               })
        == ERROR_SUCCESS;
}

bool RegListValueNames(HKEY root, std::string_view key, std::string& list, std::string_view computer)
{
    return RegEnumNames(root, key, list, computer, false);
}

bool RegListSubKeyNames(HKEY root, std::string_view key, std::string& list, std::string_view computer)
{
    return RegEnumNames(root, key, list, computer, true);
}

// Gives the position counted from 1 in UTF-16 units, and 0 when the character is absent. For a
// backslash in "a\b\c" the answer is 4.
int LastCharPos(char32_t character, std::string_view text)
{
    int position = 0;
    int last = 0;
    for (char32_t codePoint : DecodeUtf8(text)) {
        if (codePoint == character)
            last = position + 1;
        // Characters beyond 0xFFFF take two UTF-16 units, so a backslash after one such character
        // is at position 3. Callers must not use the result as an index into the UTF-8 text.
        position += codePoint < 0x10000 ? 1 : 2;
    }
    return last;
}

// Turns pairs of hex digits into bytes, with an odd last digit as a byte of its own: "1A2" gives
// 1A 02. The size is fixed beforehand from the text's length, and reading stops at the first pair
// with a wrong character, so "1AXX" gives 1A 00.
std::vector<BYTE> HexTextToBytes(std::string_view hexText)
{
    const std::u32string digits = DecodeUtf8(hexText);
    std::vector<BYTE> bytes((Utf16Length(hexText) + 1) / 2, 0);
    const auto value = [](char32_t digit) -> int {
        if (digit >= U'0' && digit <= U'9')
            return static_cast<int>(digit - U'0');
        if (digit >= U'a' && digit <= U'f')
            return static_cast<int>(digit - U'a' + 10);
        if (digit >= U'A' && digit <= U'F')
            return static_cast<int>(digit - U'A' + 10);
        return -1;
    };
    // The second bound is needed because the size counts UTF-16 units while `digits` holds whole
    // characters and can be shorter.
    for (std::size_t i = 0; i < bytes.size() && 2 * i < digits.size(); ++i) {
        const int high = value(digits[2 * i]);
        // The 0 for a missing second digit only gets the pair past the check below; the byte is
        // then the single digit's own value.
        const int low = 2 * i + 1 < digits.size() ? value(digits[2 * i + 1]) : 0;
        if (high < 0 || low < 0)
            break;
        bytes[i] = static_cast<BYTE>(2 * i + 1 < digits.size() ? high * 16 + low : high);
    }
    return bytes;
}
