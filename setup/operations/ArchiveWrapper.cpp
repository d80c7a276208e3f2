/*
 * Carries out the archive calls by running 7-Zip on host files, with changes made in a private
 * staging folder. For a creation, InputStager links the listed entries into that folder, and
 * createOnce lets 7-Zip work on a StagedArchive that moves back onto the machine only after
 * success. CreateArchiveFiles repeats createOnce with lighter switches when memory ran out.
 * Deleting uses the same staged archive, while testing and listing read the machine's file in
 * place. A password set for the default callback is shared by the process and handed out once.
 */
#include "setup/operations/ArchiveWrapper.h"

#include "platform/win32/LastError.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextReplace.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineBatch.h"
#include "setup/operations/ArchiveSupport.h"
#include "setup/operations/SystemFolders.h"

#include <array>
#include <map>
#include <mutex>
#include <set>

namespace fs = std::filesystem;

namespace {

// The Windows shell's own folder numbers (0x1A, 0x1C, 0x2B), so they cannot be chosen freely.
constexpr int CsidlAppData = 26;
constexpr int CsidlLocalAppData = 28;
constexpr int CsidlProgramFilesCommon = 43;

// Guards the pending password and its flag together. The flag is needed because an empty password
// may be pending too.
std::mutex pendingMutex;
std::string pendingPassword;
bool pendingSet = false;
bool overwriteAnswer = false;

const std::map<int, std::string_view> FormatTypes = {
    {0, "7z"}, {1, "zip"}, {4, "tar"}, {5, "gzip"}, {6, "bzip2"}, {130, "xz"}, {132, "wim"}};

// Each text ends with a blank, so the pieces can be joined as they are. Any level other than "0"
// to "3" gets the last and heaviest set. The dictionary is a power of two: d=23 is 8 MB, d=25 is
// 32 MB, d=26 is 64 MB.
std::string baseSwitches(std::string_view level)
{
    if (level == "0")
        return "-ms=off -mhc=off -m0=None -m0=Copy ";
    if (level == "1")
        return "-ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=23 -m1mf=hc4 -m1fb=64 ";
    if (level == "2")
        return "-ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=23 -m1mf=bt4 -m1fb=64 ";
    // BCJ2 splits its input into several streams. The "-mb" switches bind its main stream to coder
    // 1 and the next two to coders 2 and 3, so these numbers must match the "-m1", "-m2" and "-m3"
    // coders.
    const std::string streams = "-m2=LZMA2 -m2d=20 -m2mf=bt4 -m2fb=64 -m3=LZMA2 -m3d=20 -m3mf=bt4 -m3fb=64 -mb0:1 -mb0s1:2 -mb0s2:3 ";
    if (level == "3")
        return "-ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=25 -m1mf=bt4 -m1fb=64 " + streams;
    return "-ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=26 -m1mf=bt4 -m1fb=64 " + streams;
}

// Memory use grows with both dictionary and threads, so large dictionaries get fewer threads. With
// 8 processors, level 4 (d=26) gives "-mmt=2", level 3 (d=25) "-mmt=3" and level 2 "-mmt=8".
std::string threadSwitch(const std::string& base, int processors)
{
    const std::string count = std::to_string(processors);
    if (processors <= 1)
        return "-mmt=off ";
    for (std::string_view big : {"-m1d=26", "-md1536m", "-md1024m", "-m1d=30", "-m1d=29"}) {
        if (base.find(big) != std::string::npos)
            return "-mmt=2 ";
    }
    if (base.find("-m1d=25") != std::string::npos)
        return processors < 3 ? "-mmt=" + count + " " : "-mmt=3 ";
    return "-mmt=" + count + " ";
}

// Runs of blanks give no empty words. There is no quoting, so a single switch cannot hold a blank.
std::vector<std::string> splitSwitches(std::string_view switches)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : switches) {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has no promised content; clearing it makes the next word start
            // empty.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// The entry's name as the archive stores it: below its folder's name for the first list.
std::string storedName(const std::string& entry, bool underFolder)
{
    // To 7-Zip "*.*" matches only names with a dot, so it becomes "*". "C:\App\readme.txt" gives
    // "App/readme.txt" below its folder, else "readme.txt".
    const std::string name = ReplaceFirst(ExtractFileName(entry), "*.*", "*");
    const std::string folder = ExtractFileName(ExcludeTrailingBackslash(ExtractFilePath(entry)));
    return underFolder && !folder.empty() ? folder + "/" + name : name;
}

bool hasWildcard(std::string_view name)
{
    return name.find_first_of("*?") != std::string_view::npos;
}

// A hard link stages a large file without copying it; the copy serves where linking fails, as
// across volumes. A link shares its content with the machine's file, so a staged file must be
// replaced, not written in place.
void linkOrCopy(const fs::path& source, const fs::path& staged)
{
    std::error_code error;
    fs::create_directories(staged.parent_path(), error);
    // A hard link cannot be made over an existing name, so the old file goes first.
    fs::remove(staged, error);
    fs::create_hard_link(source, staged, error);
    if (error)
        fs::copy_file(source, staged, fs::copy_options::overwrite_existing, error);
}

// The machine entries of the lists, linked into the staging folder under their stored names.
class InputStager {
public:
    explicit InputStager(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

    // False with the error text when an entry without wildcards is missing.
    bool stage(const std::string& entry, bool underFolder, std::string& error)
    {
        const std::string name = ReplaceFirst(ExtractFileName(entry), "*.*", "*");
        const std::string folder = ExtractFilePath(entry);
        const std::string stored = storedName(entry, underFolder);
        // The stored name ends with `name`, so cutting that off leaves the folder part:
        // "App/readme.txt" gives "App/".
        const fs::path target = folder_ / stored.substr(0, stored.size() - name.size());
        if (!hasWildcard(name)) {
            const DWORD attributes = GetFileAttributes(entry);
            if (attributes == INVALID_FILE_ATTRIBUTES) {
                // The last error is read at once, before another call can change it.
                error = ArchiveErrorText(GetLastError());
                return false;
            }
            stageFound(entry, attributes, target / ExtractFileName(entry));
            return true;
        }
        // A pattern that matches nothing is no error; it adds nothing to the archive.
        if (const auto found = FindEntries(folder + name)) {
            for (const FindData& data : *found)
                stageFound(folder + data.name, data.attributes, target / data.name);
        }
        return true;
    }

    // What was staged, relative to the folder: files and whole folders, so that the archive
    // holds no folder entry that was not asked for.
    std::vector<std::string> names() const { return {names_.begin(), names_.end()}; }
    // The total against which ProgressForwarder turns 7-Zip's percent into bytes.
    std::uint64_t bytes() const { return bytes_; }

private:
    // Links are passed over: they could lead out of the volumes.
    void stageFound(const std::string& path, DWORD attributes, const fs::path& staged)
    {
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return;
        const std::optional<Machine::Location> location = TheMachine().locate(path);
        if (!location)
            return;
        // A set, so two entries with the same stored name are listed once; the file staged later
        // replaces the earlier one.
        names_.insert(staged.lexically_relative(folder_).string());
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            addFile(location->host, staged);
            return;
        }
        std::error_code error;
        fs::create_directories(staged, error);
        // Walks with error codes, so a folder that cannot be read does not throw out of the
        // staging.
        for (auto it = fs::recursive_directory_iterator(location->host, error); it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path relative = it->path().lexically_relative(location->host);
            // Links inside a folder are neither staged nor entered.
            if (it->is_symlink(error)) {
                it.disable_recursion_pending();
                continue;
            }
            // Folders are made even when nothing is in them, so empty ones reach the archive too.
            if (it->is_directory(error))
                fs::create_directories(staged / relative, error);
            else if (it->is_regular_file(error))
                addFile(it->path(), staged / relative);
        }
    }

    void addFile(const fs::path& host, const fs::path& staged)
    {
        linkOrCopy(host, staged);
        std::error_code error;
        bytes_ += fs::file_size(host, error);
    }

    fs::path folder_;
    std::set<std::string> names_;
    std::uint64_t bytes_ = 0;
};

// The archive as the engine changes it: a link to the existing file in the staging folder,
// moved back onto the machine when the engine succeeded.
class StagedArchive {
public:
    // Makes only the folder. The archive itself is not there until reset(), which must come before
    // each run of 7-Zip.
    StagedArchive(const StagingFolder& staging, std::string archive) : archive_(std::move(archive))
    {
        // With an extension: 7-Zip adds one to a name without.
        path_ = staging.path() / "archive" / "archive.bin";
        fs::create_directories(path_.parent_path());
    }

    // Starts over from the archive as the machine holds it.
    void reset() const
    {
        // Removes what a failed attempt may have left. When the machine holds no archive yet, the
        // path stays free and 7-Zip creates a new one.
        std::error_code error;
        fs::remove(path_, error);
        if (const std::optional<fs::path> existing = HostArchiveFile(archive_))
            linkOrCopy(*existing, path_);
    }
    const fs::path& path() const { return path_; }
    const std::string& archive() const { return archive_; }

    // The archive's folder is made as 7-Zip makes it.
    bool moveBack(std::string& error) const
    {
        const std::string folder = ExtractFilePath(archive_);
        // The order matters: the folder tree is made only when the folder is missing, and the move
        // is tried only once the folder is there.
        if ((folder.empty() || IsExistingDirectory(folder) || CreateDirectoryTree(folder)) && MoveHostFileIn(path_, archive_, true))
            return true;
        error = ArchiveErrorText(GetLastError());
        return false;
    }

private:
    std::string archive_;
    fs::path path_;
};

// One complete attempt: a fresh staged archive, one run, and the move back only when the run gave
// no error. A failed run therefore leaves the machine's archive as it was, and the next attempt
// can start from it.
bool createOnce(const StagedArchive& staged, const InputStager& inputs, const fs::path& inputFolder, std::string_view password,
    std::string_view switches, int format, int updateMode, std::string& error, const ArchiveProgress& progress,
    const ArchiveContinue& keepGoing)
{
    staged.reset();
    SevenZipRequest request;
    request.arguments = {updateMode == 0 ? "a" : "u"};
    // Turns "u" into a freshen: r0 leaves out files the archive does not hold, y2 replaces held
    // ones that are older than the input.
    if (updateMode == 2)
        request.arguments.push_back("-up1q1r0x1y2z1w2");
    // A format code outside the table is passed on as its number.
    if (const auto type = FormatTypes.find(format); type != FormatTypes.end())
        request.arguments.push_back("-t" + std::string(type->second));
    else
        request.arguments.push_back("-t" + std::to_string(format));
    for (std::string& word : splitSwitches(switches))
        request.arguments.push_back(std::move(word));
    // "-y" keeps 7-Zip from waiting for an answer, "-bsp1" sends the progress to its standard
    // output, and "-spd" makes it take the staged names literally, since wildcards were already
    // resolved while staging.
    for (std::string_view fixed : {"-bsp1", "-y", "-sccUTF-8", "-spd"})
        request.arguments.emplace_back(fixed);
    // "-p" without a value makes 7-Zip ask, so the password does not appear on the command line.
    // Without a password the switch is left out and nothing is encrypted.
    if (!password.empty())
        request.arguments.push_back("-p");
    request.arguments.push_back("--");
    request.arguments.push_back(staged.path().string());
    for (std::string& name : inputs.names())
        request.arguments.push_back(std::move(name));
    // The names are relative to this folder, so 7-Zip stores them without any host path.
    request.workingFolder = inputFolder;
    const std::string given(password);
    // Holds its own copy and gives the same answer at each prompt, unlike the pending password,
    // which is gone after one.
    request.password = [given]() -> std::optional<std::string> { return given; };
    request.progress = ProgressForwarder(progress, keepGoing, inputs.bytes());
    error = ArchiveErrorTextOf(RunSevenZip(request), staged.archive(), staged.path());
    return error.empty() && staged.moveBack(error);
}

// The level and header-encryption value whose switches these are; level 0 for none.
std::pair<int, bool> retryLevelOf(std::string_view switches)
{
    // The level is found by building each candidate's switches again and comparing the whole text.
    // A caller that adds a switch of its own matches none and so gets no retries.
    constexpr std::array<std::pair<int, bool>, 10> Candidates = {{{4, true}, {4, false}, {3, true}, {3, false}, {2, true}, {2, false},
        {5, true}, {5, false}, {6, true}, {6, false}}};
    for (const auto& [level, encrypted] : Candidates) {
        if (SameText(switches, GetCompressionSwitches(std::to_string(level), encrypted)))
            return {level > 4 ? 4 : level, encrypted};
    }
    return {0, false};
}

// Rounds down to an even second, the step in which DOS file times count: 37 becomes 37 - 1 = 36.
// Text too short to hold seconds comes back unchanged.
std::string evenSecondTime(const std::string& modified)
{
    if (modified.size() < 19)
        return modified;
    std::string text = modified;
    const int seconds = (text[17] - '0') * 10 + (text[18] - '0');
    const int even = seconds - seconds % 2;
    text[17] = static_cast<char>('0' + even / 10);
    text[18] = static_cast<char>('0' + even % 10);
    return text;
}

}

