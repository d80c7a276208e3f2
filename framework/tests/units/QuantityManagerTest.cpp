#include "framework/units/QuantityManager.h"

#include "framework/core/RegistryKey.h"
#include "framework/tests/properties/PropertyTestSupport.h"
#include "framework/tests/units/UnitPositions.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const CString kBase("Software\\ZvTest\\QuantityManager");
const CString kEnglishKey = kBase + "\\Units (English)";
const CString kMetricKey = kBase + "\\Units (Metric)";

enum { HEIGHT = 3, THICKNESS = 0, PRESSURE = 20 };

class TestQuantityManager : public CQuantityManager {
public:
    TestQuantityManager()
    {
        AddQuantity(THICKNESS, "Wall/Footing Thickness", QK_LENGTH, IN);
        AddQuantity(HEIGHT, "Wall Height", QK_LENGTH, FT);
        AddQuantity(PRESSURE, "Soil Pressure", QK_PRESSURE, PSF);
    }

    void SetMetricDefaults() override
    {
        GetQuantity(THICKNESS)->SetUnit(MM);
        GetQuantity(HEIGHT)->SetUnit(M);
        GetQuantity(PRESSURE)->SetUnit(KPA);
    }

    int Unit(UINT id) const { return GetQuantity(id)->GetUnit(); }
};

class QuantityManagerTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        Locate(manager);
    }

    static void Locate(CQuantityManager& target) { target.SetRegistryLocation(HKEY_CURRENT_USER, kEnglishKey, kMetricKey); }

    static void Store(const CString& keyPath, const char* name, DWORD value)
    {
        CRegistryKey key;
        ASSERT_EQ(key.Create(keyPath, HKEY_CURRENT_USER), ERROR_SUCCESS);
        if (name == nullptr)
            key.SetDefaultDWORD(value);
        else
            key.SetDWORD(name, value);
    }

    static int Stored(const CString& keyPath, const char* name)
    {
        CRegistryKey key;
        int value = -1;
        if (key.Open(keyPath, HKEY_CURRENT_USER) == ERROR_SUCCESS)
            key.QueryInt(name, value);
        return value;
    }

    // The units of height, thickness and pressure, in that order.
    static std::vector<int> Units(const TestQuantityManager& target)
    {
        return {target.Unit(HEIGHT), target.Unit(THICKNESS), target.Unit(PRESSURE)};
    }

    // Outlives the manager: the page's lists keep the editors the grid made for them.
    CHeadlessPropertyGrid grid;
    TestQuantityManager manager;
};

} // namespace

TEST_F(QuantityManagerTest, QuantitiesAreFoundById)
{
    EXPECT_EQ(manager.GetQuantity(HEIGHT)->GetName(), "Wall Height");
    EXPECT_EQ(manager.GetQuantity(1), nullptr);

    CQuantity own("Own", QK_FORCE, 0);
    manager.SetQuantity(1, &own);
    EXPECT_EQ(manager.GetQuantity(1), &own);
    manager.SetQuantity(1, nullptr);
    EXPECT_EQ(manager.GetQuantity(1), &own);

    manager.AddQuantity(HEIGHT, "Key Depth", QK_LENGTH, M);
    EXPECT_EQ(manager.GetQuantity(HEIGHT)->GetName(), "Key Depth");
    EXPECT_EQ(manager.GetQuantities().GetCount(), 4);
}

TEST_F(QuantityManagerTest, QuantitiesAreVisitedInHashMapOrder)
{
    TestQuantityManager full;
    for (UINT id = 0; id < 35; ++id)
        full.AddQuantity(id, "Q", QK_LENGTH, IN);
    std::vector<UINT> order;
    POSITION position = full.GetQuantities().GetStartPosition();
    while (position != nullptr) {
        UINT id = 0;
        CQuantity* quantity = nullptr;
        full.GetQuantities().GetNextAssoc(position, id, quantity);
        order.push_back(id);
    }
    const std::vector<UINT> expected = {34, 17, 0,  31, 14, 28, 11, 25, 8,  22, 5,  19, 2,  33, 16, 30, 13, 27,
                                        10, 24, 7,  21, 4,  18, 1,  32, 15, 29, 12, 26, 9,  23, 6,  20, 3};
    EXPECT_EQ(order, expected);
}

