#pragma once
// Keys and values of one expected type, on the machine or a remote computer, in the registry
// view the engine has selected: every open, create and delete ORs the engine's view flag in
// (KEY_READ for reads and tests, KEY_WRITE for writes and value deletes). All answer TRUE on
// success; a failing call ends the operation with its code in `error` (0 on entry), a read of
// another type fails with error 0, and nothing raises. Texts are UTF-8 here, UTF-16 in the
// registry; a text read is the data less its final terminator.

#include "platform/win32/Registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

bool RegWriteValueRaw(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, DWORD size,
    const BYTE* data, DWORD type);
// The data only when the stored type is `expectedType`.
bool RegReadKeyValueRaw(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::vector<BYTE>& data, DWORD expectedType);
// The same on a value path (key, "\", value name: split at the last "\"; a path without one
// fails at once). A computer name gets a leading "\\" when it lacks one.
bool RegReadValueRaw(HKEY root, std::string_view valuePath, DWORD expectedType, std::string_view computer, DWORD& error,
    std::vector<BYTE>& data);
bool RegReadValueData(HKEY root, std::string_view valuePath, DWORD expectedType, std::string_view computer, std::vector<BYTE>& data);

bool RegWriteString(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, std::string_view text);
bool RegWriteExpandString(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::string_view text);
// `text`: the items already separated by NULs; two NULs follow.
bool RegWriteMultiString(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::string_view text);
bool RegWriteDword(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error, DWORD number);
bool RegWriteBinary(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    const std::vector<BYTE>& bytes);

// Local registry only.
bool RegReadString(HKEY root, std::string_view key, std::string_view value, DWORD& error, std::string& text);
bool RegReadExpandString(HKEY root, std::string_view key, std::string_view value, DWORD& error, std::string& text);
bool RegReadDword(HKEY root, std::string_view key, std::string_view value, DWORD& error, DWORD& number);
// The items separated by NULs, the final one kept.
bool RegReadMultiStringValue(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error,
    std::string& text);
bool RegReadMultiString(HKEY root, std::string_view valuePath, std::string& text, std::string_view computer);
bool RegReadMultiStringEx(HKEY root, std::string_view valuePath, std::string& text, std::string_view computer, DWORD& error);
// One character per byte: character i is the code point of byte i (0..255).
bool RegReadBinary(HKEY root, std::string_view valuePath, std::string& text, std::string_view computer);

bool RegKeyExistsEx(HKEY root, std::string_view key, std::string_view computer);
bool RegValueExistsEx(HKEY root, std::string_view key, std::string_view value, std::string_view computer);
bool RegKeyHasDefaultValue(HKEY root, std::string_view key, std::string_view computer);
bool RegGetValueType(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& type);

bool RegDeleteValueEx(HKEY root, std::string_view key, std::string_view value, std::string_view computer, DWORD& error);
// One key without subkeys, in the engine's view; a computer whose registry service lacks the
// delete with a view (1745) gets the plain delete.
bool RegDeleteKeyView(HKEY root, std::string_view key, DWORD& error, std::string_view computer);

// The names of the subkeys or values joined by CR LF, in enumeration order (a name buffer of
// 1024 characters; the listing stops at the first call that fails). TRUE when the key opened.
bool RegEnumNames(HKEY root, std::string_view key, std::string& list, std::string_view computer, bool subKeys);
bool RegListValueNames(HKEY root, std::string_view key, std::string& list, std::string_view computer);
bool RegListSubKeyNames(HKEY root, std::string_view key, std::string& list, std::string_view computer);

// The 1-based position (in UTF-16 units) of the last `character` in `text`; 0 when none.
int LastCharPos(char32_t character, std::string_view text);
// Two hexadecimal digits per byte, (digits + 1) / 2 bytes; at the first pair that is not
// hexadecimal the conversion stops and the remaining bytes stay 0.
std::vector<BYTE> HexTextToBytes(std::string_view hexText);
