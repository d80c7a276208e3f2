#include "setup/operations/NativePassJournal.h"

#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeProductState.h"
#include "setup/operations/NativeSpooler.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>

namespace {

constexpr std::string_view JournalMark = "zubstub-native-pass";
constexpr std::string_view JournalVersion = "1";
constexpr std::size_t HeaderFields = 11;

std::string journalPath(bool allUsers)
{
    return GetEngineCacheRoot(allUsers) + GetVariable("REVISIONCODE") + ".native.pass";
}

[[noreturn]] void journalFailed(const std::string& path)
{
    throw InputOutputError(static_cast<int>(GetLastError()), "Cannot write the native pass journal \"" + path + "\"");
}

std::string journalLine(const std::vector<std::string>& fields)
{
    return WriteCommaText(fields) + "\r\n";
}

std::uint64_t fileLength(const std::string& path)
{
    std::uint64_t size = 0;
    return IsExistingFile(path) && GetFileSize(path, size) ? size : 0;
}

std::string headerLine(const NativePassJournal& journal)
{
    std::vector<std::string> fields = {std::string(JournalMark), std::string(JournalVersion), journal.removal ? "REMOVE" : "INSTALL",
        BoolToText(journal.allUsers), journal.base, BoolToText(journal.setExisted), BoolToText(journal.folderExisted)};
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list)
        fields.push_back(std::to_string(fileLength(NativeLogFileName(journal.base, static_cast<NativeLogSet::List>(list)))));
    return journalLine(fields);
}

// The journal anew: its first line and the records still in memory, replacing the old one
// whole by rename.
void writeJournal(const NativePassJournal& journal)
{
    std::string text = headerLine(journal);
    const NativeLogSet& pending = TheEngineState().nativeLogPending;
    for (std::size_t i = 0; i < pending.shortest(); ++i) {
        text += journalLine({"record", pending.lists[NativeLogSet::Elements][i], pending.lists[NativeLogSet::Data][i],
            pending.lists[NativeLogSet::Weight][i], pending.lists[NativeLogSet::Bitness][i]});
    }
    const std::string folder = ExtractFilePath(journal.path);
    const std::string fresh = journal.path + ".new";
    if (!CreateDirectoryTreeDurably(folder) || !WriteFileContents(fresh, text) || !FlushToDisk(fresh)) {
        DeleteFile(fresh);
        journalFailed(fresh);
    }
    if (!MoveFileEx(fresh, journal.path, MOVEFILE_REPLACE_EXISTING) || !FlushToDisk(folder)) {
        DeleteFile(fresh);
        journalFailed(journal.path);
    }
}

void appendLine(const NativePassJournal& journal, const std::string& line)
{
    if (!AppendFileContents(journal.path, line) || !FlushToDisk(journal.path))
        journalFailed(journal.path);
}

NativePassJournal& openJournal()
{
    std::optional<NativePassJournal>& open = TheEngineState().nativeJournal;
    if (open)
        return *open;
    NativePassJournal journal;
    journal.allUsers = TextIsTrue(GetVariable("ALLUSERS"));
    journal.path = journalPath(journal.allUsers);
    journal.base = GetNativeLogBase();
    journal.setExisted = AnyNativeLogFileExists(journal.base);
    journal.folderExisted = IsExistingDirectory(ExtractFilePath(journal.base));
    writeJournal(journal);
    return open.emplace(std::move(journal));
}

bool isDecimalLength(const std::string& text)
{
    return !text.empty() && text.size() <= 15 && text.find_first_not_of("0123456789") == std::string::npos;
}

[[noreturn]] void damaged(const std::string& path, std::size_t line)
{
    throw SetupError("The journal of an interrupted setup is damaged: " + path + ", line " + std::to_string(line)
        + ". Nothing was changed; remove the file once the machine has been checked.");
}

// The first line's fields; FALSE when they are not what the engine writes.
bool readHeader(const std::vector<std::string>& fields, NativePassJournalText& text)
{
    if (fields.size() != HeaderFields || fields[0] != JournalMark || fields[1] != JournalVersion || (fields[2] != "INSTALL" && fields[2] != "REMOVE")
        || ExtractFilePath(fields[4]).empty())
        return false;
    NativePassJournal& journal = text.journal;
    journal.removal = fields[2] == "REMOVE";
    journal.allUsers = TextIsTrue(fields[3]);
    journal.base = fields[4];
    journal.setExisted = TextIsTrue(fields[5]);
    journal.folderExisted = TextIsTrue(fields[6]);
    for (std::size_t list = 0; list < text.lengths.size(); ++list) {
        if (!isDecimalLength(fields[7 + list]))
            return false;
        text.lengths[list] = std::stoull(fields[7 + list]);
    }
    return true;
}

