#include "setup/engine/RunLeftovers.h"

#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"

#include <vector>

namespace {

constexpr std::string_view MarkEnding = ".zubstub-run";

// "DIRAD" below the user's local or roaming application data: the only folder a mark may
// have the engine folder removed from.
bool isEngineFolder(const std::string& folder)
{
    const std::string parent = ExtractFilePath(ExcludeTrailingBackslash(folder));
    return SameText(ExtractFileName(ExcludeTrailingBackslash(folder)), "DIRAD")
        && (SameText(parent, IncludeTrailingBackslash(TheMachine().environmentValue("LOCALAPPDATA")))
            || SameText(parent, IncludeTrailingBackslash(TheMachine().environmentValue("APPDATA"))));
}

bool isEmptyFolder(const std::string& folder)
{
    return IsExistingDirectory(folder) && !FindEntries(IncludeTrailingBackslash(folder) + "*");
}

}

MarkedRun ReadRunMark(std::string_view text)
{
    MarkedRun run;
    for (const std::string& line : SplitLines(text)) {
        const std::vector<std::string> fields = ReadCommaText(line);
        if (fields.size() != 2)
            continue;
        if (fields[0] == "support")
            run.supportFolder = fields[1];
        else if (fields[0] == "revision")
            run.revision = fields[1];
        else if (fields[0] == "dirad")
            run.engineFolder = fields[1];
    }
    return run;
}

bool RunLeftovers::markSupportFolder(const std::string& folder)
{
    supportFolder_ = folder;
    marker_ = RunMarker::hold(folder + std::string(MarkEnding), text());
    return marker_.has_value();
}

void RunLeftovers::setRevision(const std::string& revision)
{
    revision_ = revision;
    rewrite();
}

void RunLeftovers::setEngineFolder(const std::string& folder)
{
    engineFolder_ = folder;
    rewrite();
}

void RunLeftovers::removeAbandoned() const
{
    if (!marker_)
        return;
    const std::string temp = ExtractFilePath(supportFolder_);
    const std::optional<std::vector<FindData>> marks = FindEntries(temp + "*" + std::string(MarkEnding));
    for (const FindData& entry : marks.value_or(std::vector<FindData>{})) {
        const std::string path = temp + entry.name;
        if (SameText(path, marker_->path()))
            continue;
        std::optional<RunMarker> abandoned = RunMarker::takeAbandoned(path);
        if (!abandoned)
            continue;
        const MarkedRun run = ReadRunMark(abandoned->text());
        if (!run.revision.empty() && run.revision != revision_)
            continue;
        // Only a folder beside its own mark, as every run makes it.
        if (SameText(run.supportFolder + std::string(MarkEnding), path) && IsExistingDirectory(run.supportFolder))
            DeleteTreeLong(LongPathForm(run.supportFolder) + "\\*.*", false);
        if (isEngineFolder(run.engineFolder) && isEmptyFolder(run.engineFolder))
            RemoveDirectory(run.engineFolder);
        abandoned->remove();
    }
}

void RunLeftovers::unmark()
{
    if (marker_)
        marker_->remove();
    marker_.reset();
}

std::string RunLeftovers::text() const
{
    std::string text = WriteCommaText({"zubstub-run", "1"}) + "\r\n" + WriteCommaText({"support", supportFolder_}) + "\r\n";
    if (!revision_.empty())
        text += WriteCommaText({"revision", revision_}) + "\r\n";
    if (!engineFolder_.empty())
        text += WriteCommaText({"dirad", engineFolder_}) + "\r\n";
    return text;
}

void RunLeftovers::rewrite()
{
    if (marker_)
        marker_->write(text());
}
