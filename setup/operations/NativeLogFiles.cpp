#include "setup/operations/NativeLogFiles.h"

#include "platform/win32/LastError.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/Sha256.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineCache.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"

#include <optional>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void fileFailed(std::string_view what, const std::string& path)
{
    throw InputOutputError(static_cast<int>(GetLastError()), "Cannot " + std::string(what) + " the native log file \"" + path + "\"");
}

// The file's bytes; "" when it does not exist.
std::string fileBytes(const std::string& path)
{
    if (!IsExistingFile(path))
        return {};
    const std::optional<std::string> bytes = ReadFileContents(path);
    if (!bytes)
        fileFailed("read", path);
    return *bytes;
}

struct SealLine {
    std::string digest;
    std::vector<std::uint64_t> lengths;
};

// "sha256 <64 hex digits> <four decimal lengths>"; nothing for anything else.
std::optional<SealLine> readSealLine(std::string_view base)
{
    const std::string path = NativeLogSealFileName(base);
    if (!IsExistingFile(path))
        return std::nullopt;
    const std::vector<std::string> lines = SplitLines(fileBytes(path));
    if (lines.size() != 1)
        return SealLine{};
    const std::vector<std::string> parts = SplitAtEvery(lines[0], ' ');
    if (parts.size() != 6 || parts[0] != "sha256" || parts[1].size() != 64)
        return SealLine{};
    SealLine seal{parts[1], {}};
    for (std::size_t i = 2; i < parts.size(); ++i) {
        if (parts[i].empty() || parts[i].size() > 15 || parts[i].find_first_not_of("0123456789") != std::string::npos)
            return SealLine{};
        seal.lengths.push_back(std::stoull(parts[i]));
    }
    return seal;
}

std::string lengthPrefix(std::uint64_t length)
{
    std::string bytes(8, '\0');
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return bytes;
}

}

std::vector<std::string> NativeLogLines(std::string_view bytes)
{
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    return SplitLines(SanitizeUtf8(bytes));
}

std::string NativeLogText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string NativeLogFileName(std::string_view base, NativeLogSet::List list)
{
    return std::string(base) + std::string(NativeLogEndings[list]);
}

std::string NativeLogSealFileName(std::string_view base)
{
    return std::string(base) + ".native.seal";
}

bool NativeLogFilesExist(std::string_view base)
{
    for (std::string_view ending : NativeLogEndings) {
        if (!IsExistingFile(std::string(base) + std::string(ending)))
            return false;
    }
    return true;
}

bool AnyNativeLogFileExists(std::string_view base)
{
    for (std::string_view ending : NativeLogEndings) {
        if (IsExistingFile(std::string(base) + std::string(ending)))
            return true;
    }
    return false;
}

NativeLogSet ReadNativeLogFiles(std::string_view base)
{
    NativeLogSet set;
    for (std::size_t list = 0; list < set.lists.size(); ++list)
        set.lists[list] = NativeLogLines(fileBytes(NativeLogFileName(base, static_cast<NativeLogSet::List>(list))));
    return set;
}

void AppendNativeLogFiles(std::string_view base, const NativeLogSet& set)
{
    for (std::size_t list = 0; list < set.lists.size(); ++list) {
        const std::string path = NativeLogFileName(base, static_cast<NativeLogSet::List>(list));
        if (!AppendFileContents(path, NativeLogText(set.lists[list])))
            fileFailed("write", path);
    }
}

void SaveNativeLogFiles(std::string_view base, const NativeLogSet& set)
{
    for (std::size_t list = 0; list < set.lists.size(); ++list) {
        const std::string path = NativeLogFileName(base, static_cast<NativeLogSet::List>(list));
        if (!WriteFileContents(path, std::string(ByteOrderMark) + NativeLogText(set.lists[list])))
            fileFailed("write", path);
    }
}

void SyncNativeLogFiles(std::string_view base)
{
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list) {
        const std::string path = NativeLogFileName(base, static_cast<NativeLogSet::List>(list));
        if (IsExistingFile(path) && !FlushToDisk(path))
            fileFailed("write", path);
    }
    const std::string seal = NativeLogSealFileName(base);
    if (!FlushToDisk(seal) || !FlushToDisk(ExtractFilePath(seal)))
        fileFailed("write", seal);
}

std::string NativeLogSealText(std::string_view base)
{
    std::string sealed;
    std::string lengths;
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list) {
        const std::string bytes = fileBytes(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)));
        sealed += lengthPrefix(bytes.size()) + bytes;
        lengths += " " + std::to_string(bytes.size());
    }
    return "sha256 " + Sha256Hex(sealed) + lengths;
}

void WriteNativeLogSeal(std::string_view base)
{
    const std::string seal = NativeLogSealFileName(base);
    const std::string written = seal + ".new";
    if (!WriteFileContents(written, NativeLogSealText(base) + "\r\n"))
        fileFailed("write", written);
    if (!MoveFileEx(written, seal, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFile(written);
        fileFailed("write", seal);
    }
}

NativeLogSeal CheckNativeLogSeal(std::string_view base)
{
    const std::optional<SealLine> seal = readSealLine(base);
    if (!seal)
        return NativeLogSeal::Missing;
    if (seal->lengths.size() != NativeLogEndings.size())
        return NativeLogSeal::Broken;
    std::string sealed;
    bool longer = false;
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list) {
        const std::string bytes = fileBytes(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)));
        if (bytes.size() < seal->lengths[list])
            return NativeLogSeal::Broken;
        longer = longer || bytes.size() > seal->lengths[list];
        sealed += lengthPrefix(seal->lengths[list]) + bytes.substr(0, seal->lengths[list]);
    }
    if (Sha256Hex(sealed) != seal->digest)
        return NativeLogSeal::Broken;
    return longer ? NativeLogSeal::Extended : NativeLogSeal::Matches;
}

void CutNativeLogsToSeal(std::string_view base)
{
    const std::optional<SealLine> seal = readSealLine(base);
    if (!seal || seal->lengths.size() != NativeLogEndings.size())
        return;
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list) {
        const std::string path = NativeLogFileName(base, static_cast<NativeLogSet::List>(list));
        const std::string bytes = fileBytes(path);
        if (bytes.size() > seal->lengths[list] && !WriteFileContents(path, bytes.substr(0, seal->lengths[list])))
            fileFailed("write", path);
    }
}
