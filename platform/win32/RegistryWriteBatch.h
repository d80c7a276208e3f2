#pragma once
// While one lives, the registry changes this process makes are kept in memory, and each
// store file that changed is written once when the last one ends; other processes wait for
// a changed store until then. Saving many values costs one write of the file instead of
// one per value. The calls inside answer success for changes that are only in memory, so
// whoever must know that they were saved ends the batch with `commit`.

#include "platform/win32/WinTypes.h"

class RegistryWriteBatch {
public:
    RegistryWriteBatch();
    // Ends the batch unless it was committed; a failure is only reported on standard error.
    ~RegistryWriteBatch();
    RegistryWriteBatch(const RegistryWriteBatch&) = delete;
    RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;

    // Ends the batch and answers the first failure of the stores in it (ERROR_CANTWRITE,
    // ERROR_CANTREAD, ERROR_BADDB), else ERROR_SUCCESS. A batch inside another answers what
    // failed so far; the files are written when the outermost one ends. A store whose file
    // was not written keeps its old file whole and reads it again.
    LONG commit();

private:
    bool ended_ = false;
};
