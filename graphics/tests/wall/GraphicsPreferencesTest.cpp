// The screen and printer graphics preferences: defaults, pages, registry values and record.

#include "graphics/wall/GraphicsPreferences.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/FontPropertyItem2.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

// Shared by the registry tests below, always under HKEY_CURRENT_USER.
const char* const kScreenKey = "SOFTWARE\\ZvTest\\Preferences\\Screen";
// The property page lists the colours first, as items 0 to 33, then the fonts, as items 34 to 47.
// The same count sizes the table of defaults and the stored record, so a new colour changes all
// three.
constexpr int kColourCount = 34;
constexpr int kFontCount = 14;

// The defaults in the order of the page.
const COLORREF kDefaultColours[kColourCount] = {
    RGB(0, 0, 0),       RGB(150, 150, 150), RGB(240, 240, 240), RGB(200, 200, 200), RGB(0, 0, 0),
    RGB(240, 225, 225), RGB(0, 0, 255),     RGB(230, 210, 210), RGB(0, 0, 200),     RGB(150, 150, 255),
    RGB(220, 220, 255), RGB(40, 180, 232),  RGB(40, 180, 232),  RGB(220, 220, 220), RGB(0, 128, 0),
    RGB(0, 0, 0),       RGB(4, 67, 255),    RGB(151, 203, 255), RGB(128, 0, 0),     RGB(220, 220, 255),
    RGB(255, 255, 255), RGB(128, 0, 0),     RGB(0, 0, 128),     RGB(0, 0, 0),       RGB(153, 51, 0),
    RGB(0, 128, 0),     RGB(255, 0, 0),     RGB(0, 0, 200),     RGB(200, 0, 200),   RGB(220, 255, 245),
    RGB(120, 155, 145), RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(120, 120, 120),
};

// Calls each accessor of the list through its member pointer. The list's order must be that of
// kDefaultColours, since the tests compare the two place by place.
std::vector<COLORREF> ProvidedColours(const CWallDrawerPreferencesProvider& provider)
{
    std::vector<COLORREF> colours;
    for (const TPreferenceColor accessor : kPreferenceColors)
        colours.push_back((provider.*accessor)());
    return colours;
}

// The same for the fonts; their order must be that of the table in DefaultsAndTheTwoObjects.
std::vector<CLogFont> ProvidedFonts(const CWallDrawerPreferencesProvider& provider)
{
    std::vector<CLogFont> fonts;
    for (const TPreferenceFont accessor : kPreferenceFonts)
        fonts.push_back((provider.*accessor)());
    return fonts;
}

class GraphicsPreferencesTest : public IsolatedRegistryTest {
protected:
    void TearDown() override
    {
        // The screen's and printer's objects are shared by the whole process.
        // ThePublishedFacesAreTheTwoObjects begins by expecting nothing published, so no state may
        // pass from one test to the next.
        ResetGraphicsPreferences();
        IsolatedRegistryTest::TearDown();
    }
};

} // namespace

