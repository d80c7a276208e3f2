#pragma once
// What a property page offers a dialog that must be able to put its object back: a snapshot
// of the object's state taken when the dialog opens, and the state restored from it when the
// user cancels.

#include <memory>

class CPropertySnapshot {
public:
    virtual ~CPropertySnapshot() = default;
};

class CPropertyStateKeeper {
public:
    virtual ~CPropertyStateKeeper() = default;
    // The caller owns the snapshot.
    virtual std::unique_ptr<CPropertySnapshot> MakeSnapshot() = 0;
    // Puts the object back as the snapshot holds it; its observers hear of it as of an edit.
    virtual void Restore(const CPropertySnapshot& snapshot) = 0;
};
