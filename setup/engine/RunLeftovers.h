#pragma once
// What a run leaves on the machine while it lasts, marked so that a later run of the same
// setup removes it when the run was killed: its support folder and the engine folder
// ("DIRAD") it made. The mark is `<support folder>.zubstub-run` beside the support folder,
// held for the whole run (RunMarker.h); its lines are comma text: "zubstub-run,1",
// "support,<folder>", "revision,<REVISIONCODE>" and, when the run made it, "dirad,<folder>".

#include "setup/machine/RunMarker.h"

#include <optional>
#include <string>
#include <string_view>

struct MarkedRun {
    std::string supportFolder;
    std::string revision;
    std::string engineFolder;
};
// A mark's text; lines it does not know are passed over.
MarkedRun ReadRunMark(std::string_view text);

class RunLeftovers {
public:
    // Marks the support folder before it is made; FALSE when the mark cannot be made.
    bool markSupportFolder(const std::string& folder);
    void setRevision(const std::string& revision);
    void setEngineFolder(const std::string& folder);
    // Removes the support folders and engine folders that killed runs of this revision (or
    // runs killed before they knew theirs) left beside this run's support folder.
    void removeAbandoned() const;
    // At the run's end, after its own folders went.
    void unmark();

private:
    std::string text() const;
    void rewrite();

    std::optional<RunMarker> marker_;
    std::string supportFolder_;
    std::string revision_;
    std::string engineFolder_;
};
