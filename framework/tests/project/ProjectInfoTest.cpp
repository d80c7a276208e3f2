/*
 * Checks the title block of a project in its three stored forms: an XML file, an archive record
 * and registry defaults. Fill and FillOther give objects known texts, and a test then stores one
 * object and loads another, or loads handwritten input over existing values. The forms differ in
 * one respect that many checks turn on: the notes in m_ExtraText belong to the archive record but
 * not to the XML or the registry. The remaining test covers the notification sent when the title
 * is set, and assignment.
 */
#include "framework/project/ProjectInfo.h"

#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/HintLog.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ProjectInfoRegistryTest : public IsolatedRegistryTest {};

// A file of the test's own, removed when the test ends.
class ProjectInfoXmlTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the file name, so tests of this fixture do not overwrite each
        // other's files.
        m_path = std::filesystem::temp_directory_path() / (std::string("zv-project-info-") + test->name() + ".xml");
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed removal cannot upset the end
        // of the test.
        std::filesystem::remove(m_path, ignored);
    }

    CString Path() const { return m_path.c_str(); }
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before a test loads it. Earlier content is replaced, which lets a loop reuse the path.
    void Write(const char* text) const { std::ofstream(m_path) << text; }

private:
    std::filesystem::path m_path;
};

void Fill(CProjectInfo& info)
{
    info.m_ExtraText = "Check the drainage.";
    // Quotes, an ampersand and angle brackets have to be escaped in an XML attribute, and so does
    // the line break below, which a conforming parser would otherwise turn into a space.
    info.m_Title = "Retaining wall \"A\" & <ramp>";
    info.m_JobNumber = "J-2031";
    info.m_Description = "Two lines:\nsecond line";
}

// A title block that every test tries to change.
void FillOther(CProjectInfo& info)
{
    info.m_Title = "Old title";
    info.m_JobNumber = "Old job";
    info.m_Description = "Old description";
}

} // namespace

TEST_F(ProjectInfoXmlTest, SavedAndLoadedIntoAFreshObject)
{
    CProjectInfo saved;
    Fill(saved);
    ASSERT_TRUE(saved.SaveToXmlFile(Path()));
    CProjectInfo loaded;
    ASSERT_TRUE(loaded.LoadFromXmlFile(Path()));
    EXPECT_EQ(loaded.m_Title, saved.m_Title);
    EXPECT_EQ(loaded.m_JobNumber, saved.m_JobNumber);
    EXPECT_EQ(loaded.m_Description, saved.m_Description);
    EXPECT_EQ(loaded.m_ExtraText, "") << "the notes are not part of the XML form";
}

TEST_F(ProjectInfoXmlTest, TheElementsAndAttributesOfTheForm)
{
    CProjectInfo saved;
    saved.m_Title = "Wall 1";
    saved.m_JobNumber = "17";
    ASSERT_TRUE(saved.SaveToXmlFile(Path()));
    std::ifstream file(Path().GetString());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The whole text is compared, so indentation, order and final line break count too. Each text
    // is written twice, as value and as display_value, and the unset description still gets its
    // element.
    EXPECT_EQ(text, "<stdclass type=\"CProjectInfo\">\n"
                    "    <Title value=\"Wall 1\" display_value=\"Wall 1\"/>\n"
                    "    <JobNumber value=\"17\" display_value=\"17\"/>\n"
                    "    <Description value=\"\" display_value=\"\"/>\n"
                    "</stdclass>\n");
}

// The file holds UTF-8; the program's text is Windows-1252: 0xB0 the degree sign, 0x96 the en dash.
TEST_F(ProjectInfoXmlTest, TextOutsideAsciiIsWrittenAsUtf8)
{
    CProjectInfo saved;
    saved.m_Title = "Wall 20\xB0 \x96 north";
    ASSERT_TRUE(saved.SaveToXmlFile(Path()));
    std::ifstream file(Path().GetString());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The degree sign keeps its code in Unicode and becomes C2 B0. The en dash does not: 0x96 maps
    // to U+2013, which is E2 80 93, so copying byte values as code points would give the wrong
    // character.
    EXPECT_NE(text.find("value=\"Wall 20\xC2\xB0 \xE2\x80\x93 north\""), std::string::npos);

    CProjectInfo loaded;
    ASSERT_TRUE(loaded.LoadFromXmlFile(Path()));
    EXPECT_EQ(loaded.m_Title, saved.m_Title);
}

