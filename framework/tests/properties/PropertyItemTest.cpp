/*
 * Exercises behaviour common to the property items: visibility through master items, value limits,
 * committing an edit, defaults, and calls on items that belong to no grid. Visibility and limit
 * tests work on free-standing items, since these rules need no grid. The commit test adds a
 * headless grid and a recording device, because editing needs a drawn row and an editor host.
 * Messages are compared to the last character, including trailing spaces.
 */
#include "PropertyTestSupport.h"

#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/FilePathPropertyItem2.h"
#include "framework/properties/FontPropertyItem2.h"
#include "framework/properties/IntPropertyItem2.h"
#include "framework/properties/ParagraphPropertyItem2.h"
#include "framework/properties/PropProviderCollectionPropertyItem2.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/TextPropertyItem2.h"

#include <memory>

namespace {

const char* const kLayouts[] = {"Single Curtain", "Centered Curtain", "Two Curtains"};

// Entries in another order than their stored values.
class CReversedProvider : public CDropListInfoProvider {
public:
    int GetCount() const override { return 3; }
    CString& GetString(CString& out, int index) const override { return out = kLayouts[index]; }
    // Positions 0, 1, 2 carry the stored values 2, 1, 0, so code that mixes up position and stored
    // value gives a different answer at both ends of the list.
    int GetItemData(int index) const override { return 2 - index; }
};

} // namespace

TEST(PropertyItemVisibility, FollowsTheMasters)
{
    CCheckboxPropertyItem2 hasKey("Has Key");
    CDropListPropertyItem2 layout("Reinforcement Layout");
    const CReversedProvider provider;
    int storedLayout = 2;
    layout.m_provider = &provider;
    // The list reads its value through this pointer, so assigning the local variable below changes
    // the item's state without any call. The variable has to outlive the use of the item.
    layout.m_boundItemData = &storedLayout;

    CDoublePropertyItem2 keyDepth("Key Depth");
    // Each call adds a separate dependency, and all of them must hold before the item is shown.
    keyDepth.AddDependencyValue(&hasKey, 1);
    keyDepth.AddDependencyValue(&layout, 0);   // stored values, not list positions
    EXPECT_TRUE(keyDepth.DependsOn(&hasKey));
    EXPECT_TRUE(keyDepth.DependsOn(&layout));
    EXPECT_FALSE(keyDepth.DependsOn(&keyDepth));

    EXPECT_TRUE(keyDepth.IsHiddenByMasters());    // key missing
    hasKey.SetChecked(true);
    EXPECT_TRUE(keyDepth.IsHiddenByMasters());    // layout 2
    // Stored value 0 is the last entry, at position 2. A comparison by position would still hide
    // the item here.
    storedLayout = 0;
    EXPECT_FALSE(keyDepth.IsHiddenByMasters());   // both hold
    // The item's own flag hides it even while all its masters agree.
    keyDepth.m_hidden = 1;
    EXPECT_TRUE(keyDepth.IsHiddenByMasters());
}

TEST(PropertyItemVisibility, EdgeCases)
{
    CCheckboxPropertyItem2 master("Master");
    master.SetChecked(true);

    // With no dependencies there is nothing to fail, so the item is shown.
    CDoublePropertyItem2 free("Free");
    EXPECT_FALSE(free.IsHiddenByMasters());

    CDoublePropertyItem2 never("Never");
    // A dependency with a master but an empty value list can't be met, so the item stays hidden
    // even though the master is checked.
    TPropItem2Dependency empty;
    empty.master = &master;
    never.AddDependency(empty);
    EXPECT_TRUE(never.IsHiddenByMasters());

    CDoublePropertyItem2 orphan("Orphan");
    // A dependency without a master is skipped and does not hide the item.
    TPropItem2Dependency withoutMaster;
    orphan.AddDependency(withoutMaster);
    EXPECT_FALSE(orphan.IsHiddenByMasters());

    CDoublePropertyItem2 either("Either");
    TPropItem2Dependency anyOf;
    anyOf.master = &master;
    // Values inside one dependency are alternatives: the checked master answers 1, and matching
    // one of 0 and 1 is enough.
    anyOf.values.Add(0);
    anyOf.values.Add(1);
    either.AddDependency(anyOf);
    EXPECT_FALSE(either.IsHiddenByMasters());

    // The same master twice: both dependencies must hold, which 0 and 1 never do together.
    CDoublePropertyItem2 both("Both");
    both.AddDependencyValue(&master, 0);
    both.AddDependencyValue(&master, 1);
    EXPECT_TRUE(both.IsHiddenByMasters());

    // An integer edit item answers 0 whatever it holds, so it cannot show anything.
    CIntPropertyItem2 count("Count");
    count.SetValue(3);
    CDoublePropertyItem2 dependent("Dependent");
    dependent.AddDependencyValue(&count, 3);
    EXPECT_TRUE(dependent.IsHiddenByMasters());
}

