#pragma once
// Points the registry store at a fresh temporary folder for the life of the object, so that no
// test ever touches the user's own settings; the folder is removed at the end.

#include <string>

class CTemporaryRegistry {
public:
    CTemporaryRegistry();
    ~CTemporaryRegistry();
    CTemporaryRegistry(const CTemporaryRegistry&) = delete;
    CTemporaryRegistry& operator=(const CTemporaryRegistry&) = delete;

    bool IsReady() const { return !m_folder.empty(); }

private:
    std::string m_folder;
};
