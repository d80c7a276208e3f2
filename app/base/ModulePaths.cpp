/*
 * Finds the running program's path and folder and tests whether files exist, reporting system
 * errors as an empty path or false instead of throwing.
 */
#include "app/base/ModulePaths.h"

#include "platform/mfc/Windows1252.h"

#include <filesystem>

CString GetModuleFilePath()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? CString() : CString(Utf8ToWindows1252(program.string()));
}

CString GetModuleFolder()
{
    const CString path = GetModuleFilePath();
    const int slash = path.ReverseFind('/');
    // Keeps the slash, so "/opt/app/run" gives "/opt/app/" and a file name can be appended
    // directly.
    return slash >= 0 ? path.Left(slash + 1) : path;
}

bool FileExists(const CString& path)
{
    std::error_code error;
    return std::filesystem::exists(Windows1252ToUtf8(path.str()), error);
}
