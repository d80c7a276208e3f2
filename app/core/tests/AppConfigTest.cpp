/*
 * Pins the product texts, the settings the program takes from its configuration and the format of
 * the version text. The product table is read directly, while the configuration is reached through
 * a started program and answers from the table for whichever product is current. The window
 * manager test follows its making, reuse and release through the same configuration.
 */
#include "ProgramFixture.h"

#include "app/base/OrlanexCommonConfig.h"
#include "app/base/ZvtVersionInfo.h"
#include "app/commands/ZvtAboutDlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Walks the table by product and then asks for every kind of text with a product number that has
// no row.
TEST(OrlanexCommonConfig, EveryProductHasItsRowAndAnUnknownProductEmptyTexts)
{
    const COrlanexCommonConfig& table = COrlanexCommonConfig::GetInstance();
    const struct {
        ETFennaApp product;
        const char* subpath;
        const char* title;
        const char* upper;
        const char* key;
        const char* name;
        const char* help;
    } rows[] = {
        {FENNA_RETAINING_WALL, "Zentrova\\5.0", "Zentrova 5.0", "ZENTROVA", "SOFTWARE\\Vantorell\\Zentrova\\5.0", "Zentrova", "Zentrova.chm"},
        {FENNA_FOOTING, "Tamsodar\\5.0", "Tamsodar 5.0", "TAMSODAR", "SOFTWARE\\Vantorell\\Tamsodar\\5.0", "Tamsodar", "Tamsodar.chm"},
        {FENNA_MASONRY, "Brellisk\\5.0", "Brellisk 5.0", "BRELLISK", "SOFTWARE\\Vantorell\\Brellisk\\5.0", "Brellisk", "Brellisk.chm"},
        {FENNA_CONCRETE_WALL, "Plavenor\\5.0", "Plavenor 5.0", "PLAVENOR", "SOFTWARE\\Vantorell\\Plavenor\\5.0", "Plavenor", "Plavenor.chm"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(table.GetText(TEXT_REGISTRY_SUBPATH, row.product), row.subpath);
        EXPECT_EQ(table.GetText(TEXT_TITLE, row.product), row.title);
        EXPECT_EQ(table.GetText(TEXT_UPPER_CASE_ID, row.product), row.upper);
        EXPECT_EQ(table.GetText(TEXT_REGISTRY_KEY, row.product), row.key);
        EXPECT_EQ(table.GetText(TEXT_NAME, row.product), row.name);
        EXPECT_EQ(table.GetText(TEXT_HELP_FILE, row.product), row.help);
        EXPECT_EQ(table.GetText(TEXT_VERSION, row.product), "5.0");
        EXPECT_EQ(table.GetText(TEXT_ABOUT_YEARS, row.product), "2009-2026");
        const CString id = table.GetText(TEXT_PRODUCT_ID, row.product);
        // A GUID in text form has 36 characters, and the two braces bring it to 38. That makes 37
        // the index of the closing brace.
        EXPECT_EQ(id.GetLength(), 38);
        EXPECT_EQ(id[0], '{');
        EXPECT_EQ(id[37], '}');
    }
    // The cast produces a product value that none of the rows above uses. Each lookup has to give
    // an empty text and must not read outside the table.
    for (int text = 0; text < PRODUCT_TEXT_COUNT; ++text)
        EXPECT_TRUE(table.GetText(static_cast<ETProductText>(text), static_cast<ETFennaApp>(7)).IsEmpty());
    EXPECT_EQ(table.GetColorScheme(), (std::array<COLORREF, 4>{RGB(230, 230, 230), RGB(0, 0, 128), RGB(200, 200, 200), RGB(220, 220, 220)}));
}

TEST_F(ProgramTest, TheConfigurationAnswersThisProductsColumnAndFollowsTheCurrentProduct)
{
    CAppConfig& config = program->config;
    EXPECT_EQ(CZvtAppConfig::GetInstance(), &config);
    EXPECT_EQ(GetCurrentProduct(), FENNA_RETAINING_WALL);
    // Compares the characters, as the application name is a plain character pointer.
    EXPECT_STREQ(program->app.m_pszAppName, "Zentrova 5.0");
    EXPECT_EQ(config.GetProductTitle(), "Zentrova 5.0");
    EXPECT_EQ(config.GetCompanyName(), "Vantorell");
    EXPECT_EQ(config.GetRegistryKey(), kProductKey);
    EXPECT_EQ(config.GetProductId(), "ZENTROVA");
    EXPECT_EQ(config.GetDocTemplateResourceId(), 128);
    EXPECT_EQ(config.GetMainFrameResourceId(), 128);
    EXPECT_TRUE(config.HasHelpFile());
    EXPECT_EQ(config.GetHelpFileName(), "Zentrova.chm");
    CString subkey;
    CString name;
    // The answer comes in two parts, the result and the two texts filled in through the arguments,
    // so both are checked.
    EXPECT_TRUE(config.GetFeedbackInfo(subkey, name));
    EXPECT_EQ(subkey, "\\Feedback");
    EXPECT_EQ(name, "Zentrova");
    CString version;
    EXPECT_TRUE(config.GetVersion(version));
    EXPECT_EQ(version, "5.0");
    int width = 0;
    int height = 0;
    config.GetMinWindowSize(width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(config.GetAboutBitmapId(), 339);
    EXPECT_EQ(config.GetPublisher(), PUBLISHER_FIRST);
    EXPECT_TRUE(config.WriteSaveHistory());
    EXPECT_TRUE(config.HasStatusBar());
    CString header;
    EXPECT_FALSE(config.GetFileHeader(header));
    // The caller owns the dialog it is given, hence the unique_ptr. It is only created here and
    // never shown.
    const std::unique_ptr<CDialog> about(config.CreateAboutDialog());
    EXPECT_NE(dynamic_cast<CZvtAboutDlg*>(about.get()), nullptr);
    // The project configuration keeps its defaults under the product's key.
    EXPECT_EQ(GetTzqProjectConfig().GetRegistryKey(), kProductKey);
    EXPECT_EQ(GetTzqProjectConfig().GetRegistryRoot(), HKEY_CURRENT_USER);

    // The same configuration object has to answer for the new product at once, which rules out
    // keeping texts from the first lookup: the title goes from the retaining wall product's to the
    // masonry product's.
    SetCurrentProduct(FENNA_MASONRY);
    EXPECT_EQ(config.GetProductTitle(), "Brellisk 5.0");
    EXPECT_EQ(config.GetRegistryKey(), "SOFTWARE\\Vantorell\\Brellisk\\5.0");
    EXPECT_EQ(config.GetHelpFileName(), "Brellisk.chm");
}

TEST_F(ProgramTest, TheWindowManagerIsMadeOnceUntilItIsGivenBack)
{
    CAppConfig& config = program->config;
    CZvtWindowManager* first = config.GetWindowManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(config.GetWindowManager(), first);
    // Giving the manager back makes the next request create another. The two pointers are not
    // compared, because the new object may be placed at the address of the old one.
    config.ReleaseWindowManager(first);
    CZvtWindowManager* second = config.GetWindowManager();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(config.GetWindowManager(), second);
}

TEST(ZvtVersionInfo, TheVersionTextShowsAnUnspecifiedComponentAsAQuestionMark)
{
    EXPECT_EQ(CZvtVersionInfo::GetFileVersionText(), "1.5.106.2269");
    // Only the component marked as unspecified turns into a question mark. The others and the dots
    // stay, so 1, 5, unspecified, 2269 gives 1.5.?.2269.
    EXPECT_EQ(CZvtVersionInfo::FormatFileVersion("1", "5", CZvtVersionInfo::kUnspecified, "2269"), "1.5.?.2269");
}

} // namespace