TEST_F(ProjectInfoXmlTest, ChildrenAreReadByNameAndAttribute)
{
    struct TCase {
        const char* children;
        const char* title;
        const char* jobNumber;
    };
    // An empty value falls back to display_value, while a filled one wins over it, as 42 does over
    // "no". An element without attributes clears the field, the last of two equal elements counts,
    // and unknown elements are skipped. A field whose element is absent keeps its old text, and a
    // form without children still loads successfully.
    const TCase cases[] = {
        {"<Title value=\"\" display_value=\"Shown\"/>", "Shown", "Old job"},
        {"<Title/>", "", "Old job"},
        {"<Title value=\"First\"/><Title value=\"Second\"/>", "Second", "Old job"},
        {"<Notes value=\"x\"/><JobNumber value=\"42\" display_value=\"no\"/>", "Old title", "42"},
        {"", "Old title", "Old job"},
    };
    for (const TCase& c : cases) {
        Write((std::string("<stdclass type=\"CProjectInfo\">") + c.children + "</stdclass>").c_str());
        CProjectInfo info;
        FillOther(info);
        EXPECT_TRUE(info.LoadFromXmlFile(Path())) << c.children;
        EXPECT_EQ(info.m_Title, c.title) << c.children;
        EXPECT_EQ(info.m_JobNumber, c.jobNumber) << c.children;
        EXPECT_EQ(info.m_Description, "Old description") << c.children;
    }
}

TEST_F(ProjectInfoXmlTest, FilesThatAreNotTheFormChangeNothing)
{
    // Both the root's name and its type attribute must match. The first text is the strictest
    // case: its title is complete before the input breaks off, yet it must not reach the object.
    const char* const texts[] = {
        "<stdclass type=\"CProjectInfo\"><Title value=\"x\"/>",     // cut short
        "not XML at all",
        "<stdclass type=\"CCriteria\"><Title value=\"x\"/></stdclass>",
        "<other type=\"CProjectInfo\"><Title value=\"x\"/></other>",
        "<stdclass><Title value=\"x\"/></stdclass>",
        "",
    };
    for (const char* text : texts) {
        Write(text);
        CProjectInfo info;
        FillOther(info);
        EXPECT_FALSE(info.LoadFromXmlFile(Path())) << text;
        EXPECT_EQ(info.m_Title, "Old title") << text;
    }
    CProjectInfo info;
    // Nothing was written under this name, so a file that cannot be opened is also reported by the
    // return value, not by an exception.
    EXPECT_FALSE(info.LoadFromXmlFile((Path() + ".missing")));
}

TEST(ProjectInfo, RecordHoldsTheNotesFirst)
{
    CProjectInfo info;
    Fill(info);
    Bytes expected;
    // The version comes first as a DWORD, followed by the notes and then the three texts that the
    // XML form also has.
    AppendBytes(expected, DWORD(1));
    AppendShortString(expected, "Check the drainage.");
    AppendShortString(expected, "Retaining wall \"A\" & <ramp>");
    AppendShortString(expected, "J-2031");
    AppendShortString(expected, "Two lines:\nsecond line");
    EXPECT_EQ(StoreBytes(info), expected);

    CProjectInfo read;
    LoadBytes(read, expected);
    EXPECT_EQ(read.GetString(), "Check the drainage.");
    EXPECT_EQ(read.m_Description, info.m_Description);

    Bytes version2 = expected;
    // The version is stored low byte first, so changing byte 0 alone turns 1 into 2, which the
    // reader must refuse.
    version2[0] = 2;
    EXPECT_EQ(LoadCause(read, version2), CArchiveException::badSchema);
}

TEST(ProjectInfo, SettingTheTitleIsAnEditOfTheFirstItem)
{
    CProjectInfo info;
    CHintLog log;
    info.Attach(&log);
    info.SetTitle("North wall");
    EXPECT_EQ(info.m_Title, "North wall");
    // The item on the property page shows the new title without a separate refresh.
    EXPECT_EQ(info.GetPropertyPage()->GetFieldItem(CProjectInfo::ITEM_TITLE)->GetValueText(), "North wall");
    // Exactly one notification is expected, so setting the title must not announce itself twice.
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{36, CProjectInfo::ITEM_TITLE}}));

    CProjectInfo copy;
    copy = info;
    // Assigning an object to itself must leave its texts intact.
    copy = copy;
    EXPECT_EQ(copy.m_Title, "North wall");
}

TEST_F(ProjectInfoRegistryTest, DefaultsAreTheThreeTexts)
{
    const CString key("Software\\ZvTest\\ProjectInfo");
    CProjectInfo saved;
    Fill(saved);
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CRegistryKey registry;
    ASSERT_EQ(registry.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    CString value;
    // Values are stored under the labels of the fields, so renaming a label would make defaults
    // saved earlier unreachable.
    EXPECT_EQ(registry.QueryString("Job Number", value), ERROR_SUCCESS);
    EXPECT_EQ(value, "J-2031");
    EXPECT_NE(registry.QueryString("", value), ERROR_SUCCESS) << "the notes stay out of the registry";

    CProjectInfo loaded;
    // The notes are set before loading to show that LoadDefaultsFrom replaces the three texts and
    // leaves this one untouched.
    loaded.m_ExtraText = "Own notes";
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loaded.m_Title, saved.m_Title);
    EXPECT_EQ(loaded.m_Description, saved.m_Description);
    EXPECT_EQ(loaded.m_ExtraText, "Own notes");
}
