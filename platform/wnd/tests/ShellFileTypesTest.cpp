/*
 * Checks how a document template's strings and icon are turned into a file type for a Linux
 * desktop. The fixture's application holds one template, and registration writes a MIME package, a
 * desktop entry and an icon below XDG_DATA_HOME, which each test that registers first points into
 * a temporary folder. The tests compare the written files in full and then look for the type in
 * the desktop's own databases. Separate checks cover the type's id, the quoting of the program
 * path and a folder that cannot be made.
 */
#include "platform/gdi/BitmapResources.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/ShellFileTypes.h"
#include "platform/wnd/WinApp.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/SampleDocApp.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

using namespace SampleDocApp;

constexpr UINT IDR_ZENTROVA_TYPE = 812;
// Bytes that stand for the template's icon; they are copied, never decoded.
constexpr BYTE kIcon[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0x01, 0x02};

// Runs during static initialisation, so the string and the icon are there before a fixture builds
// its template from the same id. The string's parts are divided by line breaks: the fourth
// supplies the type's comment without the pattern in brackets, the fifth the extension, and the
// sixth the id from which the file names are made.
const bool typeRegistered =
    RegisterStringResource(IDR_ZENTROVA_TYPE,
                           "Zentrova\n\nZentrova.Appl\nZentrova Files (*.vxl)\n.vxl\nZentrovaApplication.Document\nZentrova.Application.Document") &&
    RegisterBitmapResource(IDR_ZENTROVA_TYPE, kIcon);

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string TextOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Points XDG_DATA_HOME at a folder for the test's lifetime.
class CScopedDataHome {
public:
    explicit CScopedDataHome(const std::filesystem::path& folder)
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. The
        // optional keeps a variable that was not set apart from one that was set to nothing, so
        // the destructor can restore either state.
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            m_previous = previous;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~CScopedDataHome()
    {
        if (m_previous)
            setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    // A copy would restore the variable a second time, at the end of its own life.
    CScopedDataHome(const CScopedDataHome&) = delete;
    CScopedDataHome& operator=(const CScopedDataHome&) = delete;

private:
    std::optional<std::string> m_previous;
};

class ShellFileTypesTest : public testing::Test {
protected:
    ShellFileTypesTest()
    {
        app.AddDocTemplate(new CSingleDocTemplate(IDR_ZENTROVA_TYPE, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CSampleFrame),
                                                  RUNTIME_CLASS(CSampleView)));
    }

    TemporaryFolder folder;
    CWinApp app;
};

TEST(ShellFileTypeId, IsTheFileTypeIdInLowerCaseWithDashesForDots)
{
    EXPECT_EQ(DesktopFileTypeId("ZentrovaApplication.Document"), "zentrovaapplication-document");
    EXPECT_EQ(DesktopFileTypeId("Sample.Document"), "sample-document");
}

TEST_F(ShellFileTypesTest, RegistrationWritesTheTypeTheProgramAndTheIconForTheDesktopsTools)
{
    const std::filesystem::path data = folder.path() / "data";
    // Has to stand before the registration and live until the end of the test, or the files would
    // go to the real user's data folder.
    const CScopedDataHome home(data);
    ASSERT_TRUE(app.RegisterShellFileTypes(TRUE));

    const std::string id = "zentrovaapplication-document";
    EXPECT_EQ(TextOf(data / "mime" / "packages" / (id + ".xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-zentrovaapplication-document\">\n"
              "    <comment>Zentrova Files</comment>\n"
              "    <glob pattern=\"*.vxl\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    const std::filesystem::path entry = data / "applications" / (id + ".desktop");
    // The entry starts the program that is running, here the test itself. The expected line has
    // the path without quotes, so it holds while that path needs none.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(TextOf(entry), "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Zentrova\n"
                             "Exec=" + program + " %f\n"
                             "MimeType=application/x-zentrovaapplication-document;\n"
                             "Terminal=false\n"
                             "Icon=zentrovaapplication-document\n");
    // The length is given explicitly, so the bytes are compared as they are and not as text that
    // ends at a zero.
    EXPECT_EQ(TextOf(data / "icons" / "hicolor" / "48x48" / "apps" / (id + ".png")),
              std::string(reinterpret_cast<const char*>(kIcon), sizeof kIcon));

    // The desktop's own tools accept what was written.
    EXPECT_EQ(CommandOutput("desktop-file-validate '" + entry.string() + "' 2>&1 && echo valid"), "valid\n");
    // The databases are built by the desktop's tools from the files above, so finding the type
    // there shows that registration had them rebuilt. A line in globs2 begins with a weight; the
    // search starts at the colon after it and leaves the weight open.
    EXPECT_NE(TextOf(data / "mime" / "globs2").find(":application/x-zentrovaapplication-document:*.vxl\n"), std::string::npos);
    EXPECT_NE(TextOf(data / "applications" / "mimeinfo.cache").find("application/x-zentrovaapplication-document=" + id + ".desktop;"),
              std::string::npos);
}

TEST_F(ShellFileTypesTest, AProgramPathWithBlanksIsQuotedInTheDesktopEntry)
{
    // A percent sign begins a field code in an Exec line and is therefore doubled. A quote inside
    // quotes takes a backslash, and the entry's own string escaping doubles that backslash, so a"b
    // is written as a\\"b.
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/zentrova/bin/Zentrova.Application", "/opt/zentrova/bin/Zentrova.Application"},
        {"/opt/My Programs/Zentrova", "\"/opt/My Programs/Zentrova\""},
        {"/opt/100%/a\"b", "\"/opt/100%%/a\\\\\"b\""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DesktopExecArgument(each.path), each.exec) << each.path;
}

TEST_F(ShellFileTypesTest, AFolderThatCannotBeMadeFailsTheRegistrationWithNothingWritten)
{
    // A plain file stands where a folder would be needed, so making the folders below it fails
    // whatever rights the user has.
    std::ofstream(folder.path() / "plain-file") << "not a folder";
    const CScopedDataHome home(folder.path() / "plain-file" / "share");
    EXPECT_FALSE(app.RegisterShellFileTypes(TRUE));
    // The one entry counted is the plain file itself.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), std::filesystem::recursive_directory_iterator()), 1);
}

} // namespace
