/*
 * Writes the files that tell a freedesktop desktop about a template's file type, then has the
 * desktop's tools refresh their caches. RegisterShellFileType takes the strings from the template,
 * makes the folders, builds both texts in memory and only then writes. The id derived from the
 * file-type id ties the results together: it names the files, the MIME type and the icon. Text is
 * turned into UTF-8 and escaped for the format it goes into, XML or a desktop entry.
 */
#include "platform/wnd/ShellFileTypes.h"

#include "platform/gdi/BitmapResources.h"
#include "platform/mfc/ReplacingFile.h"
#include "platform/mfc/Windows1252.h"
#include "platform/wnd/DocTemplate.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it passes the program's own environment on to the
// tools.
extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string DocString(const CDocTemplate& docTemplate, CDocTemplate::DocStringIndex index)
{
    CString text;
    docTemplate.GetDocString(text, index);
    return Windows1252ToUtf8(text.str());
}

// Empty when neither the variable nor a home folder says where.
fs::path DataHome()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and the home folder is used
    // instead.
    if (dataHome != nullptr && dataHome[0] == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return {};
    return fs::path(home) / ".local" / "share";
}

std::string ProgramPath()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

// Goes character by character in one pass, so the "&" of an entity just added is not escaped
// again.
std::string EscapeXml(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

// Works in two layers, because a reader of the entry undoes the string escapes first and the
// quoting second. The argument a$b is quoted as "a\$b" and then stored as "a\\$b"; a single
// backslash ends up as four. A percent sign alone needs no quotes and is only doubled, so 50%
// becomes 50%%.
std::string DesktopExecArgument(const std::string& argument)
{
    std::string quoted = argument;
    if (argument.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos) {
        quoted = "\"";
        for (char c : argument) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        quoted += '"';
    }
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value;
}

namespace {

// What the filter name says before its patterns: "Zentrova Files (*.vxl)" -> "Zentrova Files".
std::string FilterWords(const std::string& filterName)
{
    // Without a "(" find gives npos, and substr then keeps the whole name.
    std::string words = filterName.substr(0, filterName.find('('));
    while (!words.empty() && std::isspace(static_cast<unsigned char>(words.back())))
        words.pop_back();
    return words;
}

bool WriteWhole(const fs::path& path, const void* data, std::size_t size)
{
    CReplacingFile file;
    if (!file.Open(CString(Utf8ToWindows1252(path.string()))))
        return false;
    try {
        file.Write(data, static_cast<UINT>(size));
        // Commit comes last inside the try, so a write that throws skips it and the function
        // answers false.
        file.Commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool WriteText(const fs::path& path, const std::string& text)
{
    return WriteWhole(path, text.data(), text.size());
}

// Runs the desktop's tool on the folder when it is installed; its output is of no use here.
void RunDesktopTool(const char* tool, const fs::path& folder)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Held in a local, because the argument array only points at its characters and they must last
    // until the spawn is done.
    const std::string folderText = folder.string();
    char* arguments[] = {const_cast<char*>(tool), const_cast<char*>(folderText.c_str()), nullptr};
    pid_t process = 0;
    // The tool is looked up on PATH. A failed start is passed over, so a desktop without the tool
    // still counts as registered.
    if (posix_spawnp(&process, tool, &actions, nullptr, arguments, environ) == 0) {
        int status = 0;
        // Waits for the tool to end, which also reaps the process; a wait broken by a signal is
        // taken up again. The exit status is not used.
        while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

// Keeps ASCII letters and digits, in lower case, and the underscore; each other character becomes
// "-". So "My_App.Doc 1" gives "my_app-doc-1", which fits a file name and a MIME type alike.
CString DesktopFileTypeId(const CString& fileTypeId)
{
    CString id;
    for (int index = 0; index < fileTypeId.GetLength(); ++index) {
        const auto c = static_cast<unsigned char>(fileTypeId[index]);
        // The test against 0x80 keeps the result the same in a locale that counts accented letters
        // as alphanumeric.
        id += std::isalnum(c) && c < 0x80 ? static_cast<char>(std::tolower(c)) : (c == '_' ? '_' : '-');
    }
    return id;
}

bool RegisterShellFileType(const CDocTemplate& docTemplate)
{
    CString fileTypeId;
    docTemplate.GetDocString(fileTypeId, CDocTemplate::regFileTypeId);
    const std::string extension = DocString(docTemplate, CDocTemplate::filterExt);
    // A template without a file type is no failure: there is nothing to register.
    if (fileTypeId.IsEmpty() || extension.empty())
        return true;
    const std::string id = DesktopFileTypeId(fileTypeId).str();
    const std::string mimeType = "application/x-" + id;

    const fs::path dataHome = DataHome();
    if (dataHome.empty())
        return false;
    const fs::path packages = dataHome / "mime" / "packages";
    const fs::path applications = dataHome / "applications";
    const fs::path icons = dataHome / "icons" / "hicolor" / "48x48" / "apps";
    // All folders are made before the first file is written, so a folder that cannot be made
    // leaves no files behind.
    for (const fs::path& folder : {packages, applications, icons}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder, error))
            return false;
    }

    const std::string package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                "  <mime-type type=\"" + EscapeXml(mimeType) + "\">\n"
                                "    <comment>" + EscapeXml(FilterWords(DocString(docTemplate, CDocTemplate::filterName))) + "</comment>\n"
                                "    <glob pattern=\"*" + EscapeXml(extension) + "\"/>\n"
                                "  </mime-type>\n"
                                "</mime-info>\n";
    const std::span<const BYTE> icon = FindBitmapResource(docTemplate.GetResourceId());
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=" + DocString(docTemplate, CDocTemplate::windowTitle) + "\n"
                        "Exec=" + DesktopExecArgument(ProgramPath()) + " %f\n"
                        "MimeType=" + mimeType + ";\n"
                        "Terminal=false\n";
    // The icon is named without folder or extension, as the desktop finds it by name in the icon
    // theme. Without a bitmap the line is left out.
    if (!icon.empty())
        entry += "Icon=" + id + "\n";

    // The first failed write ends the work; files written before it stay, and the tools are not
    // run.
    if (!WriteText(packages / (id + ".xml"), package) || !WriteText(applications / (id + ".desktop"), entry))
        return false;
    if (!icon.empty() && !WriteWhole(icons / (id + ".png"), icon.data(), icon.size()))
        return false;
    // The tools run last, as they build their caches from the files just written. This one takes
    // the "mime" folder, not the "packages" folder inside it.
    RunDesktopTool("update-mime-database", dataHome / "mime");
    RunDesktopTool("update-desktop-database", applications);
    return true;
}
