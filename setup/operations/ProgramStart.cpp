/*
 * Starts a program by finding its machine location and choosing how to run it. The built-in tools
 * are recognised by path alone; for the rest the first bytes of the file decide between a test
 * program, interpreted line by line in the calling thread, and an ELF file, spawned as a host
 * process. The public functions differ only in what they pass to executeProgram. Failed starts go
 * through startFailed, which sets the last error and gives -1. Long waits run on the engine clock
 * or poll the child, and a worker that was abandoned ends the poll.
 */
#include "setup/operations/ProgramStart.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/Workers.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/IisAdministration.h"
#include "setup/operations/LibraryRegistration.h"
#include "setup/operations/MachineShell.h"
#include "setup/operations/SystemFolders.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MachineProgramMark = "#zubprogram";
constexpr std::int64_t WaitStepMs = 1000;

int startFailed(DWORD code)
{
    SetLastError(code);
    return -1;
}

// Compares whole path components, so "/a/bc" is not within "/a/b", while a folder is within
// itself. Both paths must already be canonical, as ".." and links are not resolved here.
bool within(const fs::path& path, const fs::path& folder)
{
    const auto [stop, unused] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return stop == folder.end();
}

bool abandoned()
{
    // Outside a worker there is nothing that could be abandoned, so the answer is false.
    const WorkerContext* worker = CurrentWorker();
    return worker && worker->abandoned();
}

// The program's machine location: a bare name in the working folder, then the system folder.
std::optional<Machine::Location> locateProgram(std::string_view program, std::string_view workingFolder)
{
    const std::string name = RemoveQuotes(program);
    if (name.find_first_of("\\/:") == std::string::npos) {
        const std::string folder = workingFolder.empty() ? GetCurrentFolder() : IncludeTrailingBackslash(workingFolder);
        // A bare name counts in the working folder only when something exists there. The system
        // folder's location below is returned without that check, so the caller has to cope with a
        // missing file.
        if (const auto location = TheMachine().locate(folder + name); location && GetFileAttributes(location->path.text()) != INVALID_FILE_ATTRIBUTES)
            return location;
        return TheMachine().locate(IncludeTrailingBackslash(GetSystemFolder()) + name);
    }
    return TheMachine().locate(name);
}

// regsvr32.exe in the system folder: which one, when it is.
std::optional<bool> builtInRegsvr32(const WindowsPath& path)
{
    // Three answers: true for the 64-bit program, false for the 32-bit one, and no value when the
    // path is something else. On a 32-bit machine System32 gives false and SysWOW64 gives no
    // value. Callers must test for a value before reading the flag.
    if (path.isShare() || path.drive != 'C' || path.components.size() != 3 || !SameText(path.components[0], "Windows")
        || !SameText(path.components[2], "regsvr32.exe"))
        return std::nullopt;
    const bool wide = TheMachine().profile().isNativeArchitecture64Bit();
    if (SameText(path.components[1], "System32"))
        return wide;
    if (wide && SameText(path.components[1], "SysWOW64"))
        return false;
    return std::nullopt;
}

// The Windows folder's explorer.exe.
bool isBuiltInExplorer(const WindowsPath& path)
{
    return !path.isShare() && path.drive == 'C' && path.components.size() == 2 && SameText(path.components[0], "Windows")
        && SameText(path.components[1], "explorer.exe");
}

// An aspnet_regiis.exe of the Windows folder's .NET frameworks: its folder, when it is one.
std::optional<std::string> builtInAspNetRegiis(const WindowsPath& path)
{
    const auto& parts = path.components;
    // Five components are needed, with any name in the fourth:
    // "C:\Windows\Microsoft.NET\Framework\X\aspnet_regiis.exe" gives
    // "C:\Windows\Microsoft.NET\Framework\X\", with the closing backslash.
    if (path.isShare() || path.drive != 'C' || parts.size() != 5 || !SameText(parts[0], "Windows") || !SameText(parts[1], "Microsoft.NET")
        || !(SameText(parts[2], "Framework") || SameText(parts[2], "Framework64")) || !SameText(parts[4], "aspnet_regiis.exe"))
        return std::nullopt;
    return "C:\\Windows\\Microsoft.NET\\" + parts[2] + "\\" + parts[3] + "\\";
}

