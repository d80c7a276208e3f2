/*
 * Tests how the engine picks an interface language and loads its texts, from a file of language
 * blocks or from the dialog map and shared translation in the support directory. The simulated
 * machine supplies the system and user languages, while the precedence and language name come from
 * the engine state. Loaded lines end up in the table that UiText reads, so results are checked
 * there. That state outlives a test, hence the reset before and after each one.
 */
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Languages.h"
#include "setup/engine/Translations.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// A block of 126 lines: line n is "<prefix> n", or `short` lines only.
std::string block(const std::string& prefix, int lines = UiTextLineCount)
{
    std::string text;
    for (int n = 1; n <= lines; ++n)
        text += prefix + " " + std::to_string(n) + "\r\n";
    return text;
}

class TranslationsTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        reset();
    }
    void TearDown() override
    {
        reset();
        MachineFixture::TearDown();
    }
    static void reset()
    {
        ResetEngineState();
        Variables().reset();
        UiTexts().reset();
    }
};

TEST_F(TranslationsTest, TheBlockOfTheChosenLanguageOrTheLastOne)
{
    openMachine("Language.UserUI=1031\nLanguage.SystemUI=1036\n");
    // The first block has no header line. The headers differ in letter case and line ending, and
    // the Spanish block stops after three lines, which shows whether a short last block is padded
    // with empty lines.
    const std::string threeBlocks = block("base") + "French\r\n" + block("fr") + "german\n" + block("de") + "Spanish\r\n" + block("es", 3);
    struct Row {
        const char* name;
        std::string file;
        const char* precedence;
        const char* line1;
        const char* line100;
        const char* line126;
    };
    const Row rows[] = {
        {"user takes German, Spanish never read", threeBlocks, "USER", "de 1", "", "de 126"},
        {"with a byte-order mark", "\xEF\xBB\xBF" + threeBlocks, "user", "de 1", "", "de 126"},
        {"install takes French", threeBlocks, "INSTALL", "fr 1", "", "fr 126"},
        {"no block for the language: the last, too short", threeBlocks, "Dutch", "es 1", "", ""},
        {"only the header-less block", block("base"), "USER", "base 1", "", "base 126"},
        {"no final line break", block("base").substr(0, block("base").size() - 2), "USER", "base 1", "", "base 126"},
        {"ends in a block", block("base") + "German\r\n" + block("de", 50), "USER", "de 1", "", ""},
        {"empty", "", "USER", "", "", ""},
        {"only a byte-order mark", "\xEF\xBB\xBF", "USER", "", "", ""},
        {"not UTF-8", "\xFF\xFE" "broken\r\n", "USER", "\xEF\xBF\xBD\xEF\xBF\xBD" "broken", "", ""},
    };
    for (const Row& row : rows) {
        UiTexts().reset();
        TheEngineState().languagePrecedence = row.precedence;
        // A precedence that is none of the known words falls back to this name. Dutch has no block
        // in the file, so that row ends at the last block.
        TheEngineState().languageName = "Dutch";
        ASSERT_TRUE(WriteFileContents("C:\\lang.loc", row.file));
        LoadTranslationFile("C:\\lang.loc");
        EXPECT_EQ(UiText(1), row.line1) << row.name;
        EXPECT_EQ(UiText(100), row.line100) << row.name;
        EXPECT_EQ(UiText(126), row.line126) << row.name;
    }
    EXPECT_THROW(LoadTranslationFile("C:\\missing.loc"), InputOutputError);
}