// A flush the kill interrupted: the files go back to their lengths at the flush before,
// whose records the journal holds again. Beyond empty files that takes the seal of the flush
// before (or the new one), else the set was changed behind the engine's back: it is left as
// it is for the undo to refuse.
void cutToJournalLengths(const NativePassJournalText& header)
{
    const std::string& base = header.journal.base;
    if (!AnyNativeLogFileExists(base))
        return;
    const bool empty = std::all_of(header.lengths.begin(), header.lengths.end(), [](std::uint64_t length) { return length == 0; });
    const NativeLogSeal seal = CheckNativeLogSeal(base);
    if (!empty && seal != NativeLogSeal::Matches && seal != NativeLogSeal::Extended)
        return;
    bool cut = false;
    for (std::size_t list = 0; list < header.lengths.size(); ++list) {
        const std::string path = NativeLogFileName(base, static_cast<NativeLogSet::List>(list));
        if (fileLength(path) <= header.lengths[list])
            continue;
        const std::optional<std::string> bytes = ReadFileContents(path);
        const std::string fresh = path + ".new";
        if (!bytes || !WriteFileContents(fresh, bytes->substr(0, header.lengths[list])) || !FlushToDisk(fresh)
            || !MoveFileEx(fresh, path, MOVEFILE_REPLACE_EXISTING))
            throw InputOutputError(static_cast<int>(GetLastError()), "Cannot write the native log file \"" + path + "\"");
        cut = true;
    }
    if (cut || seal != NativeLogSeal::Matches) {
        WriteNativeLogSeal(base);
        SyncNativeLogFiles(base);
    }
}

void recover(const std::string& path)
{
    const std::optional<std::string> bytes = ReadFileContents(path);
    if (!bytes)
        damaged(path, 1);
    NativePassJournalText header = ReadNativePassJournal(*bytes, path);
    TheEngineState().nativeLogPending = std::move(header.records);
    const NativePassJournal journal = TheEngineState().nativeJournal.emplace(header.journal);
    cutToJournalLengths(header);
    const std::string allUsers = Variables().GetItem("ALLUSERS");
    Variables().SetItem("ALLUSERS", BoolToText(journal.allUsers));
    const std::string& base = journal.base;
    // A removal's product stays registered while its set is whole, for the removal to come.
    const bool registered = SameText(base, DefaultNativeLogBase()) ? NativeLogsExistForProduct() : NativeLogFilesExist(base);
    if (!journal.removal) {
        WriteSetupLogItem(6, "rolling back the interrupted install: " + base);
        RunNativeRecoveryUndo(base);
        RemoveNativeSetMadeByRun();
    } else if (registered) {
        WriteSetupLogItem(6, "finishing the interrupted removal: " + base);
        RunNativeRecoveryUndo(base);
    } else {
        WriteSetupLogItem(6, "removing what the interrupted removal left: " + base);
        RemoveNativeProductCache();
    }
    EndNativePassJournal();
    Variables().SetItem("ALLUSERS", allUsers);
    std::cerr << (journal.removal ? "An interrupted removal of this product was finished.\n" : "An interrupted install of this product was rolled back.\n");
}

}

void JournalNativeRecord(const std::string& kind, const std::string& data, const std::string& weight, const std::string& bitness)
{
    appendLine(openJournal(), journalLine({"record", kind, data, weight, bitness}));
}

void JournalNativeWithdraw()
{
    if (const std::optional<NativePassJournal>& journal = TheEngineState().nativeJournal)
        appendLine(*journal, journalLine({"withdraw"}));
}

void JournalNativeFlush(const std::string& base)
{
    const std::optional<NativePassJournal>& journal = TheEngineState().nativeJournal;
    if (journal && SameText(journal->base, base))
        writeJournal(*journal);
}

void BeginNativeRemovalJournal()
{
    NativePassJournal& journal = openJournal();
    if (journal.removal)
        return;
    journal.removal = true;
    writeJournal(journal);
}

void EndNativePassJournal()
{
    std::optional<NativePassJournal>& journal = TheEngineState().nativeJournal;
    if (!journal)
        return;
    DeleteFile(journal->path);
    FlushToDisk(ExtractFilePath(journal->path));
    journal.reset();
}

void RemoveNativeSetMadeByRun()
{
    const std::optional<NativePassJournal>& journal = TheEngineState().nativeJournal;
    if (!journal)
        return;
    if (!journal->setExisted) {
        for (std::size_t list = 0; list < NativeLogEndings.size(); ++list)
            DeleteFile(NativeLogFileName(journal->base, static_cast<NativeLogSet::List>(list)));
        DeleteFile(NativeLogSealFileName(journal->base));
    }
    if (!journal->folderExisted)
        RemoveNativeSetFolder(ExtractFilePath(journal->base));
}

void RecoverInterruptedNativePass()
{
    const bool allUsers = TextIsTrue(GetVariable("ALLUSERS"));
    for (const bool root : {allUsers, !allUsers}) {
        const std::string path = journalPath(root);
        if (IsExistingFile(path))
            recover(path);
    }
}

NativePassJournalText ReadNativePassJournal(std::string_view bytes, const std::string& path)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.push_back(SanitizeUtf8(bytes.substr(start, end - start)));
    NativePassJournalText text;
    text.journal.path = path;
    if (lines.empty() || !readHeader(ReadCommaText(lines[0]), text))
        damaged(path, 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = ReadCommaText(lines[i]);
        if (fields.size() == 5 && fields[0] == "record")
            text.records.append(fields[1], fields[2], fields[3], fields[4]);
        else if (fields.size() == 1 && fields[0] == "withdraw" && !text.records.empty())
            text.records.withdraw();
        else
            damaged(path, i + 1);
    }
    return text;
}