// A level that is not one digit from 0 to 8, such as "" or "10", counts as "4". For level "2" with
// header encryption on 4 processors the text begins "-ssw -mhe=on -mmt=4 -ms=on".
std::string GetCompressionSwitches(std::string_view level, bool headerEncryption)
{
    const bool known = level.size() == 1 && level[0] >= '0' && level[0] <= '8';
    const std::string base = baseSwitches(known ? level : "4");
    return "-ssw " + std::string(headerEncryption ? "-mhe=on " : "-mhe=off ") + threadSwitch(base, TheMachine().profile().processors) + base;
}

void DropDuplicateFileNames(std::vector<std::string>* list)
{
    if (!list)
        return;
    std::set<std::string> seen;
    std::vector<std::string> kept;
    // Going backwards meets the last spelling first, and the final assignment turns the order
    // round again: "a.txt", "b.txt", "A.TXT" becomes "b.txt", "A.TXT".
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (seen.insert(UpperCase(*it)).second)
            kept.push_back(*it);
    }
    list->assign(kept.rbegin(), kept.rend());
}

// Stages the inputs once and reuses them for each attempt. Both lists are thinned in place, so the
// caller sees its duplicates gone.
bool CreateArchiveFiles(std::string_view archive, std::string_view password, std::string_view switches, int format, int updateMode,
    std::string& error, std::vector<std::string>* secondList, std::vector<std::string>* firstList, const ArchiveProgress& progress,
    const ArchiveContinue& keepGoing)
{
    error.clear();
    DropDuplicateFileNames(secondList);
    DropDuplicateFileNames(firstList);
    const std::string mapped = MapArchivePath(archive);
    // Must outlive the attempts below, as its destructor deletes the staged inputs and the staged
    // archive.
    const StagingFolder staging;
    const fs::path inputFolder = staging.path() / "input";
    InputStager inputs(inputFolder);
    {
        const MachineBatch batch;
        // The first list is staged first, so on a clash of stored names the second list's file is
        // the one kept.
        for (const auto& [list, underFolder] : {std::pair{firstList, true}, std::pair{secondList, false}}) {
            if (!list)
                continue;
            for (const std::string& entry : *list) {
                if (!inputs.stage(entry, underFolder, error))
                    return false;
            }
        }
    }
    const StagedArchive staged(staging, mapped);
    const auto [level, encrypted] = retryLevelOf(switches);
    if (createOnce(staged, inputs, inputFolder, password, switches, format, updateMode, error, progress, keepGoing))
        return true;
    // Switches that match no known level are tried once only, because there is no lighter set to
    // derive from them.
    if (level == 0)
        return false;
    // From level 4 this tries 3, 2 and 1, keeping the header encryption of the original switches.
    for (int weaker : {level - 1, level - 2, 1}) {
        // Lighter switches help only against a lack of memory. `error` is set anew by each
        // attempt, so this looks at the latest one and any other failure ends the retries.
        if (error != ArchiveErrorText(ArchiveErrorOutOfMemory))
            return false;
        if (createOnce(staged, inputs, inputFolder, password, GetCompressionSwitches(std::to_string(weaker), encrypted), format, updateMode,
                error, progress, keepGoing))
            return true;
    }
    return false;
}