TEST_F(GraphicsPreferencesTest, DefaultsAndTheTwoObjects)
{
    CGraphicsPreferences* screen = GetScreenGraphicsPreferences();
    CGraphicsPreferences* printer = GetPrinterGraphicsPreferences();
    // Asking again must give the same object, not a fresh one, while screen and printer stay
    // apart.
    EXPECT_EQ(GetScreenGraphicsPreferences(), screen);
    EXPECT_EQ(GetPrinterGraphicsPreferences(), printer);
    EXPECT_NE(screen, printer);
    // Comparing whole vectors checks the number of colours too: an accessor more or less than the
    // 34 fails.
    const std::vector<COLORREF> defaults(std::begin(kDefaultColours), std::end(kDefaultColours));
    EXPECT_EQ(ProvidedColours(*screen), defaults);
    EXPECT_EQ(ProvidedColours(*printer), defaults) << "the colours are alike";

    // Fonts as face, points and flags: screen, then printer.
    const struct {
        // Face, bold and italic are common to both devices; points and underline may differ. The
        // seventh font, for example, is bold Arial, 13 pt and underlined on the screen, 8 pt and
        // plain on the printer.
        const char* face;
        double screenPoints, printerPoints;
        bool bold, screenUnderline, printerUnderline, italic;
    } fonts[kFontCount] = {
        {"Arial", 11, 7, false, false, false, false},       {"Arial", 11, 8, false, false, false, false},
        {"Arial", 11, 8, false, false, false, false},       {"Arial", 12, 8, false, false, false, false},
        {"Verdana", 13, 8, false, true, true, false},       {"Arial", 12, 7, false, false, false, false},
        {"Arial", 13, 8, true, true, false, false},         {"Tahoma", 12, 12, true, false, false, false},
        {"Times New Roman", 10, 10, false, false, false, true}, {"Arial Narrow", 12, 9, true, true, false, false},
        {"Verdana", 9, 9, true, false, false, false},       {"Verdana", 7, 7, false, false, false, false},
        {"Verdana", 13, 7, false, false, false, false},     {"Tahoma", 13, 12, false, false, false, false},
    };
    const std::vector<CLogFont> screenFonts = ProvidedFonts(*screen);
    const std::vector<CLogFont> printerFonts = ProvidedFonts(*printer);
    // The fonts are reached by index, so the accessor list must give at least kFontCount of them.
    for (int i = 0; i < kFontCount; ++i) {
        const auto& f = fonts[i];
        EXPECT_EQ(screenFonts[i], CLogFont(f.face, f.screenPoints, f.bold, f.screenUnderline, f.italic)) << i;
        EXPECT_EQ(printerFonts[i], CLogFont(f.face, f.printerPoints, f.bold, f.printerUnderline, f.italic)) << i;
    }

    // 7 pt at 600 dpi: trunc(7 / 72 x 600) = 58; the 9 pt caption 75; the screen's 11 pt at 96: 14.
    CRecordingDC printing(8, 600, true);
    CRecordingDC screenDevice;
    EXPECT_EQ(printer->GetDimensionFont().GetLogFont(&printing)->lfHeight, 58);
    EXPECT_EQ(printer->GetCaptionFont().GetLogFont(&printing)->lfHeight, 75);
    // 11 / 72 x 96 = 14.67, so the expected 14 shows that heights are cut and not rounded; the
    // printer's 58.33 would give 58 either way.
    EXPECT_EQ(screen->GetDimensionFont().GetLogFont(&screenDevice)->lfHeight, 14);
}

TEST_F(GraphicsPreferencesTest, AccessorsHandOutCopies)
{
    CGraphicsPreferences preferences;
    // Changes to the font handed out must not reach the preferences, which still answer with the
    // default face and size afterwards.
    CLogFont font = preferences.GetDimensionFont();
    font.SetFaceName("Courier");
    font.SetHeight(1.0);
    EXPECT_EQ(preferences.GetDimensionFont(), CLogFont("Arial", 11, FALSE, FALSE, FALSE));
}

TEST_F(GraphicsPreferencesTest, ThePublishedFacesAreTheTwoObjects)
{
    // Creating or asking for the two objects does not publish them; only the call below does.
    EXPECT_EQ(GetPublishedScreenGraphicsPreferences(), nullptr);
    PublishGraphicsPreferences();
    EXPECT_EQ(GetPublishedScreenGraphicsPreferences(), GetScreenGraphicsPreferences());
    EXPECT_EQ(GetPublishedPrinterGraphicsPreferences(), GetPrinterGraphicsPreferences());
}

