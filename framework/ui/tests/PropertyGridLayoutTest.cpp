/*
 * Checks how the grid measures and places its items, which of them it shows, what a refill does to
 * the selection, and whom it asks to validate. Row rectangles and the total size are results of
 * painting, so tests let the pending work run before reading them. The id lists take effect when a
 * page is set again. Several tests hand the grid local pages or items and must detach them before
 * returning, because the grid outlives them.
 */
#include "framework/ui/tests/PropertyGridFixture.h"

#include "framework/core/ValidatableObject.h"
#include "framework/core/ValidationResult.h"
#include "framework/properties/HeadlessPropertyGrid.h"
#include "platform/gdi/RecordingDC.h"

namespace {

TEST_F(PropertyGridTest, AnEmptyGridIsTwoMarginsLessOneGapTall)
{
    user.RunUntilIdle();
    // The total takes one gap off even when there are no items: margins of 5 + 5 less a gap of 4
    // give 6. The width is 1.
    EXPECT_EQ(grid->GetTotalSize(), CSize(1, 2 * 5 - 4));
}

TEST_F(PropertyGridTest, TheGridsFontsAreMadeForItsWindow)
{
    struct TCase {
        const char* name;
        const CFont& font;
        const char* face;
        LONG height;  // cell heights int(96 x 0.16) and int(96 x 0.15); the menu font's as it is
        LONG weight;
    };
    const TCase cases[] = {
        {"titles", grid->GetGroupFont(), "Verdana", 15, FW_BOLD},
        {"narrow", grid->GetNarrowFont(), "Arial Narrow", 14, FW_NORMAL},
        {"text", grid->GetFont(), "Segoe UI", -12, FW_NORMAL},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const LOGFONT& font = test.font.GetLogFontRecord();
        EXPECT_STREQ(font.lfFaceName, test.face);
        // In a LOGFONT a positive height is that of the cell and a negative one that of the
        // characters. The cell heights are cut off, not rounded up: 15.36 gives 15 and 14.4 gives
        // 14.
        EXPECT_EQ(font.lfHeight, test.height);
        EXPECT_EQ(font.lfWeight, test.weight);
    }
}

TEST_F(PropertyGridTest, TheScrollExtentIsThePaintedHeightWhenATextWrapsInThePaintWidth)
{
    // 37 characters of 8 pixels: one line across the whole client of 300 pixels, two lines
    // across the 290 pixels inside the margins.
    CTextPropertyItem2 text;
    // The text is 37 x 8 = 296 pixels wide, so it fits into 300 but not into 290. Measuring with
    // one width and painting with the other would give two different heights.
    text.m_text = "abcdefgh abcdefgh abcdefgh abcdefghij";
    grid->AddItem(&text);
    user.RunUntilIdle();
    const int line = text.m_rowRect.Height() / 2;
    EXPECT_EQ(text.m_rowRect, CRect(5, 5, 295, 5 + 2 * line));
    // Only the lower margin of 5 follows the last row; no gap is left over after it.
    EXPECT_EQ(grid->GetTotalSize().cy, text.m_rowRect.bottom + 5);
    grid->DetachFromItems();
}

TEST_F(PropertyGridTest, TheHeadlessGridAndTheWindowLayTheItemsOutAlike)
{
    ShowPage();
    CHeadlessPropertyGrid headless;
    headless.m_client = CRect(0, 0, 300, 400);
    headless.m_font = grid->GetFont();
    headless.m_groupFont = grid->GetGroupFont();
    for (int i = 0; i < page.GetItemCount(); ++i)
        headless.AddItem(page.GetItem(i));
    const std::vector<CPropertyItem2*> items = {&page.size, &page.width, &page.options, &page.shape, &page.note};
    // Both grids write into the same items' m_rowRect, so the window's rectangles are copied
    // before the headless paint overwrites them.
    std::vector<CRect> inWindow;
    for (const CPropertyItem2* item : items)
        inWindow.push_back(item->m_rowRect);
    CRecordingDC dc;
    headless.Paint(&dc);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->m_rowRect, inWindow[i]) << items[i]->GetLabel();
    // The window's items answer to it again.
    grid->SetProvider(&page, TRUE);
}