bool CompressArchive(std::string_view archive, std::string_view password, std::string_view switches, int format, int updateMode,
    std::string& error, std::vector<std::string>* secondList, std::vector<std::string>* firstList, const ArchiveProgress& progress,
    const ArchiveContinue& keepGoing)
{
    return CreateArchiveFiles(archive, password, switches, format, updateMode, error, secondList, firstList, progress, keepGoing);
}

bool DeleteArchiveFiles(std::string_view archive, std::string_view password, std::string& error, std::vector<std::string>* files,
    const ArchiveProgress& progress, const ArchiveContinue& keepGoing)
{
    error.clear();
    const std::string mapped = MapArchivePath(archive);
    // Checked before the list, so a missing archive is an error even when there is nothing to
    // delete.
    if (!HostArchiveFile(mapped)) {
        error = std::string(ArchiveCannotBeOpened);
        return false;
    }
    if (!files || files->empty())
        return true;
    const StagingFolder staging;
    const StagedArchive staged(staging, mapped);
    staged.reset();
    SevenZipRequest request;
    request.arguments = {"d", "-bsp1", "-y", "-sccUTF-8", "--", staged.path().string()};
    // Names are formed as a creation's first list stores them, so "C:\App\old.txt" deletes
    // "App/old.txt". Without "-spd" here, 7-Zip itself matches wildcards against the members.
    for (const std::string& entry : *files)
        request.arguments.push_back(storedName(entry, true));
    request.password = PasswordAnswer({}, password);
    // With a total of 100 the bytes done are simply the percent.
    request.progress = ProgressForwarder(progress, keepGoing, 100);
    error = ArchiveErrorTextOf(RunSevenZip(request), mapped, staged.path());
    return error.empty() && staged.moveBack(error);
}

