/*
 * Hands an extraction to a second run of the program through a job file in TEMP and gets the error
 * text back in that same file. RunOutOfProcessExtraction writes the job, starts the worker, waits,
 * reads the answer and deletes the files; RunExtractionWorker is the other end. Both rely on five
 * lines in fixed order: archive, password, destination, paths, overwrite. Item names lie in a
 * second file, named like the job with "items" added.
 */
#include "setup/operations/ArchiveJob.h"

#include "setup/base/CodePage.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandLine.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/ProgramStart.h"

#include <atomic>

namespace {

constexpr std::string_view JobByteOrderMark = "\xEF\xBB\xBF";

std::atomic<bool> workerProcess = false;

std::string truthText(bool value)
{
    return value ? "TRUE" : "FALSE";
}

bool writeUtf8Lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text(JobByteOrderMark);
    for (const std::string& line : lines)
        text += line + "\r\n";
    return WriteFileContents(path, text);
}

// A missing file and an empty one both give no lines; a caller that must tell them apart has to
// read the file itself.
std::vector<std::string> readUtf8Lines(const std::string& path)
{
    std::string text = ReadFileContents(path).value_or("");
    if (text.starts_with(JobByteOrderMark))
        text.erase(0, JobByteOrderMark.size());
    return text.empty() ? std::vector<std::string>() : SplitLines(text);
}

int ansiCodePage()
{
    return TheMachine().profile().ansiCodePage;
}

}

std::string WriteExtractionJob(std::string_view archive, std::string_view destination, bool withPaths, bool overwrite,
    const std::vector<std::string>& items)
{
    const std::string job = IncludeTrailingBackslash(TheMachine().environmentValue("TEMP")) + NewGuidString();
    std::string itemText;
    // Written in the ANSI code page, unlike the UTF-8 job, so the worker must convert back with
    // the same one.
    for (const std::string& item : items)
        itemText += TextToCodePage(item, ansiCodePage()) + "\r\n";
    // The password line stays empty; RunOutOfProcessExtraction sends the password as the worker's
    // input instead.
    if (writeUtf8Lines(job, {std::string(archive), "", IncludeTrailingBackslash(destination), truthText(withPaths), truthText(overwrite)})
        && WriteFileContents(job + "items", itemText))
        return job;
    DeleteFile(job);
    return {};
}

std::string RunOutOfProcessExtraction(std::string_view archive, std::string_view password, std::string_view destination, bool withPaths,
    bool overwrite, const std::vector<std::string>& items)
{
    const std::string job = WriteExtractionJob(archive, destination, withPaths, overwrite, items);
    if (job.empty())
        return ArchiveErrorText(ArchiveErrorWorkerFailed);
    std::string error;
    const std::string parameters = std::string(OutOfProcessExtractWord) + " \"" + job + "\"";
    const std::string input = password.empty() ? std::string() : std::string(password) + "\n";
    // After a nonzero exit the job file may still hold the request, whose first line is the
    // archive path, so it must not be read as an answer.
    if (ShellExecuteAndWait(TheEngineState().programPath, parameters, false, true, input) != 0) {
        error = ArchiveErrorText(ArchiveErrorWorkerFailed);
    } else {
        const std::vector<std::string> answer = readUtf8Lines(job);
        error = answer.empty() ? std::string() : answer.front();
    }
    DeleteFile(job);
    DeleteFile(job + "items");
    return error;
}

int RunExtractionWorker(std::string_view jobFile, std::string_view password)
{
    // Set before extracting, so that ExtractArchiveFiles sees it when memory runs out here too.
    SetArchiveWorkerProcess(true);
    const std::string job(jobFile);
    if (!ReadFileContents(job))
        return ExtractionWorkerExit::NoJob;
    const std::vector<std::string> lines = readUtf8Lines(job);
    if (lines.size() < 5)
        return ExtractionWorkerExit::NoJob;
    std::vector<std::string> items;
    for (const std::string& line : SplitLines(ReadFileContents(job + "items").value_or(""))) {
        if (!line.empty())
            items.push_back(CodePageToText(line, ansiCodePage()));
    }
    const DWORD attributes = GetFileAttributes(lines[0]);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return ExtractionWorkerExit::NoArchive;
    std::string error;
    // A password in the job wins over the argument. No items means a null list, hence every
    // member.
    ExtractArchiveFiles(lines[0], lines[1].empty() ? password : lines[1], lines[2], lines[3] == "TRUE", lines[4] == "TRUE", error,
        items.empty() ? nullptr : &items);
    // Replaces the request with the answer. Done is returned even if extraction failed; the text
    // alone tells the difference, empty meaning success.
    writeUtf8Lines(job, {error});
    return ExtractionWorkerExit::Done;
}

void SetArchiveWorkerProcess(bool worker)
{
    workerProcess = worker;
}

bool IsArchiveWorkerProcess()
{
    return workerProcess;
}