TEST_F(PropertyGridTest, HiddenAndShowOnlyIdsDecideWhatShows)
{
    struct TCase {
        const char* name;
        std::vector<int> hidden;
        std::vector<int> showOnly;
        std::vector<CPropertyItem2*> visible;
    };
    // The cases show the ids in use: 100 is the size group with children 1 and 2, while 5 is shape
    // and 6 is note. Naming a group does not bring in its children: {100, 1} shows width but
    // leaves depth out.
    const std::vector<TCase> cases = {
        {"none", {}, {}, {&page.width, &page.depth, &page.hasLip, &page.shape, &page.note}},
        {"a hidden child", {2}, {}, {&page.width, &page.hasLip, &page.shape, &page.note}},
        {"a hidden group", {100}, {}, {&page.hasLip, &page.shape, &page.note}},
        // A child's id keeps its group; the group's other children go.
        {"a child shown only", {}, {5}, {&page.shape}},
        {"a group shown only", {}, {100, 1}, {&page.width}},
        {"hidden wins", {6}, {6, 5}, {&page.shape}},
    };
    ShowPage();
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        grid->m_hiddenIds.RemoveAll();
        grid->m_showOnlyIds.RemoveAll();
        for (int id : test.hidden)
            grid->m_hiddenIds.Add(id);
        for (int id : test.showOnly)
            grid->m_showOnlyIds.Add(id);
        // The lists are filled without the grid being told, so the page is set again to apply
        // them. A page that is not null leaves the lists as they are.
        grid->SetProvider(&page, TRUE);
        EXPECT_EQ(grid->GetVisibleItems(), test.visible);
    }
}