TEST_F(TranslationsTest, LanguageNamesAndIdentifiers)
{
    // The misspelt name is accepted too, and letter case does not matter.
    EXPECT_EQ(LanguageNameToLcid("portugese (brazil)"), "1046");
    EXPECT_EQ(LanguageNameToLcid("Portuguese (Portugal)"), "2070");
    EXPECT_EQ(LanguageNameToLcid("Klingon"), "1033");
    // The low ten bits hold the primary language: 2055 is 2048 + 7 and 1031 is 1024 + 7, both
    // German. An identifier without a name of its own, such as 1081, gives English.
    EXPECT_EQ(LcidToLanguageName(2055), "German");
    EXPECT_EQ(LcidToLanguageName(3082), "Spanish");
    EXPECT_EQ(LcidToLanguageName(1046), "Portuguese (Brazil)");
    EXPECT_EQ(LcidToLanguageName(1081), "English");
    EXPECT_EQ(LcidToLanguageName(0x7FFFFF), "English");

    openMachine("Language.SystemUI=1036\nLanguage.UserUI=1031\nLanguage.PreferredUI=1040,1033\n");
    TheEngineState().languageName = "Dutch";
    EXPECT_EQ(GetUiLanguageId("install"), 1036);
    // SYSTEM takes the first preferred language, 1040, ahead of the system language 1036, which is
    // what install uses.
    EXPECT_EQ(GetUiLanguageId("SYSTEM"), 1040);
    EXPECT_EQ(GetUiLanguageId("User"), 1031);
    EXPECT_EQ(GetUiLanguageId("OTHER"), 1043);
    // With Windows major version 5 the preferred list is passed over, although it is set here, and
    // SYSTEM gives the system language.
    openMachine("Windows.Major=5\nLanguage.SystemUI=1036\nLanguage.PreferredUI=1040\n");
    EXPECT_EQ(GetUiLanguageId("SYSTEM"), 1036);
}

TEST_F(TranslationsTest, WizardTitles)
{
    struct Row {
        const char* title;
        bool logo;
        const char* expected;
    };
    // The logo flag drops the suffix, and an empty title drops the dash as well, so no caption
    // starts with a separator.
    for (const Row& row : {Row{"Acme Tools", false, "Acme Tools - Varnoset Wizard"}, Row{"Acme Tools", true, "Acme Tools"},
             Row{"", false, "Varnoset Wizard"}, Row{"", true, ""}}) {
        TheEngineState().title = row.title;
        TheEngineState().logo = row.logo;
        EXPECT_EQ(GetWizardTitle(), row.expected);
    }
    EXPECT_EQ(GetWizardCaptionSuffix(), " - Varnoset Wizard");
}

TEST_F(TranslationsTest, ALanguageSwitchLoadsItsDialogRowsAndSharedTranslation)
{
    SetVariable("SUPPORTDIR", "C:\\support\\", "test");
    ASSERT_TRUE(CreateDirectory("C:\\support"));
    // Rows are dialog, control and text parted by tabs. Only the first two tabs split, so
    // "Hallo\tWelt" stays one text. The row without tabs is skipped, and the repeated key is
    // stored as well, but a lookup returns the first match.
    ASSERT_TRUE(WriteFileContents("C:\\support\\translations.Map",
        "\xEF\xBB\xBF[English]\r\nwelcome\tLabel1\tHello\r\n[German]\nwelcome\tLabel1\tHallo\tWelt\nno tabs here\r\n"
        "WELCOME\tlabel1\tsecond\r\n[French]\r\nwelcome\tLabel1\tBonjour\r\n"));
    ASSERT_TRUE(WriteFileContents("C:\\support\\shared.translations.german", block("shared")));
    // LANGUAGE is not set yet, so nothing is loaded.
    SwitchLanguageWhenChanged();
    EXPECT_EQ(TheEngineState().languageTables.loadedLanguage, "");
    SetVariable("LANGUAGE", "german", "test");
    SwitchLanguageWhenChanged();
    const LanguageTables& tables = TheEngineState().languageTables;
    EXPECT_EQ(tables.loadedLanguage, "german");
    EXPECT_THAT(tables.texts, ElementsAre("Hallo\tWelt", "second"));
    EXPECT_EQ(FindLocalizedText("Welcome", "LABEL1"), "Hallo\tWelt");
    EXPECT_EQ(FindLocalizedText("welcome", "Label2"), std::nullopt);
    EXPECT_EQ(UiText(2), "shared 2");
    UiTexts().reset();
    SetVariable("LANGUAGE", "GERMAN", "test");
    SwitchLanguageWhenChanged();
    EXPECT_EQ(UiText(2), "Setup resource not found");
    // A language without a section still counts as a change and empties the dialog texts of the
    // previous one.
    SetVariable("LANGUAGE", "Klingon", "test");
    SwitchLanguageWhenChanged();
    EXPECT_TRUE(TheEngineState().languageTables.texts.empty());
}

}
