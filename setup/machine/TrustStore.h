#pragma once
// The machine's trusted root certificates: PEM files in <root>/meta/trust/, named by the
// SHA-256 of their text. Code signatures and TLS servers are checked against them.

#include <filesystem>
#include <string>
#include <vector>

// Copies a PEM certificate file into the machine's roots; false when the file cannot be read
// or holds no PEM certificate.
bool AddTrustedRoot(const std::filesystem::path& pemFile);
// The PEM texts of the machine's trusted roots.
std::vector<std::string> TrustedRootTexts();