TEST_F(PropertyGridTest, ARefillKeepsTheSelectionOnlyForTheSameIdAndLabel)
{
    // The page puts a new item before the selected one; the id finds the first of them.
    struct TFlagsPage : CPropertyCollection {
        // Goes straight to the array without a hint; the grid learns of the new item at the next
        // SetProvider.
        void InsertFirst(CPropertyItem2* item) { m_items.InsertAt(0, item); }
    };
    struct TCase {
        const char* name;
        int id;
        const char* label;
        bool newSelected;
        bool oldSelected;
    };
    // The search by id stops at the first match. With id 7 that is the inserted item, which gets
    // the selection if its label is the same. If the label differs, even in case only, the
    // selection is dropped and the old item behind it is not tried.
    const TCase cases[] = {
        {"another id", 8, "Flag", false, true},
        {"same id and label", 7, "Flag", true, false},
        {"same id, label differs in case", 7, "flag", false, false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        CCheckboxPropertyItem2 flag("Flag");
        flag.m_id = 7;
        CCheckboxPropertyItem2 inserted(test.label);
        inserted.m_id = test.id;
        TFlagsPage flags;
        flags.AddItem(&flag);
        grid->SetProvider(&flags, TRUE);
        user.RunUntilIdle();
        user.Click(flag.m_rowRect.CenterPoint());
        ASSERT_EQ(grid->GetSelectedItem(), &flag);
        flags.InsertFirst(&inserted);
        grid->SetProvider(&flags, TRUE);
        CPropertyItem2* expected = test.newSelected ? &inserted : test.oldSelected ? &flag : nullptr;
        EXPECT_EQ(grid->GetSelectedItem(), expected);
        EXPECT_EQ(inserted.m_selected, test.newSelected ? 1 : 0);
        EXPECT_EQ(flag.m_selected, test.oldSelected ? 1 : 0);
        // The page and both items end with this pass of the loop, so the grid must let go of them
        // first.
        grid->SetProvider(nullptr, FALSE);
    }
}

TEST_F(PropertyGridTest, ThePagesRefillHintRefillsAndSendsTheParentOneSizeMessage)
{
    ShowPage();
    ClickValue(page.width);
    log.clear();
    gridHints.Clear();
    page.Notify(HINT_PROVIDER_ITEMS_CHANGED, 0, 0);
    // This refill drops the selection although the page still holds the very same item.
    EXPECT_EQ(grid->GetSelectedItem(), nullptr);
    EXPECT_EQ(gridHints.Count(HINT_GRID_REFILLED), 1);
    const std::vector<std::string> sizes = Filtered(log, {WM_SIZE}, {"size"});
    ASSERT_EQ(sizes, std::vector<std::string>{"parent:size"});
    const auto sizeMessage = std::find_if(log.begin(), log.end(), [](const TLoggedMessage& entry) { return entry.message == WM_SIZE; });
    // The assertion above guarantees an entry to dereference. The message carries the parent's own
    // size, 300 in the low word and 400 in the high word.
    EXPECT_EQ(sizeMessage->lParam, MAKELPARAM(300, 400));
}

// Breaks one rule, named by the message.
class CRuleBreaker : public CValidatableObject {
public:
    explicit CRuleBreaker(const char* message) : m_message(message) {}
    void CheckRules(CValidationResult& result, CValidatableObject*) override { result.AddBrokenRule(m_message); }

private:
    CString m_message;
};

// A page that checks itself as well as describing an owner.
struct TSelfCheckingPage : TSmallPage, CRuleBreaker {
    TSelfCheckingPage() : CRuleBreaker("page") {}
};

TEST_F(PropertyGridTest, ValidationAsksThePageItselfOrElseTheObjectItDescribes)
{
    CRuleBreaker owner("owner");
    TSelfCheckingPage selfChecking;
    // The page could fail on two grounds, its own rule and its owner's. The one result "page"
    // shows that the owner is not asked as well.
    selfChecking.m_ownerObject = &owner;
    struct TCase {
        const char* name;
        CPropertyProvider2* provider;
        CValidatableObject* owner;
        const char* rule;  // NULL: valid
    };
    const TCase cases[] = {
        {"no provider", nullptr, nullptr, nullptr},
        {"a page describing nothing", &page, nullptr, nullptr},
        {"a page describing an object", &page, &owner, "owner"},
        {"a page that checks itself", &selfChecking, nullptr, "page"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        page.m_ownerObject = test.owner;
        grid->SetProvider(test.provider, FALSE);
        CValidationResult result;
        EXPECT_EQ(grid->Validate(result), test.rule == nullptr);
        // Must stop the test on a wrong count, since the first rule is read right after it.
        ASSERT_EQ(result.GetBrokenRules().GetCount(), test.rule == nullptr ? 0 : 1);
        if (test.rule != nullptr) {
            EXPECT_EQ(result.GetBrokenRules().GetAt(0)->GetMessage(), test.rule);
        }
    }
    grid->SetProvider(nullptr, FALSE);
}

TEST_F(PropertyGridTest, ANullProviderEmptiesTheGridAndItsIdLists)
{
    ShowPage();
    grid->m_hiddenIds.Add(2);
    grid->m_showOnlyIds.Add(1);
    grid->AddItem(nullptr);
    // The ids just added do not filter anything yet, and the null item was ignored, so the five
    // items still show.
    EXPECT_EQ(grid->GetVisibleItems().size(), 5U);
    grid->SetProvider(nullptr, TRUE);
    EXPECT_TRUE(grid->GetVisibleItems().empty());
    EXPECT_TRUE(grid->m_hiddenIds.IsEmpty());
    EXPECT_TRUE(grid->m_showOnlyIds.IsEmpty());
    user.RunUntilIdle();
    EXPECT_EQ(grid->GetTotalSize().cy, 6);
}

} // namespace
