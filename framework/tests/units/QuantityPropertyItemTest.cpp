#include "framework/tests/properties/PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/tests/units/UnitPositions.h"
#include "framework/units/Quantity.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "framework/units/QuantityPropertyItem2.h"

#include <array>

namespace {

constexpr double kInchesPerMillimetre = 0.03937;
const char* const kLengthUnits = "in, ft, cm, m, mm";

// A page as the model builds them: hint 10 with the index of the item the user changed.
class CStemPage : public CPropertyCollection {
public:
    explicit CStemPage(CQuantityPropertyItem2& thickness)
    {
        AddItem(&m_name);
        AddItem(&thickness);
        m_indexed = {&m_name, &thickness};
    }
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override { NotifyItemIndex(sender, m_indexed); }

private:
    CEditPropertyItem2 m_name{"Name"};
    std::array<CPropertyItem2*, 2> m_indexed{};
};

class QuantityPropertyItemTest : public HeadlessGridTest {
protected:
    QuantityPropertyItemTest()
    {
        ResetQuantityDisplayOptions();
        m_item.BindValue(&m_thickness);
        m_item.SetQuantity(&m_quantity);
        m_grid.AddItem(&m_item);
        m_page.Attach(&m_log);
    }
    ~QuantityPropertyItemTest() override { ResetQuantityDisplayOptions(); }

    CHeadlessEditCtrl* Type(const CString& text)
    {
        EXPECT_TRUE(m_item.BeginEdit());
        CHeadlessEditCtrl* editor = Host().GetFocusedEdit();
        editor->SetWindowText(text);
        return editor;
    }

    double m_thickness = 12.0;
    CQuantity m_quantity{"Wall/Footing Thickness", QK_LENGTH, IN};
    CQuantityPropertyItem2 m_item{"Stem Thickness"};
    CStemPage m_page{m_item};
};

} // namespace

TEST_F(QuantityPropertyItemTest, TypedValueIsStoredInInternalUnitsAndReachesThePage)
{
    EXPECT_EQ(m_item.GetValueText(), "12 in");
    CHeadlessEditCtrl* editor = Type("300 mm");
    EXPECT_EQ(editor->GetSel(), CSize(0, -1));
    // While the editor is open the limits see the typed value, in inches.
    EXPECT_DOUBLE_EQ(m_item.GetDoubleValue(), 300 * kInchesPerMillimetre);

    CString message;
    EXPECT_TRUE(m_item.CommitEdit(message));
    EXPECT_DOUBLE_EQ(m_thickness, 300 * kInchesPerMillimetre);
    EXPECT_FALSE(editor->IsWindowVisible());
    EXPECT_EQ(m_item.GetValueText(), "11.81 in");
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&m_page, HINT_PROPERTY_CHANGED, 1}}));

    m_quantity.SetUnit(MM);
    EXPECT_EQ(m_item.GetValueText(), "300 mm");
}

TEST_F(QuantityPropertyItemTest, FeetAreShownAndReadAsFeetAndInchesWithoutMarks)
{
    m_quantity.SetUnit(FT);
    m_thickness = 150.0;
    EXPECT_EQ(m_item.GetValueText(), "12 ft 6 in");

    EXPECT_EQ(Type("12 ft 6 in")->GetWindowText(), "12 ft 6 in");
    Type("5' 6\"");
    CString message;
    EXPECT_TRUE(m_item.CommitEdit(message));
    EXPECT_DOUBLE_EQ(m_thickness, 66.0);
}

