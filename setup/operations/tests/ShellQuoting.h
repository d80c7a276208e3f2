#pragma once
// A host path as one word of a shell command (paths of the tests hold no single quote).

#include <filesystem>
#include <string>

inline std::string ShellQuoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}
