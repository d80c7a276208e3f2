#pragma once
// A batch of work on many entries of a few folders (an extraction, a native pass): while one
// lives, the current machine lists each host folder once and resolves each folder's links
// once (FolderIndex.h), and keeps the tables of attributes, files in use and security in
// memory for this process (MetaFile.h), writing them back when the last batch ends. Batches
// nest.

class Machine;

class MachineBatch {
public:
    MachineBatch();
    ~MachineBatch();
    MachineBatch(const MachineBatch&) = delete;
    MachineBatch& operator=(const MachineBatch&) = delete;

private:
    Machine& machine_;
};