bool TestArchiveFile(std::string_view archive, std::string_view password, std::string& error, const ArchiveProgress& progress,
    const ArchivePassword& passwordAnswer)
{
    error.clear();
    const std::optional<fs::path> host = HostArchiveFile(MapArchivePath(archive));
    if (!host) {
        error = std::string(ArchiveCannotBeOpened);
        return false;
    }
    SevenZipRequest request;
    // Testing does not write, so 7-Zip reads the machine's file directly and nothing is staged.
    request.arguments = {"t", "-bsp1", "-sccUTF-8", "--", host->string()};
    request.password = PasswordAnswer(passwordAnswer, password);
    request.progress = ProgressForwarder(progress, {}, 100);
    error = ArchiveErrorTextOf(RunSevenZip(request), archive, *host);
    return error.empty();
}

bool ListArchiveFiles(std::string_view archive, std::string_view password, std::string& error, std::vector<std::string>* names,
    std::vector<std::string>* attributes, std::vector<std::string>* sizes, std::vector<std::string>* packedSizes,
    std::vector<std::string>* times, const ArchivePassword& passwordAnswer, bool mapPath)
{
    error.clear();
    // Cleared before anything can fail, so a failed call leaves no entries of an earlier listing
    // behind.
    for (std::vector<std::string>* list : {names, attributes, sizes, packedSizes, times}) {
        if (list)
            list->clear();
    }
    const std::optional<fs::path> host = HostArchiveFile(mapPath ? MapArchivePath(archive) : std::string(archive));
    if (!host) {
        error = std::string(ArchiveCannotBeOpened);
        return false;
    }
    std::vector<PackedMember> members;
    if (!ListArchiveMembers(archive, *host, passwordAnswer, password, members, error))
        return false;
    // Each given list gets one entry per member in the same order, so equal indexes in them belong
    // to the same member.
    for (const PackedMember& member : members) {
        if (names)
            names->push_back(member.path);
        // Written as a decimal number: a plain folder, 0x10, gives "16".
        if (attributes)
            attributes->push_back(std::to_string(member.attributes));
        if (sizes)
            sizes->push_back(std::to_string(member.size));
        if (packedSizes)
            packedSizes->push_back(std::to_string(member.packedSize));
        if (times)
            times->push_back(evenSecondTime(member.modified));
    }
    return true;
}