TEST_F(QuantityManagerTest, AFirstStartShowsEnglishWithTheConstructorsUnits)
{
    manager.LoadUnits();
    EXPECT_EQ(manager.GetSystem(), UNITS_ENGLISH);
    EXPECT_EQ(Units(manager), (std::vector<int>{FT, IN, PSF}));
}

TEST_F(QuantityManagerTest, SwitchingSystemsKeepsEachSystemsChoices)
{
    manager.LoadUnits();
    manager.GetQuantity(HEIGHT)->SetUnit(CM);

    manager.SwitchSystem(UNITS_METRIC);
    EXPECT_EQ(manager.GetSystem(), UNITS_METRIC);
    EXPECT_EQ(Units(manager), (std::vector<int>{M, MM, KPA}));
    EXPECT_EQ(Stored(kEnglishKey, "3"), CM);
    manager.GetQuantity(HEIGHT)->SetUnit(MM);

    manager.SwitchSystem(UNITS_ENGLISH);
    EXPECT_EQ(Units(manager), (std::vector<int>{CM, IN, PSF}));

    manager.SwitchSystem(UNITS_METRIC);
    EXPECT_EQ(Units(manager), (std::vector<int>{MM, MM, KPA}));
}

TEST_F(QuantityManagerTest, ChoosingTheCurrentSystemAgainChangesNothing)
{
    manager.LoadUnits();
    manager.GetQuantity(HEIGHT)->SetUnit(CM);
    manager.SwitchSystem(UNITS_ENGLISH);
    EXPECT_EQ(manager.Unit(HEIGHT), CM);
    EXPECT_EQ(Stored(kEnglishKey, "3"), -1);
}

TEST_F(QuantityManagerTest, SavedSettingsAreWhatTheNextSessionLoads)
{
    manager.LoadUnits();
    manager.SwitchSystem(UNITS_METRIC);
    manager.GetQuantity(PRESSURE)->SetUnit(MPA);
    manager.SaveUnitSettings(TRUE);

    TestQuantityManager next;
    Locate(next);
    next.LoadUnits();
    EXPECT_EQ(next.GetSystem(), UNITS_METRIC);
    EXPECT_EQ(Units(next), (std::vector<int>{M, MM, MPA}));
}

TEST_F(QuantityManagerTest, AMetricStartWithoutEnglishValuesKeepsTheMetricUnits)
{
    Store(kEnglishKey, nullptr, UNITS_METRIC);
    manager.LoadUnits();
    EXPECT_EQ(manager.GetSystem(), UNITS_METRIC);
    EXPECT_EQ(Units(manager), (std::vector<int>{M, MM, KPA}));

    manager.SwitchSystem(UNITS_ENGLISH);
    EXPECT_EQ(Units(manager), (std::vector<int>{M, MM, KPA}));
    EXPECT_EQ(Stored(kMetricKey, "20"), KPA);
}

TEST_F(QuantityManagerTest, StoredValuesOutsideTheListsAreIgnored)
{
    Store(kEnglishKey, nullptr, 5);
    Store(kEnglishKey, "3", 7);
    Store(kEnglishKey, "20", 0xFFFFFFFF);
    Store(kEnglishKey, "0", CM);
    manager.LoadUnits();
    EXPECT_EQ(manager.GetSystem(), UNITS_ENGLISH);
    EXPECT_EQ(Units(manager), (std::vector<int>{FT, CM, PSF}));
}

