/*
 * Turns 7-Zip's text output and exit codes into values the archive calls can use, and builds the
 * callbacks handed to a run. A listing run's output goes to ParseArchiveListing, which splits it
 * into blocks and feeds each field to takeField. The path and link flag gathered there are what
 * UnsafeArchiveMemberReason judges. Without a callback of the caller's own, the password travels
 * through the process-wide pending password, so PasswordAnswer belongs directly before the run it
 * serves.
 */
#include "setup/operations/ArchiveSupport.h"

#include "setup/base/DecimalText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/SetupLog.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/WindowsPath.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace {

// 7-Zip's messages for an archive it cannot open or decrypt.
constexpr std::array<std::string_view, 5> OpenFailureMessages = {"Wrong password", "Cannot open encrypted archive",
    "Can not open the file as archive", "Cannot open the file as archive", "Can not open encrypted archive"};

// Only the text before the first blank is read, so letters of a Unix mode text behind it do not
// count. "RA -rw-r--r--" gives read-only and archive, 1 + 32 = 33.
DWORD attributesFromLetters(std::string_view text)
{
    const std::string_view letters = text.substr(0, text.find(' '));
    DWORD attributes = 0;
    for (char letter : letters) {
        switch (letter) {
        case 'R': attributes |= FILE_ATTRIBUTE_READONLY; break;
        case 'H': attributes |= FILE_ATTRIBUTE_HIDDEN; break;
        case 'S': attributes |= FILE_ATTRIBUTE_SYSTEM; break;
        case 'D': attributes |= FILE_ATTRIBUTE_DIRECTORY; break;
        case 'A': attributes |= FILE_ATTRIBUTE_ARCHIVE; break;
        default: break;
        }
    }
    return attributes;
}

// A Unix mode text of a symbolic link, "lrwxrwxrwx", somewhere among the blank-separated words.
bool namesLinkMode(std::string_view text)
{
    for (const std::string& word : SplitAtEvery(text, ' ')) {
        // The length and the second letter keep other words that begin with "l" from passing as a
        // mode.
        if (word.size() == 10 && word[0] == 'l' && (word[1] == 'r' || word[1] == '-'))
            return true;
    }
    return false;
}

// Text that is not a decimal number, such as the blank size of a folder, counts as 0.
std::uint64_t sizeValue(const std::string& text)
{
    return IsDecimalInt64(text) ? static_cast<std::uint64_t>(ReadDecimalInt64(text)) : 0;
}

// Fields with other names are ignored. The link flag is only raised here, so one sign among the
// attributes, the mode or a filled link field is enough, whatever the order of the fields.
void takeField(PackedMember& member, std::string_view name, const std::string& value)
{
    if (name == "Path")
        member.path = value;
    else if (name == "Size")
        member.size = sizeValue(value);
    else if (name == "Packed Size")
        member.packedSize = sizeValue(value);
    else if (name == "Modified")
        member.modified = value.substr(0, 19);
    else if (name == "Attributes") {
        member.attributes = attributesFromLetters(value);
        // Keeps a "Folder = +" read earlier when the attribute letters hold no "D".
        member.folder = member.folder || (member.attributes & FILE_ATTRIBUTE_DIRECTORY);
        member.link = member.link || namesLinkMode(value);
    } else if (name == "Folder")
        member.folder = value == "+";
    else if (name == "Mode")
        member.link = member.link || namesLinkMode(value);
    else if ((name == "Symbolic Link" || name == "Hard Link" || name == "Link") && !value.empty())
        member.link = true;
}

}

// `open` tells that `current` holds at least one field. A block ends at an empty line, at the next
// "Path" or at the end of the text, so a missing blank line neither merges two members nor loses
// the last one.
std::vector<PackedMember> ParseArchiveListing(const std::string& text)
{
    std::vector<PackedMember> members;
    PackedMember current;
    bool open = false;
    for (const std::string& line : SplitLines(text)) {
        // The first " = " splits the line, so a value may contain another: "Path = a = b" gives
        // the path "a = b".
        const std::size_t equals = line.find(" = ");
        if (line.empty() || equals == std::string::npos) {
            if (line.empty() && open) {
                members.push_back(std::move(current));
                // Moving leaves the flags and sizes as they were; without this reset a link flag
                // would carry over to the next member.
                current = {};
                open = false;
            }
            continue;
        }
        const std::string_view name = std::string_view(line).substr(0, equals);
        if (name == "Path" && open) {
            members.push_back(std::move(current));
            current = {};
        }
        open = true;
        takeField(current, name, line.substr(equals + 3));
    }
    if (open)
        members.push_back(std::move(current));
    return members;
}

StagingFolder::StagingFolder()
{
    // A fresh GUID per object keeps two stagings that run at once apart. The constructor throws
    // when the folder cannot be made, so an existing object has its folder.
    std::string name = NewGuidText();
    std::erase_if(name, [](char c) { return c == '{' || c == '}'; });
    path_ = TheMachine().root() / "meta" / "staging" / name;
    fs::create_directories(path_);
}

StagingFolder::~StagingFolder()
{
    // The error code form keeps a failed removal from throwing out of the destructor, which would
    // end the process.
    std::error_code error;
    fs::remove_all(path_, error);
}

std::string MapArchivePath(std::string_view path)
{
    // Only the folder part goes through SubstitutePath; the file name is put back as given.
    return IncludeTrailingBackslash(SubstitutePath(ExtractFilePath(path), false)) + ExtractFileName(path);
}

