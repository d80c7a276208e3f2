#pragma once
// A file written as a whole new version of another: the bytes go to the target's temporary
// file beside it (".<name>.saving"), and Commit flushes them to the disk, gives them the
// target's permissions and renames them over the target in one step. Until then, and whenever
// anything fails, the target stays as it was byte for byte and the temporary file is removed.
// The temporary file is locked while it is written, so that two saves of one target never
// write one file; the next save reuses and replaces what a killed save left. A target that is a
// symbolic link keeps its link: the file it names is replaced.

#include "platform/mfc/File.h"

class CReplacingFile : public CFile {
public:
    CReplacingFile() = default;
    // Removes the temporary file unless it was committed.
    ~CReplacingFile() override;

    // Opens the temporary file for writing (any flags are ignored); FALSE with the error when
    // the folder takes no new file or another save of the target is writing it.
    BOOL Open(LPCTSTR targetPath, UINT openFlags = modeCreate | modeWrite, CFileException* error = nullptr) override;
    // Puts the written bytes in place of the target; throws CFileException, leaving the target
    // untouched, when that cannot be done.
    void Commit();
    // Gives up the new version.
    void Abort();

    const CString& GetTargetPath() const { return m_target; }

    // Removes the temporary file a killed save of the target left, unless a save writes it.
    static void RemoveLeftover(LPCTSTR targetPath);

private:
    void RemoveTemporary();

    CString m_target;
    std::string m_systemTarget;
    std::string m_systemTemporary;
};