TEST_F(GraphicsPreferencesTest, ThePageShowsTheColoursAlone)
{
    CGraphicsPreferences preferences;
    CModelPropertyPage* page = preferences.GetPropertyPage();
    // An assertion, since the items after it are fetched by fixed index up to 47.
    ASSERT_EQ(page->GetFieldItemCount(), kColourCount + kFontCount);
    int shown = 0;
    for (int i = 0; i < page->GetFieldItemCount(); ++i) {
        CPropertyItem2* item = page->GetFieldItem(i);
        const bool colour = dynamic_cast<CColorPropertyItem2*>(item) != nullptr;
        // Every item is either a colour or a font, with the border at index 34.
        EXPECT_EQ(colour, i < kColourCount) << i;
        EXPECT_EQ(dynamic_cast<CFontPropertyItem2*>(item) != nullptr, i >= kColourCount) << i;
        EXPECT_EQ(item->m_helpText, "") << i;
        if (!item->IsHiddenByMasters())
            ++shown;
    }
    // The page holds 48 items, but only 34 are not hidden by their masters.
    EXPECT_EQ(shown, kColourCount);
    // The qualified call takes the base class's label, passing over any override in the colour
    // item. Both colours of the pair carry the same label, so a label alone does not identify an
    // item.
    EXPECT_EQ(page->GetFieldItem(2)->CPropertyItem2::GetLabel(), "Concrete Fill Color");
    EXPECT_EQ(page->GetFieldItem(3)->CPropertyItem2::GetLabel(), "Concrete Fill Color");
    // The last item: 34 + 14 - 1 = 47.
    EXPECT_EQ(page->GetFieldItem(47)->GetLabel(), "View Header Font");

    // An item edits its own colour.
    auto* second = dynamic_cast<CColorPropertyItem2*>(page->GetFieldItem(3));
    // The item writes straight through to the preferences' second fill colour; the first, under
    // the same label, must keep its default.
    second->SetColor(RGB(1, 2, 3));
    EXPECT_EQ(preferences.GetConcreteFillColor2(), RGB(1, 2, 3));
    EXPECT_EQ(preferences.GetConcreteFillColor(), RGB(240, 240, 240));
}

