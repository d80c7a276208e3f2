/*
 * Keeps trusted certificates as files in a folder under the current machine's root. AddTrustedRoot
 * checks a file for the PEM marker and stores its text unchanged; TrustedRootTexts reads the
 * folder anew at each call, so additions show at once.
 */
#include "setup/machine/TrustStore.h"

#include "setup/base/Sha256.h"
#include "setup/machine/CurrentMachine.h"

#include <fstream>
#include <sstream>

namespace {

std::filesystem::path trustFolder()
{
    return TheMachine().root() / "meta" / "trust";
}

std::optional<std::string> readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}

bool AddTrustedRoot(const std::filesystem::path& pemFile)
{
    const std::optional<std::string> text = readText(pemFile);
    if (!text || text->find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        return false;
    std::filesystem::create_directories(trustFolder());
    // Named by content, so adding the same text twice replaces one file instead of making a
    // second.
    const std::filesystem::path target = trustFolder() / (Sha256Hex(*text) + ".pem");
    const std::filesystem::path partial = target.string() + ".new";
    {
        // Written under a ".new" name, which TrustedRootTexts skips, and renamed once complete.
        // The block closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << *text;
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(partial, target);
    return true;
}

std::vector<std::string> TrustedRootTexts()
{
    std::vector<std::string> texts;
    std::error_code error;
    // With the error code given, a missing folder yields an empty list and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(trustFolder(), error)) {
        if (entry.path().extension() != ".pem")
            continue;
        if (const std::optional<std::string> text = readText(entry.path()))
            texts.push_back(*text);
    }
    return texts;
}
