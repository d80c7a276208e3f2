#pragma once
// The wizard's engine-wide state that its templates share: the filling flag (set while the
// engine prepares or fills a dialog; the guarded handlers do nothing then), and the target
// folder with the tail of it that does not exist yet, computed at every show.

#include <string>

bool& DialogFillingFlag();

// Sets the flag for its lifetime and puts back what it was.
class DialogFillingScope {
public:
    DialogFillingScope() : saved_(DialogFillingFlag()) { DialogFillingFlag() = true; }
    ~DialogFillingScope() { DialogFillingFlag() = saved_; }
    DialogFillingScope(const DialogFillingScope&) = delete;
    DialogFillingScope& operator=(const DialogFillingScope&) = delete;

private:
    bool saved_;
};

struct TargetFolderState {
    std::string targetFolder;  // TARGETDIR with path variables expanded; empty without one
    std::string newFolderTail; // the part below its nearest existing folder
    std::string nearestFolder; // that folder; empty when the walk up ends at a root that is missing
};

TargetFolderState& TargetFolder();
// Computes them from TARGETDIR and the machine's folders.
void ComputeTargetFolder();
