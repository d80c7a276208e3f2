#pragma once
// While one lives, the registry changes this process makes are kept in memory, and each
// store file that changed is written once when the last one ends; other processes wait for
// a changed store until then. Saving many values costs one write of the file instead of
// one per value.

class RegistryWriteBatch {
public:
    RegistryWriteBatch();
    ~RegistryWriteBatch();
    RegistryWriteBatch(const RegistryWriteBatch&) = delete;
    RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;
};
