/*
 * Turns the text into the bytes of the chosen encoding and hashes those, since the digest depends
 * on the bytes; Utf8 leaves the switch and is hashed unchanged.
 */
#include "setup/operations/TextDigest.h"

#include "setup/base/CodePage.h"
#include "setup/base/Sha256.h"
#include "setup/base/Utf8.h"
#include "setup/machine/CurrentMachine.h"

std::string Md5HexOfText(std::string_view text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16Le:
        return Md5Hex(Utf16LeBytes(text));
    case TextEncoding::Ansi:
        return Md5Hex(TextToCodePage(text, TheMachine().profile().ansiCodePage));
    case TextEncoding::Utf8:
        break;
    }
    return Md5Hex(text);
}
