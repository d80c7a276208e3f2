/*
 * Keeps the log's path and first-write flag in one locked state and appends lines in the encoding
 * that the machine's profile calls for. The stage and item functions only build text; it reaches
 * the file through WriteSetupLog, which drops it unless a path is set and a machine is open. The
 * mutex is not recursive, so code holding it must call AppendSetupLogLine, not WriteSetupLog.
 */
#include "setup/engine/SetupLog.h"

#include "setup/base/CodePage.h"
#include "setup/base/PathText.h"
#include "setup/base/Utf8.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"

#include <mutex>

namespace {

struct LogState {
    std::mutex mutex;
    std::string path;
    bool firstWrite = true;
};

LogState& state()
{
    static LogState log;
    return log;
}

std::string utf16Line(std::string_view text)
{
    return Utf16LeBytes(std::string(text) + "\r\n");
}

// With no machine open there is no profile to ask, and the answer is the NT one, UTF-16LE.
bool isNt()
{
    return !MachineIsOpen() || TheMachine().profile().isNt();
}

}

void SetSetupLogPath(std::string_view path)
{
    std::lock_guard lock(state().mutex);
    // The first-write flag stays as it is, so WriteSetupLog appends to a second file named after
    // the first write instead of truncating it.
    state().path = path;
}

bool WriteUtf16LogText(std::string_view path, std::string_view text)
{
    return AppendFileContents(path, utf16Line(text));
}

void AppendSetupLogLine(std::string_view path, std::string_view line)
{
    if (isNt())
        WriteUtf16LogText(path, line);
    else
        AppendFileContents(path, TextToCodePage(std::string(line) + "\r\n", TheMachine().profile().ansiCodePage));
}

void WriteSetupLog(std::string_view line)
{
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    if (log.path.empty() || !MachineIsOpen())
        return;
    if (log.firstWrite) {
        WriteFileContents(log.path, "");
        log.firstWrite = false;
    }
    AppendSetupLogLine(log.path, line);
}

void WriteSetupLogRunHeader(const std::vector<std::string>& blocks)
{
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    if (log.path.empty() || !MachineIsOpen())
        return;
    CreateDirectoryTree(ExcludeTrailingBackslash(ExtractFilePath(log.path)));
    if (log.firstWrite || !IsExistingFile(log.path))
        WriteFileContents(log.path, "");
    log.firstWrite = false;
    std::string bytes;
    for (const std::string& block : blocks) {
        const std::string text = block + "\r\n\r\n";
        bytes += isNt() ? utf16Line(block) + utf16Line("") : text;
    }
    if (!isNt())
        bytes += "\r\n";
    AppendFileContents(log.path, bytes);
}

void ResetSetupLog()
{
    std::lock_guard lock(state().mutex);
    state().path.clear();
    state().firstWrite = true;
}

void SetupLogStages::open(std::string_view name, int indent)
{
    WriteSetupLog(std::string(static_cast<std::size_t>(indent), ' ') + "<" + std::string(name) + ">");
    open_.push_back({std::string(name), indent});
}

void SetupLogStages::close()
{
    if (open_.empty())
        return;
    // Copied before the pop, which destroys the element it comes from.
    const Stage stage = open_.back();
    open_.pop_back();
    WriteSetupLog(std::string(static_cast<std::size_t>(stage.indent), ' ') + "</" + stage.name + ">");
}

void WriteSetupLogItem(int indent, std::string_view text)
{
    std::string flat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF is dropped and its LF becomes the blank, so "a\r\nb" gives "a b"; a
        // lone CR becomes a blank itself.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        flat += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    WriteSetupLog(std::string(static_cast<std::size_t>(indent), ' ') + "< " + flat + " >");
}

void SetupLogStages::message(std::string_view text)
{
    WriteSetupLogItem(open_.empty() ? 0 : open_.back().indent + 2, text);
}

void SetupLogStages::closeDownTo(std::size_t keep)
{
    while (open_.size() > keep)
        close();
}