TEST_F(QuantityPropertyItemTest, CommittingTheShownTextKeepsTheExactValueAndTellsNoOne)
{
    // Each value shows rounded: 120 in is 3.048 m, 100.37 in is 8 ft 4.37 in, and 152.4 mm
    // read back is 5.99999 in, below the limit the value sits on.
    struct TCase {
        int unit;
        double inches;
        const char* shown;
    };
    const TCase cases[] = {{M, 120.0, "3.05 m"}, {FT, 100.37, "8 ft 4.4 in"}, {MM, 6.0, "152.4 mm"}};
    m_item.AddValueLimit(6.0, FALSE, TRUE, &m_quantity);
    for (const TCase& c : cases) {
        m_quantity.SetUnit(c.unit);
        m_thickness = c.inches;
        EXPECT_TRUE(m_item.BeginEdit());
        EXPECT_EQ(Host().GetFocusedEdit()->GetWindowText(), c.shown);
        CString message;
        EXPECT_TRUE(m_item.CommitEdit(message)) << message;
        EXPECT_EQ(m_thickness, c.inches) << c.shown;
    }
    EXPECT_TRUE(m_log.Notifications().empty());
}

TEST_F(QuantityPropertyItemTest, TheHintFollowsTheStoredValueNotTheTypedText)
{
    CString message;
    Type("1 ft");   // 12 in, as stored
    EXPECT_TRUE(m_item.CommitEdit(message));
    EXPECT_TRUE(m_log.Notifications().empty());

    Type("10 in");
    EXPECT_TRUE(m_item.CommitEdit(message));
    EXPECT_EQ(m_log.Notifications().size(), 1u);

    // A command changes the value; typing the text committed before changes it back.
    m_thickness = 20.0;
    Type("10 in");
    EXPECT_TRUE(m_item.CommitEdit(message));
    EXPECT_EQ(m_thickness, 10.0);
    EXPECT_EQ(m_log.Notifications().size(), 2u);
}

TEST_F(QuantityPropertyItemTest, UnreadableTextIsRefusedAndChangesNothing)
{
    struct TCase {
        const char* typed;
        CString message;
    };
    const TCase cases[] = {
        {"12", CString("Invalid unit:  Please choose from:  ") + kLengthUnits},
        {"12 kg", CString("Invalid unit:  Please choose from:  ") + kLengthUnits},
        {"about 12 in", CString("Invalid number:  Please type a number followed by one of these units:  ") + kLengthUnits},
        {"1e308 ft", CString("Invalid number:  Please type a number followed by one of these units:  ") + kLengthUnits},
    };
    for (const TCase& c : cases) {
        CHeadlessEditCtrl* editor = Type(c.typed);
        CString message;
        EXPECT_FALSE(m_item.CommitEdit(message)) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        EXPECT_TRUE(editor->IsWindowVisible()) << c.typed;

        // Even a commit forced past the check keeps the value.
        EXPECT_TRUE(m_item.EndEdit(TRUE, 0));
        EXPECT_FALSE(editor->IsWindowVisible());
        EXPECT_EQ(m_thickness, 12.0) << c.typed;
    }
    EXPECT_TRUE(m_log.Notifications().empty());
}

TEST_F(QuantityPropertyItemTest, LimitsCheckInternalValuesAndNameTheLimitInTheChosenUnit)
{
    m_quantity.SetUnit(MM);
    struct TCase {
        double limit;
        int isMaximum;
        int mayEqual;
        const CQuantity* quantity;
        const char* typed;
        const char* message;   // empty: accepted
    };
    const TCase cases[] = {
        {6.0, FALSE, TRUE, &m_quantity, "100 mm", "Stem Thickness cannot be less than 152.4 mm "},
        {6.0, FALSE, TRUE, &m_quantity, "6 in", ""},
        {48.0, TRUE, FALSE, &m_quantity, "4 ft", "Stem Thickness cannot be equal to 1219 mm "},
        {48.0, TRUE, FALSE, &m_quantity, "5 ft", "Stem Thickness cannot be greater than 1219 mm "},
        {0.0, FALSE, FALSE, &m_quantity, "0 mm", "Stem Thickness cannot be zero."},
        {6.0, FALSE, TRUE, nullptr, "100 mm", "Stem Thickness cannot be less than 6.000 "},
    };
    for (const TCase& c : cases) {
        m_item.RemoveValueLimits();
        m_item.AddValueLimit(c.limit, c.isMaximum, c.mayEqual, c.quantity);
        Type(c.typed);
        CString message;
        EXPECT_EQ(m_item.CommitEdit(message), *c.message == '\0') << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        m_item.EndEdit(FALSE, 0);
        m_thickness = 12.0;
    }
}

