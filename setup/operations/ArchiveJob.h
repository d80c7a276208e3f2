#pragma once
// The extraction that runs in a second process of the setup program when the first one ran
// out of memory twice: a job file of five lines (archive, an empty password line, destination
// with "\", the two flags) and an items file beside it, in the machine's temporary folder.
// The password goes to the worker on its standard input, never into a file.

#include <string>
#include <string_view>
#include <vector>

// The worker's answer: "" on success, else its error text ("#1016" when it could not be
// started or failed).
std::string RunOutOfProcessExtraction(std::string_view archive, std::string_view password, std::string_view destination, bool withPaths,
    bool overwrite, const std::vector<std::string>& items);

// Writes a job file and its items file in the machine's temporary folder; the job file's path,
// "" when either cannot be written.
std::string WriteExtractionJob(std::string_view archive, std::string_view destination, bool withPaths, bool overwrite,
    const std::vector<std::string>& items);

namespace ExtractionWorkerExit {
inline constexpr int Done = 0;
inline constexpr int NoJob = 1;
inline constexpr int NoArchive = 2;
}

// The worker's body: reads the job, extracts, writes the error text back into the job file.
// `password` stands in for an empty password line.
int RunExtractionWorker(std::string_view jobFile, std::string_view password);

// Set in the worker process: it starts no further worker.
void SetArchiveWorkerProcess(bool worker);
bool IsArchiveWorkerProcess();
