#pragma once
// The setup log: one trace file per run, named by "LOGGED". On the NT family each line is
// UTF-16LE code units with CR LF and no byte-order mark; on 9x it is in the ANSI code page.
// The first write of the process truncates the file; every line is appended whole under one
// process-wide lock, so lines from several threads never mix. A line that cannot be written
// is lost and nothing else happens; the folder is not created.

#include <string>
#include <string_view>
#include <vector>

void SetSetupLogPath(std::string_view path);
void WriteSetupLog(std::string_view line);
// An item line: `indent` blanks, "< ", the text with its line breaks as blanks, " >".
void WriteSetupLogItem(int indent, std::string_view text);
// Appends the text and CR LF as UTF-16LE code units to a file of the machine.
bool WriteUtf16LogText(std::string_view path, std::string_view text);
// Appends one line in the log's encoding (UTF-16LE on NT, the ANSI code page on 9x), as the
// installer does to the file it logs into; nothing is truncated.
void AppendSetupLogLine(std::string_view path, std::string_view line);

// The installer run's header: each block followed by an empty line (on 9x as UTF-8, with a
// final empty line). Creates the log's folder; truncates when the file is missing or nothing
// was written yet, else appends.
void WriteSetupLogRunHeader(const std::vector<std::string>& blocks);

// Tests: the next write truncates again and the path is forgotten.
void ResetSetupLog();

// The stage tags of a run: "<name>" lines at a fixed indent, closed innermost first, and
// item lines one level (two blanks) deeper than the innermost open tag.
class SetupLogStages {
public:
    void open(std::string_view name, int indent);
    void close();
    // "< " + text (line breaks as blanks) + " >".
    void message(std::string_view text);
    // Closes every open tag but the first `keep`.
    void closeDownTo(std::size_t keep);
    std::size_t depth() const { return open_.size(); }

private:
    struct Stage {
        std::string name;
        int indent;
    };
    std::vector<Stage> open_;
};