TEST(PropertyItemLimits, OnlyTheFirstRefusalIsReported)
{
    CDoublePropertyItem2 item("Spacing");
    // The arguments are the limit, whether it is a maximum, and whether the value may equal it.
    // This is a minimum of zero with zero itself refused; the next line is a minimum of 12 with 12
    // allowed.
    item.AddValueLimit(0.0, 0, 0);
    item.AddValueLimit(12.0, 0, 1);
    CString message;
    // -1 breaks both minimums, and the message is that of the limit added first.
    EXPECT_FALSE(item.ValidateValue(-1.0, &message));
    EXPECT_EQ(message, "Spacing cannot be less than zero.");
    // 5 passes the first minimum, so the second one gets to refuse it. The space at the end
    // belongs to the message.
    EXPECT_FALSE(item.ValidateValue(5.0, &message));
    EXPECT_EQ(message, "Spacing cannot be less than 12.000 ");
    EXPECT_TRUE(item.ValidateValue(12.0, &message));
    // The message pointer may be null when only the verdict matters.
    EXPECT_FALSE(item.ValidateValue(0.0, nullptr));

    // A custom limit returns true to accept. 13 satisfies both fixed minimums, so the refusal
    // below can only come from this rule.
    item.AddCustomValueLimit(std::make_unique<CCustomPropertyItemValueLimit>([](double value, CString& text) {
        text = "No odd spacing";
        return value != 13.0;
    }));
    EXPECT_FALSE(item.ValidateValue(13.0, &message));
    EXPECT_EQ(message, "No odd spacing");

    item.RemoveValueLimits();
    // -5 broke both minimums before; it passes now that the limits are gone.
    EXPECT_TRUE(item.ValidateValue(-5.0, &message));
}

TEST(PropertyItemLimits, CommitRefusedByALimitKeepsTheEditOpen)
{
    CHeadlessPropertyGrid grid;
    CRecordingDC dc;
    CDoublePropertyItem2 item("Spacing");
    grid.AddItem(&item);
    item.AddValueLimit(0.0, 0, 0);
    item.SetValue(6.0);
    // Drawing gives the item its row before the edit opens in it.
    item.Draw(&dc, CRect(0, 0, 300, 16), 120);
    ASSERT_TRUE(item.BeginEdit());
    grid.Host().GetFocusedEdit()->SetWindowText("0");
    CString message;
    // The text is a valid number but the limit excludes zero. A refused commit returns the reason,
    // leaves the value at 6 and keeps the edit focused so that the user can correct the entry.
    EXPECT_FALSE(item.CommitEdit(message));
    EXPECT_EQ(message, "Spacing cannot be zero.");
    EXPECT_DOUBLE_EQ(item.GetValue(), 6.0);
    EXPECT_NE(grid.Host().GetFocusedEdit(), nullptr);

    grid.Host().GetFocusedEdit()->SetWindowText("7.5");
    EXPECT_TRUE(item.CommitEdit(message));
    EXPECT_DOUBLE_EQ(item.GetValue(), 7.5);
    // A successful commit closes the edit, which leaves nothing focused.
    EXPECT_EQ(grid.Host().GetFocus(), nullptr);
}

TEST(PropertyItemBase, DefaultsAndHelp)
{
    CTextPropertyItem2 item;
    EXPECT_EQ(item.m_id, -1);
    // The fallback text is returned while m_helpText has not been set.
    EXPECT_EQ(item.GetHelpText(), "Helpless!");
    EXPECT_EQ(item.GetLabel(), "");
    // A negative ratio means that the item has none of its own, so a surrounding group's ratio can
    // apply.
    EXPECT_DOUBLE_EQ(item.m_splitRatio, -1.0);
    EXPECT_TRUE(item.IsExpanded());
    EXPECT_EQ(item.GetChildCount(), 0);
    EXPECT_EQ(item.GetChild(0), nullptr);
    // Ending an edit when none is open counts as success, so callers need not check first.
    EXPECT_TRUE(item.EndEdit(TRUE, 0));
    item.m_helpText = "Shown in the help pane.";
    EXPECT_EQ(item.GetHelpText(), "Shown in the help pane.");
}

TEST(PropertyItemBase, WithoutAGridNothingIsMeasuredOrDrawn)
{
    // One item of each kind, held through the base class, so that the same three calls reach each
    // kind's own overrides. A new kind of item belongs in this list.
    std::vector<std::unique_ptr<CPropertyItem2>> items;
    items.push_back(std::make_unique<CTextPropertyItem2>());
    items.push_back(std::make_unique<CEditPropertyItem2>("Edit"));
    items.push_back(std::make_unique<CDoublePropertyItem2>("Double"));
    items.push_back(std::make_unique<CIntPropertyItem2>("Int"));
    items.push_back(std::make_unique<CParagraphPropertyItem2>("Paragraph"));
    items.push_back(std::make_unique<CCheckboxPropertyItem2>("Check"));
    items.push_back(std::make_unique<CDropListPropertyItem2>("Drop"));
    items.push_back(std::make_unique<CColorPropertyItem2>("Colour"));
    items.push_back(std::make_unique<CFilePathPropertyItem2>("Path"));
    items.push_back(std::make_unique<CFontPropertyItem2>("Font"));
    items.push_back(std::make_unique<CPropProviderCollectionPropertyItem2>("Walls"));
    items.push_back(std::make_unique<CPropertyItemGroup2>("Group"));
    CRecordingDC dc;
    for (const auto& item : items) {
        // The label after the comparison tells which kind failed.
        EXPECT_EQ(item->Measure(&dc, 300, 120), 0) << item->GetLabel();
        item->Draw(&dc, CRect(0, 0, 300, 16), 120);
        EXPECT_FALSE(item->BeginEdit()) << item->GetLabel();
    }
    // All items share one device, so a single drawing call from any of them fails the test.
    EXPECT_TRUE(dc.Calls().empty());
}