TEST_F(QuantityManagerTest, WithoutARegistryLocationNothingIsWritten)
{
    TestQuantityManager unplaced;
    unplaced.SaveUnitSettings(TRUE);
    unplaced.SwitchSystem(UNITS_METRIC);
    EXPECT_EQ(unplaced.Unit(HEIGHT), M);
    DWORD type = 0;
    EXPECT_NE(RegQueryValueEx(HKEY_CURRENT_USER, "3", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_NE(RegQueryValueEx(HKEY_CURRENT_USER, nullptr, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
}

namespace {

CDropListPropertyItem2& ListAt(CQuantityManager& target, int index)
{
    return dynamic_cast<CDropListPropertyItem2&>(*target.GetUnitsPage().GetItem(index));
}

std::vector<CString> EntriesOf(const CDropListPropertyItem2& list)
{
    std::vector<CString> entries;
    for (int i = 0; i < list.GetEntryCount(); ++i)
        entries.push_back(list.GetEntry(i));
    return entries;
}

} // namespace

TEST_F(QuantityManagerTest, UnitsPageOffersTheSystemAHintAUnitListPerQuantityAndANote)
{
    manager.BuildUnitsPage();
    manager.BuildUnitsPage();
    CPropertyCollection& page = manager.GetUnitsPage();
    EXPECT_EQ(page.GetTitle(), "Units System");
    ASSERT_EQ(page.GetItemCount(), 6);

    EXPECT_EQ(ListAt(manager, 0).GetLabel(), "Units System");
    EXPECT_EQ(EntriesOf(ListAt(manager, 0)), (std::vector<CString>{"English", "Metric"}));
    EXPECT_EQ(ListAt(manager, 0).GetCurSel(), UNITS_ENGLISH);

    const auto& hint = dynamic_cast<const CTextPropertyItem2&>(*page.GetItem(1));
    EXPECT_EQ(hint.m_text, "Hint:  Select the overall system above, then modify individual units as desired below.");
    EXPECT_EQ(hint.m_textColor, RGB(0, 0, 192));

    // The map's order: thickness (0), pressure (20), height (3).
    EXPECT_EQ(ListAt(manager, 2).GetLabel(), "Wall/Footing Thickness");
    EXPECT_EQ(ListAt(manager, 3).GetLabel(), "Soil Pressure");
    EXPECT_EQ(ListAt(manager, 4).GetLabel(), "Wall Height");
    EXPECT_EQ(EntriesOf(ListAt(manager, 3)), (std::vector<CString>{"psi", "psf", "ksi", "ksf", "Pa", "kPa", "MPa"}));
    EXPECT_EQ(ListAt(manager, 3).GetCurSel(), PSF);
    EXPECT_EQ(ListAt(manager, 4).GetCurSel(), FT);

    const auto& note = dynamic_cast<const CTextPropertyItem2&>(*page.GetItem(5));
    EXPECT_EQ(note.m_text, "Note that some units in the calculations display will not appear differently until checks "
                           "have been re-performed.  Change any input value to cause those units to update.");
    EXPECT_EQ(note.m_textColor, RGB(0, 0, 215));
}

TEST_F(QuantityManagerTest, AUnitChosenOnThePageTakesEffectAtOnce)
{
    manager.BuildUnitsPage();
    grid.Show(manager.GetUnitsPage());
    ChooseEntry(ListAt(manager, 4), CM);
    EXPECT_EQ(manager.Unit(HEIGHT), CM);
    EXPECT_EQ(Units(manager), (std::vector<int>{CM, IN, PSF}));
}

TEST_F(QuantityManagerTest, LoadingShowsTheStoredSystemAndUnitsOnThePage)
{
    Store(kEnglishKey, nullptr, UNITS_METRIC);
    Store(kMetricKey, "3", CM);
    manager.BuildUnitsPage();
    manager.LoadUnits();
    EXPECT_EQ(ListAt(manager, 0).GetCurSel(), UNITS_METRIC);
    EXPECT_EQ(ListAt(manager, 2).GetCurSel(), MM);
    EXPECT_EQ(ListAt(manager, 3).GetCurSel(), KPA);
    EXPECT_EQ(ListAt(manager, 4).GetCurSel(), CM);

    manager.SwitchSystem(UNITS_ENGLISH);
    EXPECT_EQ(ListAt(manager, 0).GetCurSel(), UNITS_ENGLISH);
    EXPECT_EQ(ListAt(manager, 4).GetCurSel(), manager.Unit(HEIGHT));
}