// Keeps a row in the machine's process table for as long as the object lives. The destructor
// removes the row by its id, so every return path of the running program takes it off the list.
// Copying is barred because a second destructor would remove the row while the first object still
// stands for it.
class MachineProcessListing {
public:
    explicit MachineProcessListing(const std::string& image)
    {
        const MetaFile& file = TheMachine().processes().file();
        file.update([&](MetaFile::Rows& rows) {
            // The id is kept in the object because the destructor finds the row by comparing its
            // first column with this number as text.
            id_ = nextId_++;
            rows.push_back({std::to_string(id_), image, TheMachine().profile().userName, ""});
            return true;
        });
    }
    ~MachineProcessListing()
    {
        TheMachine().processes().file().update([&](MetaFile::Rows& rows) {
            std::erase_if(rows, [&](const MetaFile::Row& row) { return row[0] == std::to_string(id_); });
            return true;
        });
    }
    MachineProcessListing(const MachineProcessListing&) = delete;
    MachineProcessListing& operator=(const MachineProcessListing&) = delete;

private:
    static inline std::atomic<DWORD> nextId_ = 40000;
    DWORD id_ = 0;
};

// Runs a machine test program in the calling thread; its exit code.
int runMachineProgram(const std::string& image, const std::string& text)
{
    // Has to stay a named local: it lists the process until the function returns, whichever line
    // ends the program.
    const MachineProcessListing listing(image);
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        // The line splits at its first blank: "write C:\a.txt two words" gives the word "write"
        // and the rest "C:\a.txt two words". The rest splits at its own first blank, so the text
        // may hold blanks but the path may not.
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (word == "exit" && IsDecimalInt64(rest))
            return static_cast<int>(ReadDecimalInt64(rest));
        if (word == "sleep" && IsDecimalInt64(rest) && ReadDecimalInt64(rest) >= 0) {
            // When the wait answers false the program stops here and its later lines do not run.
            if (!WaitOnEngineClock(ReadDecimalInt64(rest)))
                return STILL_ACTIVE;
            continue;
        }
        const std::size_t textStart = rest.find(' ');
        // A write that fails, or one without a blank after the path, falls through to exit code 1,
        // as do unknown words and malformed numbers.
        if (word == "write" && textStart != std::string::npos && WriteFileContents(rest.substr(0, textStart), rest.substr(textStart + 1)))
            continue;
        return 1;
    }
    return 0;
}

// The first line is exactly the mark.
bool isMachineProgram(std::string_view bytes)
{
    if (!bytes.starts_with(MachineProgramMark))
        return false;
    // The mark must end its line: "#zubprogram" alone or before a line break counts,
    // "#zubprogram2" does not.
    const std::string_view rest = bytes.substr(MachineProgramMark.size());
    return rest.empty() || rest.starts_with("\r") || rest.starts_with("\n");
}

int exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by a signal has no exit code of its own; as in a shell it gets 128 plus the
    // signal, so signal 9 gives 137.
    return 128 + WTERMSIG(status);
}

// Writes `input` to the child's standard input and closes it; false when the pipe fails.
bool feedInput(int pipeEnd, std::string_view input)
{
    // A write may take only part of the bytes, so the loop goes on from `written`, and a call
    // interrupted by a signal is repeated. Closing the pipe afterwards is what gives the child its
    // end of input.
    for (std::size_t written = 0; written < input.size();) {
        const ssize_t put = ::write(pipeEnd, input.data() + written, input.size() - written);
        if (put <= 0 && errno != EINTR)
            break;
        if (put > 0)
            written += static_cast<std::size_t>(put);
    }
    return ::close(pipeEnd) == 0;
}