TEST_F(QuantityPropertyItemTest, WithoutAQuantityTheNumberIsShownButNotEdited)
{
    const CQuantity* const placeholders[] = {nullptr, &GetDummyQuantity()};
    for (const CQuantity* none : placeholders) {
        m_item.SetQuantity(none);
        EXPECT_EQ(m_item.GetValueText(), "12 ");
        EXPECT_FALSE(m_item.BeginEdit());
        m_item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);
        EXPECT_FALSE(m_item.OnLButtonDown(0, 130, 8));
    }
    EXPECT_EQ(Host().GetCreatedCount(), 0);

    m_item.SetQuantity(&m_quantity);
    EXPECT_TRUE(m_item.BeginEdit());
}

TEST_F(QuantityPropertyItemTest, StoredTextIsTheInternalValueWithFourDecimals)
{
    m_quantity.SetUnit(MM);
    m_item.SetValueString("18.5");
    EXPECT_EQ(m_thickness, 18.5);
    EXPECT_EQ(m_item.GetValueString(), "18.5000");
    EXPECT_TRUE(m_log.Notifications().empty());
}

TEST_F(QuantityPropertyItemTest, TabMovesBetweenTheFeetAndTheInchesOfTheEditor)
{
    m_quantity.SetUnit(FT);
    m_thickness = 66.0;
    struct TCase {
        const char* text;
        CSize selection;
        BOOL backward;
        BOOL within;
        CSize selected;
    };
    // "5 ft 6 in": the feet are characters 0 to 1, the inches 5 to 6.
    const TCase cases[] = {
        {"5 ft 6 in", {0, 1}, FALSE, TRUE, {5, 6}},
        {"5 ft 6 in", {0, 0}, FALSE, TRUE, {5, 6}},   // the caret in the feet
        {"5 ft 6 in", {5, 6}, TRUE, TRUE, {0, 1}},
        {"5 ft 6 in", {5, 6}, FALSE, FALSE, {5, 6}},  // on to the next item
        {"5 ft 6 in", {0, 1}, TRUE, FALSE, {0, 1}},
        {"5 ft 6 in", {0, 9}, FALSE, FALSE, {0, 9}},  // the whole text is more than the feet
        {"12 ft 10.5 in", {0, 2}, FALSE, TRUE, {6, 10}},
        {"5 ft", {0, 1}, FALSE, FALSE, {0, 1}},
        {"ft 5 in 6", {3, 4}, FALSE, FALSE, {3, 4}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.text);
        CHeadlessEditCtrl* editor = Type(test.text);
        editor->SetSel(test.selection.cx, test.selection.cy);
        EXPECT_EQ(m_item.TabWithinEdit(test.backward), test.within);
        int start = 0;
        int end = 0;
        editor->GetSel(start, end);
        EXPECT_EQ(CSize(start, end), test.selected);
        m_item.EndEdit(FALSE, 0);
    }
    // Shift+Tab into the item opens it with the inches selected; Tab into it leaves it to the grid.
    EXPECT_FALSE(m_item.BeginEditFromTab(FALSE));
    ASSERT_TRUE(m_item.BeginEditFromTab(TRUE));
    EXPECT_EQ(Host().GetFocusedEdit()->GetSel(), CSize(5, 6));
    m_item.EndEdit(FALSE, 0);
    m_quantity.SetUnit(IN);
    EXPECT_FALSE(m_item.TabWithinEdit(FALSE));
    EXPECT_FALSE(m_item.BeginEditFromTab(TRUE));
}