std::optional<fs::path> HostArchiveFile(std::string_view archive)
{
    const std::optional<Machine::Location> location = TheMachine().locate(archive);
    // An archive that cannot be located gets the invalid attributes too, so the one test below
    // covers both cases and `location` is set when it is read at the end.
    const DWORD attributes = location ? GetFileAttributes(archive) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return location->host;
}

// A given callback wins and `password` is then unused. Otherwise the password becomes pending at
// this call, not at the prompt, and the default callback hands it out once: a second prompt gets
// nullopt.
std::function<std::optional<std::string>()> PasswordAnswer(const ArchivePassword& given, std::string_view password)
{
    ArchivePassword answer = given;
    if (!answer) {
        SetArchivePassword(password);
        answer = ArchivePasswordCallback;
    }
    return [answer]() -> std::optional<std::string> {
        std::string text;
        if (answer(text) == 0)
            return std::nullopt;
        return text;
    };
}

std::function<bool(int, const std::string&)> ProgressForwarder(const ArchiveProgress& progress, const ArchiveContinue& keepGoing,
    std::uint64_t total)
{
    const ArchiveProgress report = progress ? progress : ArchiveProgressCallback;
    const ArchiveContinue goOn = keepGoing ? keepGoing : ArchiveContinueCallback;
    // Captures by copy, because the returned function outlives this call's locals.
    return [=](int percent, const std::string& item) {
        // Dividing before multiplying keeps a large total from overflowing. A total of 250 at 33
        // percent gives 2 * 33 + 50 * 33 / 100 = 66 + 16 = 82.
        const std::uint64_t done = total / 100 * static_cast<std::uint64_t>(percent) + total % 100 * static_cast<std::uint64_t>(percent) / 100;
        return report(item, std::min(done, total), total) != 0 && goOn() != 0;
    };
}

namespace {

// 7-Zip's messages on its standard error, one line each, but those naming host paths (its
// heading lines "ERROR: <archive>" among them) and bare headings.
std::string sevenZipMessages(const SevenZipResult& result, const fs::path& hostArchive)
{
    // The staging folder lies below this root, so lines naming staged files are dropped by the
    // same test.
    const std::string root = TheMachine().root().string();
    std::string messages;
    for (const std::string& line : SplitLines(result.errors)) {
        if (line.empty() || line == "ERRORS:" || line == "WARNINGS:" || line.find(root) != std::string::npos
            || line.find(hostArchive.string()) != std::string::npos)
            continue;
        messages += (messages.empty() ? "" : "; ") + line;
    }
    return messages;
}

}

std::string ArchiveErrorTextOf(const SevenZipResult& result, std::string_view archive, const fs::path& hostArchive)
{
    if (result.exitCode == 0)
        return {};
    const std::string messages = sevenZipMessages(result, hostArchive);
    // The log names the archive as the caller knows it, and falls back to the exit code when no
    // message is left after filtering.
    WriteSetupLogItem(8, std::string(archive) + ": " + (messages.empty() ? "7-Zip ended with exit code " + std::to_string(result.exitCode) : messages));
    const int code = ArchiveErrorOfExit(result.exitCode);
    // Code 2 alone does not tell an unreadable archive from other failures, so 7-Zip's wording in
    // either stream decides.
    if (code == 2) {
        for (std::string_view message : OpenFailureMessages) {
            if (result.errors.find(message) != std::string::npos || result.output.find(message) != std::string::npos)
                return std::string(ArchiveCannotBeOpened);
        }
    }
    return ArchiveErrorText(static_cast<std::uint32_t>(code));
}

bool ListArchiveMembers(std::string_view archive, const fs::path& hostArchive, const ArchivePassword& passwordAnswer,
    std::string_view password, std::vector<PackedMember>& members, std::string& error)
{
    SevenZipRequest request;
    // "--" ends the switches, so a path that begins with "-" is still taken as a file name.
    request.arguments = {"l", "-slt", "-ba", "-sccUTF-8", "--", hostArchive.string()};
    request.password = PasswordAnswer(passwordAnswer, password);
    const SevenZipResult result = RunSevenZip(request);
    if (result.exitCode != 0) {
        const int code = ArchiveErrorOfExit(result.exitCode);
        // Called for its log line; the text it returns is not used, since here code 2 always means
        // that the archive cannot be opened.
        ArchiveErrorTextOf(result, archive, hostArchive);
        error = code == 2 ? std::string(ArchiveCannotBeOpened) : ArchiveErrorText(static_cast<std::uint32_t>(code));
        return false;
    }
    members = ParseArchiveListing(result.output);
    return true;
}

// The first reason found is returned. Both kinds of slash separate names, and each name along the
// path is checked, not just the last.
std::string UnsafeArchiveMemberReason(const PackedMember& member)
{
    const std::string& path = member.path;
    if (member.link)
        return "it is a link";
    if (path.empty())
        return "it has no name";
    if (path.front() == '/' || path.front() == '\\')
        return "its path is absolute or names a share";
    // Catches "C:x", which is relative to a drive's current folder, as well as "C:\x".
    if (path.size() >= 2 && path[1] == ':')
        return "its path names a drive";
    for (const std::string& name : SplitAtEvery(ReplaceAll(path, "/", "\\"), '\\')) {
        // Windows drops trailing dots and blanks, so ".. " must count like "..". A name of dots
        // and blanks with two dots or more is refused; "." and "a..b" pass.
        if (name.find_first_not_of(". ") == std::string::npos && std::count(name.begin(), name.end(), '.') >= 2)
            return "it climbs out of its destination";
        if (IsDeviceName(name))
            return "it names the device " + name;
    }
    return {};
}

bool IsUnsafeArchiveMember(const PackedMember& member)
{
    return !UnsafeArchiveMemberReason(member).empty();
}
