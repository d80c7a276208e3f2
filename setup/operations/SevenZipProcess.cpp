/*
 * Runs 7zz as a child process and turns its streams into a SevenZipResult. RunSevenZip() connects
 * three pipes, spawns the child and loops on poll(): a round reads what both output streams offer,
 * answers the first password prompt and reports progress, where a false answer kills the child.
 * After the loop the child is reaped and its status becomes the exit code. The two hooks are kept
 * under hookMutex and copied at the start of a run, so a hook set later affects later runs only.
 */
#include "setup/operations/SevenZipProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* SevenZipProgram = "7zz";
constexpr std::string_view PasswordPrompt = "Enter password";
constexpr int PollMs = 100;

std::mutex hookMutex;
SevenZipFaultHook faultHook;
std::function<void(int)> childHook;

class Pipe {
public:
    Pipe()
    {
        // O_CLOEXEC keeps the original ends out of the child, which gets just the dup2 copies.
        // With an inherited write end of its own input it would never see the end of that input.
        if (::pipe2(ends_, O_CLOEXEC) != 0)
            ends_[0] = ends_[1] = -1;
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool valid() const { return ends_[0] >= 0; }
    int read() const { return ends_[0]; }
    int write() const { return ends_[1]; }
    void closeRead() { closeEnd(0); }
    void closeWrite() { closeEnd(1); }

private:
    void closeEnd(int which)
    {
        if (ends_[which] >= 0)
            ::close(ends_[which]);
        // -1 marks a closed end, so an explicit close followed by the destructor does not close
        // the descriptor twice.
        ends_[which] = -1;
    }
    int ends_[2];
};

// The progress lines of "-bsp1": "NN% [count] [- item]", overwritten with backspaces.
class ProgressParser {
public:
    // Feeds output bytes; true when a new percent or item was seen.
    bool feed(std::string_view bytes)
    {
        bool changed = false;
        for (char c : bytes) {
            // Text split between two reads stays in segment_ until its end arrives. For " 42% 7 -
            // a.txt" followed by backspaces, the first backspace yields 42 and "a.txt"; the others
            // find an empty segment and change nothing.
            if (c == '\b' || c == '\r' || c == '\n') {
                // take() stands first so that it runs even when changed is already true.
                changed = take() || changed;
                segment_.clear();
            } else {
                segment_ += c;
            }
        }
        return changed;
    }
    int percent() const { return percent_; }
    const std::string& item() const { return item_; }

private:
    bool take()
    {
        std::size_t i = segment_.find_first_not_of(' ');
        if (i == std::string::npos)
            return false;
        std::size_t digits = i;
        while (digits < segment_.size() && segment_[digits] >= '0' && segment_[digits] <= '9')
            ++digits;
        // One to three digits directly before "%" count as progress; "12 files" is ordinary
        // output. The limit also keeps std::stoi in range.
        if (digits == i || digits - i > 3 || digits >= segment_.size() || segment_[digits] != '%')
            return false;
        percent_ = std::stoi(segment_.substr(i, digits - i));
        // Without " - " the item seen last stays.
        if (const std::size_t dash = segment_.find(" - ", digits); dash != std::string::npos)
            item_ = segment_.substr(dash + 3);
        return true;
    }

    std::string segment_;
    int percent_ = 0;
    std::string item_;
};

// The child leads a process group of its own, so the negative id also reaches the processes it
// started.
void stopChild(pid_t pid)
{
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
}

int childExitCode(int status)
{
    // A child ended by a signal has no exit status and counts as stopped, 255.
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 255;
}

}

int ArchiveErrorOfExit(int exitCode)
{
    switch (exitCode) {
    case 0:
        return 0;
    case 8:
        return 1018;
    case 7:
    case 255:
        return exitCode;
    default:
        return 2;
    }
}

void SetSevenZipFaultHook(SevenZipFaultHook hook)
{
    const std::scoped_lock lock(hookMutex);
    faultHook = std::move(hook);
}

void SetSevenZipChildHook(std::function<void(int)> hook)
{
    const std::scoped_lock lock(hookMutex);
    childHook = std::move(hook);
}

SevenZipResult RunSevenZip(const SevenZipRequest& request)
{
    SevenZipFaultHook fault;
    std::function<void(int)> onChild;
    {
        // Copying lets the hooks run without the lock, so a hook may set hooks itself without a
        // deadlock.
        const std::scoped_lock lock(hookMutex);
        fault = faultHook;
        onChild = childHook;
    }
    if (fault) {
        if (const std::optional<int> code = fault(request.arguments))
            return {*code, {}, {}};
    }
    SevenZipResult result;
    Pipe input, output, errors;
    if (!input.valid() || !output.valid() || !errors.valid())
        return {2, {}, "no pipes for the archive engine"};
    std::vector<std::string> arguments = request.arguments;
    arguments.insert(arguments.begin(), SevenZipProgram);
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read(), 0);
    posix_spawn_file_actions_adddup2(&actions, output.write(), 1);
    posix_spawn_file_actions_adddup2(&actions, errors.write(), 2);
    if (!request.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.workingFolder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The new session makes the child a group leader, which stopChild() relies on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, SevenZipProgram, &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its copies of the child's ends: while it held the write ends open, the
    // output pipes would never report their end and the loop would not finish.
    input.closeRead();
    output.closeWrite();
    errors.closeWrite();
    if (spawned != 0)
        return {2, {}, "the archive engine 7zz cannot be started"};

    ProgressParser progress;
    bool passwordGiven = false;
    bool stopped = false;
    pollfd streams[2] = {{output.read(), POLLIN, 0}, {errors.read(), POLLIN, 0}};
    int open = 2;
    std::size_t scanned = 0;
    char buffer[65536];
    while (open > 0) {
        const int ready = ::poll(streams, 2, PollMs);
        if (ready < 0 && errno != EINTR)
            break;
        bool news = false;
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                // poll() skips an entry with a negative descriptor; the Pipe still owns and closes
                // the real one.
                streams[i].fd = -1;
                --open;
                continue;
            }
            const std::string_view bytes(buffer, static_cast<std::size_t>(got));
            (i == 0 ? result.output : result.errors).append(bytes);
            if (i == 0)
                news = progress.feed(bytes) || news;
        }
        // The prompt can be split between two reads, so the search goes back by its length of 14
        // bytes: with 100 bytes scanned it starts at 86.
        const std::size_t from = scanned > PasswordPrompt.size() ? scanned - PasswordPrompt.size() : 0;
        scanned = result.output.size();
        if (!passwordGiven && result.output.find(PasswordPrompt, from) != std::string::npos) {
            passwordGiven = true;
            if (onChild)
                onChild(pid);
            if (const std::optional<std::string> password = request.password ? request.password() : std::nullopt) {
                const std::string line = *password + "\n";
                // write() may take only part of the line, so the rest is offered again.
                for (std::size_t written = 0; written < line.size();) {
                    const ssize_t put = ::write(input.write(), line.data() + written, line.size() - written);
                    if (put <= 0)
                        break;
                    written += static_cast<std::size_t>(put);
                }
            }
            // Closing the input also without a password lets the child read an end of input
            // instead of waiting for an answer.
            input.closeWrite();
        }
        // ready is 0 when poll() timed out, which lets a cancel through while 7zz is silent. Once
        // stopped is set there are no more calls, and the loop only drains what is left in the
        // pipes.
        if (!stopped && request.progress && (news || ready == 0) && !request.progress(progress.percent(), progress.item())) {
            stopped = true;
            stopChild(pid);
        }
    }
    input.closeWrite();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    result.exitCode = stopped ? 255 : childExitCode(status);
    return result;
}