std::string ArchiveErrorText(std::uint32_t code)
{
    return "#" + std::to_string(code);
}

// Replaces a password still pending from an earlier call. An empty one counts as set and is handed
// out as an answer.
void SetArchivePassword(std::string_view password)
{
    const std::scoped_lock lock(pendingMutex);
    pendingPassword = password;
    pendingSet = true;
}

void SetArchiveOverwriteAnswer(bool overwrite)
{
    overwriteAnswer = overwrite;
}

int ArchiveContinueCallback()
{
    return 1;
}

int ArchiveProgressCallback(const std::string&, std::uint64_t, std::uint64_t)
{
    return 1;
}

int ArchiveOverwriteCallback()
{
    return overwriteAnswer ? ArchiveOverwriteReplace : ArchiveOverwriteSkip;
}

int ArchivePasswordCallback(std::string& password)
{
    const std::scoped_lock lock(pendingMutex);
    if (!pendingSet)
        return 0;
    // Handed out once, then cleared, so a later archive cannot receive a password meant for this
    // one.
    password = std::move(pendingPassword);
    pendingPassword.clear();
    pendingSet = false;
    return 1;
}

std::string GetUserDataFolder()
{
    // A failed lookup that throws gives the same empty result as a folder that is not known.
    try {
        if (!TheMachine().profile().isNt())
            return IncludeTrailingBackslash(GetSpecialFolderPath(CsidlProgramFilesCommon));
        for (int csidl : {CsidlLocalAppData, CsidlAppData}) {
            if (const std::string folder = GetSpecialFolderPath(csidl); !folder.empty())
                return IncludeTrailingBackslash(folder);
        }
    } catch (const std::exception&) {
    }
    return {};
}