// The variables of a host process: the machine's link, then the block's entries, or without a
// block the setup's own.
std::vector<std::string> hostEnvironment(std::u16string_view block)
{
    std::vector<std::string> environment = {"ZUBSTUB_MACHINE=" + fs::absolute(TheMachine().root()).string()};
    if (!block.empty()) {
        // For "A=1", 0, "B=2", 0, 0 the entries start at 0 and 4, and the NUL found at 8 ends the
        // list. The minimum with the block's size covers a last entry that has no NUL after it.
        for (std::size_t start = 0, end = 0; start < block.size() && block[start] != u'\0'; start = end + 1) {
            end = std::min(block.find(u'\0', start), block.size());
            environment.push_back(Utf16ToUtf8(block.substr(start, end - start)));
        }
        return environment;
    }
    for (char** entry = environ; *entry; ++entry) {
        // The link was already put first, so an inherited one is left out to keep the name from
        // appearing twice.
        if (!std::string_view(*entry).starts_with("ZUBSTUB_MACHINE="))
            environment.emplace_back(*entry);
    }
    return environment;
}

int runHostProcess(const Machine::Location& program, std::string_view parameters, std::string_view workingFolder, bool wait,
    std::string_view input, std::u16string_view environmentBlock)
{
    // Canonical paths resolve links, so a link placed outside the machine root that points into it
    // is judged by its target and refused.
    const fs::path host = fs::weakly_canonical(program.host);
    if (program.path.isShare() || within(host, fs::weakly_canonical(TheMachine().root())) || ::access(host.c_str(), X_OK) != 0)
        return startFailed(ERROR_ACCESS_DENIED);
    std::vector<std::string> arguments = SplitWindowsArguments(parameters);
    arguments.insert(arguments.begin(), host.string());
    // These pointers lead into the strings of `arguments`, so that vector must be complete before
    // the loop and stay untouched until the spawn. The same holds for `environment` and `envp`.
    // Both arrays need the closing null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = hostEnvironment(environmentBlock);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    int inputPipe[2] = {-1, -1};
    // Close-on-exec keeps the child from inheriting both pipe ends. With a copy of the write end
    // open in the child, it would never see the end of its own input.
    if (!input.empty() && ::pipe2(inputPipe, O_CLOEXEC) != 0)
        return startFailed(ERROR_NOT_ENOUGH_MEMORY);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: standard input is first opened on /dev/null and
    // then replaced by the pipe's read end when there is input. The duplicate made there does not
    // carry the close-on-exec flag.
    for (int stream : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == 0 ? O_RDONLY : O_WRONLY, 0);
    if (!input.empty())
        posix_spawn_file_actions_adddup2(&actions, inputPipe[0], 0);
    const std::string folder = workingFolder.empty() ? GetCurrentFolder() : std::string(workingFolder);
    // Changes the folder in the child only. If the folder cannot be located or is no directory,
    // the child starts in the setup's own host folder.
    if (const auto location = TheMachine().locate(folder); location && fs::is_directory(location->host))
        posix_spawn_file_actions_addchdir_np(&actions, location->host.c_str());
    // The program may use the machine too, and what it changes is no news to a batch.
    TheMachine().interruptBatch();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, host.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Both ends are closed on either outcome; after a successful spawn feedInput closes the write
    // end itself.
    if (!input.empty()) {
        ::close(inputPipe[0]);
        if (spawned == 0)
            feedInput(inputPipe[1], input);
        else
            ::close(inputPipe[1]);
    }
    if (spawned != 0)
        return startFailed(ERROR_BAD_EXE_FORMAT);
    // The child is looked at once before `wait` counts, so a program that has already ended gives
    // its exit code even when nobody waits for it.
    for (std::int64_t waited = 0;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            // Interrupted a second time, as the child may have changed the machine while it ran.
            TheMachine().interruptBatch();
            return exitCodeOf(status);
        }
        if (ended < 0 && errno != EINTR)
            return startFailed(ERROR_INVALID_HANDLE);
        if (!wait)
            return STILL_ACTIVE;
        // The second, blocking waitpid collects the killed child so that no zombie stays behind.
        // The answer is STILL_ACTIVE, not the 137 that exitCodeOf would give.
        if (abandoned()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return STILL_ACTIVE;
        }
        // The host process runs in real time: it is polled, and each whole step is a step
        // of the engine's clock too.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        waited += 10;
        // A hundred sleeps of 10 ms make one step of 1000.
        if (waited >= WaitStepMs) {
            waited = 0;
            WaitOnEngineClock(0);
        }
    }
}

