#pragma once
// Code the setup loads (plug-ins, download engines) only from its own trusted files: a file of
// the setup drive with the host's execute permission (which the machine never gives a file it
// writes), or a file the start-up extracted into the support folder from the setup's own
// archive whose SHA-256, recorded then, still matches. Such a support file is loaded from a
// private copy of the bytes that were checked. Anything else is not loaded.

#include <string>
#include <string_view>

// Records the SHA-256 of every file below the support folder (after the start-up's
// extraction of the setup's archive).
void RecordSupportFiles(const std::string& supportFolder);
// Tests: forgets the recorded files.
void ForgetSupportFiles();

class TrustedLibrary {
public:
    // Loads `library` (a machine path) when it is trusted and an ELF file.
    explicit TrustedLibrary(std::string_view library);
    ~TrustedLibrary();
    TrustedLibrary(const TrustedLibrary&) = delete;
    TrustedLibrary& operator=(const TrustedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // The exported symbol; null when not loaded or not exported.
    void* entry(const char* name) const;

private:
    void* handle_ = nullptr;
};