TEST_F(GraphicsPreferencesTest, TheColoursOfAPairKeepTheirOwnValuesAcrossASave)
{
    CGraphicsPreferences saved;
    // The location has to be set before saving: without one, Save writes nothing.
    saved.SetRegistryLocation(HKEY_CURRENT_USER, kScreenKey);
    saved.m_ConcreteFillColor = RGB(255, 0, 0);
    saved.m_ConcreteFillColor2 = RGB(0, 0, 255);
    saved.m_RebarSideColor = RGB(1, 1, 1);
    saved.m_RebarSideColor2 = RGB(2, 2, 2);
    saved.m_ViewHeaderColor = RGB(9, 9, 9);
    saved.Save();

    // A second object starts from the defaults, so the values checked can only have come through
    // the registry.
    CGraphicsPreferences loaded;
    loaded.SetRegistryLocation(HKEY_CURRENT_USER, kScreenKey);
    loaded.Load();
    EXPECT_EQ(loaded.GetConcreteFillColor(), RGB(255, 0, 0));
    EXPECT_EQ(loaded.GetConcreteFillColor2(), RGB(0, 0, 255));
    EXPECT_EQ(loaded.GetRebarSideColor(), RGB(1, 1, 1));
    EXPECT_EQ(loaded.GetRebarSideColor2(), RGB(2, 2, 2));
    EXPECT_EQ(loaded.GetViewHeaderColor(), RGB(9, 9, 9));

    CRegistryKey key;
    ASSERT_EQ(key.Open(kScreenKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    int value = 0;
    EXPECT_EQ(key.QueryInt("Concrete Fill Color", value), ERROR_SUCCESS);
    // A COLORREF keeps red in its lowest byte, so RGB(255, 0, 0) is stored as 0x0000FF and the
    // blue of the second as 0xFF0000.
    EXPECT_EQ(value, 0x0000FF) << "the first of the pair under the shared name";
    EXPECT_EQ(key.QueryInt("Concrete Fill Color 2", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 0xFF0000);
    EXPECT_EQ(key.QueryInt("Rebar Color (side) 2", value), ERROR_SUCCESS);
    EXPECT_NE(key.QueryInt("Dimension Font", value), ERROR_SUCCESS) << "fonts are not stored";
}

TEST_F(GraphicsPreferencesTest, AnEarlierRegistryGivesTheSharedValueToBothColoursOfAPair)
{
    CRegistryKey key;
    ASSERT_EQ(key.Create(kScreenKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    // 13158600 is 0xC8C8C8, that is RGB(200, 200, 200). This is also the second fill's own
    // default, so it is the rebar pair, with 0x00112233, that shows the shared value reaching the
    // second colour.
    key.SetInt("Concrete Fill Color", 13158600);
    key.SetInt("Rebar Color (side)", 0x00112233);
    // Text where a number is expected: the load must pass over it and keep the default blue.
    key.SetString("Water Color", "blue");
    key.Close();

    CGraphicsPreferences loaded;
    loaded.SetRegistryLocation(HKEY_CURRENT_USER, kScreenKey);
    loaded.Load();
    EXPECT_EQ(loaded.GetConcreteFillColor(), RGB(200, 200, 200));
    EXPECT_EQ(loaded.GetConcreteFillColor2(), RGB(200, 200, 200));
    EXPECT_EQ(loaded.GetRebarSideColor(), 0x00112233u);
    EXPECT_EQ(loaded.GetRebarSideColor2(), 0x00112233u);
    EXPECT_EQ(loaded.GetWaterColor(), RGB(0, 0, 255)) << "a value of the wrong type";
    EXPECT_EQ(loaded.GetDimensionColor(), RGB(0, 128, 0)) << "a missing value keeps the default";
}

TEST_F(GraphicsPreferencesTest, NothingChangesWithoutAKeyOrALocation)
{
    CGraphicsPreferences preferences;
    preferences.m_WaterColor = RGB(1, 2, 3);
    // Neither call has a location yet, so nothing may be written or read.
    preferences.Save();
    preferences.Load();
    preferences.SetRegistryLocation(HKEY_CURRENT_USER, kScreenKey);
    // Now there is a location but no key behind it; the colour set above must survive rather than
    // fall back to its default.
    preferences.Load();
    EXPECT_EQ(preferences.GetWaterColor(), RGB(1, 2, 3));
    CRegistryKey key;
    // The key must still be missing, so neither the early Save nor either Load created it.
    EXPECT_NE(key.Open(kScreenKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
}

// Works on bytes in memory alone, so it needs no registry fixture.
TEST(GraphicsPreferencesRecord, VersionOneThenTheColoursAsWords)
{
    CGraphicsPreferences preferences;
    // The top byte, which no RGB value uses, is set on purpose here: the full 32-bit word must
    // survive storing and loading.
    preferences.m_BarLabelColor = 0x12345678;
    Bytes expected;
    AppendBytes(expected, DWORD(1));
    // The bar label colour is the seventeenth, index 16; the others keep their defaults. With the
    // version word the record is 4 + 34 x 4 = 140 bytes and holds no fonts.
    for (int i = 0; i < kColourCount; ++i)
        AppendBytes(expected, DWORD(i == 16 ? 0x12345678 : kDefaultColours[i]));
    EXPECT_EQ(StoreBytes(preferences), expected);

    CGraphicsPreferences read;
    LoadBytes(read, expected);
    EXPECT_EQ(read.GetBarLabelColor(), 0x12345678u);

    Bytes tooNew = expected;
    // The first byte is the low byte of the version, so this makes it 2 and the case below makes
    // it 0. The rest of the record stays valid, which leaves the version as the only cause of the
    // refusal.
    tooNew[0] = 2;
    EXPECT_EQ(LoadCause(read, tooNew), CArchiveException::badSchema);
    Bytes tooOld = expected;
    tooOld[0] = 0;
    EXPECT_EQ(LoadCause(read, tooOld), CArchiveException::badSchema);
}