int executeProgram(std::string_view program, std::string_view parameters, std::string_view workingFolder, bool wait,
    std::string_view input, std::u16string_view environmentBlock)
{
    const std::optional<Machine::Location> location = locateProgram(program, workingFolder);
    if (!location)
        return startFailed(ERROR_FILE_NOT_FOUND);
    // The built-in programs come before any look at the file, so they run without their file being
    // read.
    if (const std::optional<bool> program64 = builtInRegsvr32(location->path))
        return RunRegsvr32(parameters, workingFolder, *program64);
    if (const std::optional<std::string> framework = builtInAspNetRegiis(location->path))
        return RunAspNetRegiis(*framework, std::string(parameters));
    if (isBuiltInExplorer(location->path)) {
        RunExplorerPinRequests();
        return 0;
    }
    // Twelve bytes: the mark's eleven and the one that shows whether its line ends there. That is
    // also enough for the four bytes of the ELF test.
    const std::optional<std::string> head = ReadFileContents(location->path.text(), MachineProgramMark.size() + 1);
    if (!head)
        return startFailed(ERROR_FILE_NOT_FOUND);
    if (isMachineProgram(*head)) {
        const int code = runMachineProgram(location->path.text(), ReadFileContents(location->path.text()).value_or(""));
        // The program has already run to its end here; `wait` only chooses the answer.
        return wait ? code : STILL_ACTIVE;
    }
    if (head->starts_with("\x7F" "ELF"))
        return runHostProcess(*location, parameters, workingFolder, wait, input, environmentBlock);
    return startFailed(ERROR_BAD_EXE_FORMAT);
}

}

int ExecuteProgram(std::string_view program, std::string_view parameters, std::string_view workingFolder, bool, bool wait,
    std::string_view input)
{
    return executeProgram(program, parameters, workingFolder, wait, input, {});
}

int ExecuteProgramWithEnvironment(std::string_view program, std::string_view parameters, std::string_view workingFolder, bool,
    bool wait, std::u16string_view environmentBlock)
{
    // The empty input leaves a host process reading /dev/null.
    return executeProgram(program, parameters, workingFolder, wait, {}, environmentBlock);
}

int ShellExecuteAndWait(std::string_view program, std::string_view parameters, bool show, bool wait, std::string_view input)
{
    return ExecuteProgram(program, parameters, {}, show, wait, input);
}

std::vector<std::string> SplitWindowsArguments(std::string_view line)
{
    std::vector<std::string> arguments;
    std::size_t i = 0;
    // Each round skips separators and then gathers one argument, so blanks at either end of the
    // line add nothing. The line must not hold the program's name; runHostProcess puts that in
    // front itself.
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            return arguments;
        std::string argument;
        bool quoted = false;
        for (; i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t')); ++i) {
            // The run of backslashes is counted first because its meaning depends on what follows.
            // In a\"b one backslash makes the quote literal, and the loop's own step then passes
            // that quote. With two, one backslash is kept and the quote is read again below as a
            // grouping quote. Before any other character, or at the end of the line, all are kept.
            if (line[i] == '\\') {
                std::size_t count = 0;
                while (i < line.size() && line[i] == '\\') {
                    ++count;
                    ++i;
                }
                if (i < line.size() && line[i] == '"') {
                    argument.append(count / 2, '\\');
                    if (count % 2 == 1) {
                        argument += '"';
                        continue;
                    }
                } else {
                    argument.append(count, '\\');
                }
                // Steps back onto the last backslash because the loop's increment follows; without
                // it the character after the run would be lost.
                --i;
                continue;
            }
            if (line[i] == '"') {
                // "a""b" in quotes gives a"b, and the group stays open after the doubled quote.
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    argument += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                continue;
            }
            argument += line[i];
        }
        // Added even when empty, so a pair of quotes on its own passes an empty argument.
        arguments.push_back(std::move(argument));
    }
}
