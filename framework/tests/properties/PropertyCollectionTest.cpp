/*
 * Exercises pages of property items and collections of such pages. The test page binds its items
 * to the fields of a footing, so a user's edit travels from the item into the field, then as a
 * notification to the page, and from there to the page's observers as the index of the item.
 * Setters called by code write the field but stay silent. The later tests cover the plain page,
 * which forwards notifications unchanged, and collections that announce added, changed and removed
 * elements.
 */
#include "PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/PropertyProviderCollection.h"

#include <array>
#include <memory>

namespace {

// The page keeps the addresses of these fields, so a footing has to stay in place for as long as
// its page is in use.
struct TFooting {
    CString name = "Wall 1";
    double thickness = 12.0;
    BYTE hasKey = 0;
    double keyDepth = 6.0;
};

// A page built as the model builds its pages: items held as members, bound to the fields of
// their owner, a group, and hint 10 with the index of the item that changed.
class CFootingPage : public CPropertyCollection {
public:
    explicit CFootingPage(TFooting& footing)
    {
        m_title = "Footing";
        // The id of an item is its position in m_indexed, the same number the page reports when it
        // changes. The group gets 100, clear of the ids 0 to 3.
        for (int id = 0; id < static_cast<int>(m_indexed.size()); ++id)
            m_indexed[static_cast<size_t>(id)]->m_id = id;
        m_group.m_id = 100;
        m_name.BindValue(&footing.name);
        m_thickness.BindValue(&footing.thickness);
        m_hasKey.m_boundByte = &footing.hasKey;
        m_keyDepth.BindValue(&footing.keyDepth);
        // Key Depth is shown while the check box has the value 1 and takes no row otherwise.
        m_keyDepth.AddDependencyValue(&m_hasKey, 1);
        AddItem(&m_name);
        AddItem(&m_thickness);
        AddItem(&m_group);
        m_group.AddItem(&m_hasKey);
        m_group.AddItem(&m_keyDepth);
        // The page observes its direct items through AddItem. These two were added to the group,
        // so the page is attached to them here; their changes would otherwise not be sure to reach
        // Update.
        m_hasKey.Attach(this);
        m_keyDepth.Attach(this);
    }

    // Replaces the plain forwarding of the base page. The incoming hint and its arguments are not
    // looked at; just the sender's place in m_indexed is passed on, so a new item has to be listed
    // there.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override { NotifyItemIndex(sender, m_indexed); }

    CEditPropertyItem2 m_name{"Name"};
    CDoublePropertyItem2 m_thickness{"Footing Thickness"};
    CPropertyItemGroup2 m_group{"Key"};
    CCheckboxPropertyItem2 m_hasKey{"Has Key"};
    CDoublePropertyItem2 m_keyDepth{"Key Depth"};

private:
    // Its order fixes the ids and the reported indexes: thickness is 1 and key depth 3. It is
    // filled before the constructor's body runs, which already reads it. As it holds addresses of
    // members, a copy of the page would point into the original.
    const std::array<CPropertyItem2*, 4> m_indexed{&m_name, &m_thickness, &m_hasKey, &m_keyDepth};
};

class PropertyCollectionTest : public HeadlessGridTest {
protected:
    PropertyCollectionTest() { m_page.Attach(&m_log); }

    // Declared before the page because the page binds to its fields while being built, and
    // therefore also destroyed after it.
    TFooting m_footing;
    CFootingPage m_page{m_footing};
};

// Returns the texts in drawing order, which shows both which rows are visible and how they follow
// one another.
std::vector<CString> DrawnTextsOf(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const TDrawCall& call : dc.DrawnTexts())
        texts.push_back(call.text);
    return texts;
}

} // namespace

TEST_F(PropertyCollectionTest, ShowsItsItemsInOrder)
{
    EXPECT_EQ(m_page.GetTitle(), "Footing");
    EXPECT_EQ(m_page.GetSubtitle(), "");
    ASSERT_EQ(m_page.GetItemCount(), 3);
    EXPECT_EQ(m_page.GetItem(0), &m_page.m_name);
    EXPECT_EQ(m_page.GetItem(2), &m_page.m_group);
    EXPECT_EQ(m_page.GetItem(-1), nullptr);
    EXPECT_EQ(m_page.GetItem(3), nullptr);

    m_grid.Show(m_page);
    m_grid.Paint(&m_dc);
    // Key Depth is missing because hasKey is 0. The check box adds its label but no value text.
    EXPECT_EQ(DrawnTextsOf(m_dc), (std::vector<CString>{"Name", "Wall 1", "Footing Thickness", "12.00", "Key", "Has Key"}));
    // Rows inside the 5-pixel margin, 16 high, 4 apart; the group's header is 15 high.
    EXPECT_EQ(m_page.m_name.m_rowRect, CRect(5, 5, 395, 21));
    EXPECT_EQ(m_page.m_thickness.m_rowRect, CRect(5, 25, 395, 41));
    // The group starts at 41 + 4 = 45. Its header ends at 60, the check box at 76, and 4 more
    // pixels bring the bottom to 80. The child row is indented by 8, from 5 to 13.
    EXPECT_EQ(m_page.m_group.m_rowRect, CRect(5, 45, 395, 80));
    EXPECT_EQ(m_page.m_hasKey.m_rowRect, CRect(13, 60, 395, 76));

    m_dc.Clear();
    // The field is changed directly, without any notification. The next paint reads it through the
    // binding and gives Key Depth its row, from 76 + 4 = 80.
    m_footing.hasKey = 1;
    m_grid.Paint(&m_dc);
    EXPECT_EQ(DrawnTextsOf(m_dc).back(), "6.00");
    EXPECT_EQ(m_page.m_keyDepth.m_rowRect, CRect(13, 80, 395, 96));
}

TEST_F(PropertyCollectionTest, FindsItemsOneGroupLevelDeep)
{
    EXPECT_EQ(m_page.FindItemById(0), &m_page.m_name);
    EXPECT_EQ(m_page.FindItemById(3), &m_page.m_keyDepth);
    EXPECT_EQ(m_page.FindItemById(100), &m_page.m_group);
    EXPECT_EQ(m_page.FindItemById(42), nullptr);

    // A direct item comes before a group's child with the same id.
    m_page.m_hasKey.m_id = 1;
    EXPECT_EQ(m_page.FindItemById(1), &m_page.m_thickness);

    // A group inside a group is not searched.
    CPropertyItemGroup2 inner("Inner");
    CDoublePropertyItem2 deep("Deep");
    deep.m_id = 7;
    inner.AddItem(&deep);
    m_page.m_group.AddItem(&inner);
    // The page looks at its own items and at the children of its groups. The deep item is two
    // groups down, so it is found from the inner group alone, where it is a direct child.
    EXPECT_EQ(m_page.FindItemById(7), nullptr);
    EXPECT_EQ(m_page.m_group.FindItemById(7), nullptr);
    EXPECT_EQ(inner.FindItemById(7), &deep);
}

TEST_F(PropertyCollectionTest, AnEditReachesTheOwnerAsHintTenWithTheItemsIndex)
{
    m_grid.Show(m_page);
    // Painting lays out the rows, so it has to come before the cell rectangle is read.
    m_grid.Paint(&m_dc);

    // Click into the thickness cell, type, press Enter.
    const CRect cell = m_page.m_thickness.GetValueRect();
    ASSERT_TRUE(m_page.m_thickness.OnLButtonDown(0, cell.left + 5, cell.top + 5));
    Host().GetFocusedEdit()->SetWindowText("14.5");
    CString message;
    // CommitEdit stores the typed number in the bound field. The page then reports index 1, the
    // place of the thickness item in m_indexed.
    ASSERT_TRUE(m_page.m_thickness.CommitEdit(message));
    EXPECT_DOUBLE_EQ(m_footing.thickness, 14.5);
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&m_page, HINT_PROPERTY_CHANGED, 1}}));

    m_log.Clear();
    // Toggle counts as a user's action and is notified, unlike SetChecked. An item inside the
    // group reports its index in m_indexed as well, here 2.
    m_page.m_hasKey.Toggle();
    EXPECT_EQ(m_footing.hasKey, 1);
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&m_page, HINT_PROPERTY_CHANGED, 2}}));
}

TEST_F(PropertyCollectionTest, ProgrammaticChangesSendNothing)
{
    // The setters write through to the bound fields, as the name shows, but send nothing:
    // notifications are kept for changes made by the user.
    m_page.m_thickness.SetValue(3.0);
    m_page.m_hasKey.SetChecked(true);
    m_page.m_name.SetText("Wall 2");
    m_page.m_name.SetValueText("Wall 3");
    EXPECT_EQ(m_footing.name, "Wall 3");
    EXPECT_TRUE(m_log.Notifications().empty());
}

TEST_F(PropertyCollectionTest, AnotherSenderGivesIndexMinusOne)
{
    CCheckboxPropertyItem2 stranger("Stranger");
    // The item reports to the page without being listed in m_indexed, so its change is still
    // passed on, with -1 in place of an index.
    stranger.Attach(&m_page);
    stranger.Toggle();
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&m_page, HINT_PROPERTY_CHANGED, -1}}));
}

TEST(PropertyCollection, BasePageForwardsEveryNotificationUnchanged)
{
    CPropertyCollection page;
    CCheckboxPropertyItem2 item("Item");
    page.AddItem(&item);
    // AddItem attached the page as the item's one observer.
    EXPECT_EQ(item.GetObserverCount(), 1);
    item.Toggle();   // no forward observer: nothing happens

    CNotificationLog forwarded, owner;
    // The base page passes on what it receives to this observer, with the item still as the
    // sender. Its own attached observers hear nothing of it.
    page.m_forwardObserver = &forwarded;
    page.Attach(&owner);
    item.Toggle();
    EXPECT_EQ(forwarded.Notifications(), (std::vector<TNotification>{{&item, HINT_ITEM_VALUE_CHANGED, 0}}));
    EXPECT_TRUE(owner.Notifications().empty());
}

namespace {

struct TElement {
    CPropertyCollection page;
};

// A collection of elements that each show a page.
class CElementCollection : public CPropertyProviderCollection {
public:
    int GetCount() const override { return static_cast<int>(m_elements.size()); }
    CPropertyProvider2* GetProvider(int index) const override
    {
        return index >= 0 && index < GetCount() ? &m_elements[static_cast<size_t>(index)]->page : nullptr;
    }
    CPropertyProvider2* AddNew() override
    {
        // The element is in the list before it is announced, so an observer that asks for the
        // count already sees it.
        TElement* element = m_elements.emplace_back(std::make_unique<TElement>()).get();
        NotifyElementAdded(element);
        return &element->page;
    }
    BOOL Remove(CPropertyProvider2* page) override
    {
        for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
            if (&(*it)->page != page)
                continue;
            // The address is taken before erase destroys the element. Afterwards it serves as an
            // identity for observers and must not be dereferenced.
            const TElement* address = it->get();
            m_elements.erase(it);
            NotifyElementRemoved(address);
            // Leaves the loop at once, because erase has made the iterator invalid.
            return TRUE;
        }
        return FALSE;
    }

private:
    // Elements are held by pointer so that the page addresses handed out stay valid when the
    // vector grows or another element is removed.
    std::vector<std::unique_ptr<TElement>> m_elements;
};

// Supplies just the two reading functions, which leaves AddNew and Remove to the base class.
class CFixedCollection : public CPropertyProviderCollection {
public:
    int GetCount() const override { return 0; }
    CPropertyProvider2* GetProvider(int) const override { return nullptr; }
};

} // namespace

TEST(PropertyProviderCollection, BaseNeitherAddsNorRemoves)
{
    CFixedCollection collection;
    CNotificationLog log;
    collection.Attach(&log);
    CPropertyCollection page;
    EXPECT_EQ(collection.AddNew(), nullptr);
    EXPECT_FALSE(collection.Remove(&page));
    EXPECT_TRUE(log.Notifications().empty());
    // The value given to ElementChanged arrives untouched as the first argument of the hint.
    collection.ElementChanged(77);
    EXPECT_EQ(log.Notifications(), (std::vector<TNotification>{{&collection, HINT_ELEMENT_CHANGED, 77}}));
}

TEST(PropertyProviderCollection, ElementsAddedAndRemovedAreAnnounced)
{
    CElementCollection collection;
    CNotificationLog log;
    collection.Attach(&log);
    CPropertyProvider2* first = collection.AddNew();
    CPropertyProvider2* second = collection.AddNew();
    ASSERT_EQ(collection.GetCount(), 2);
    EXPECT_EQ(collection.GetProvider(1), second);
    EXPECT_EQ(collection.GetProvider(2), nullptr);
    ASSERT_EQ(log.Notifications().size(), 2u);
    EXPECT_EQ(log.Notifications()[0].hint, HINT_ELEMENT_ADDED);

    CPropertyCollection stranger;
    // A page that belongs to no element is refused without a notification, so the log below holds
    // two additions and one removal.
    EXPECT_FALSE(collection.Remove(&stranger));
    EXPECT_TRUE(collection.Remove(first));
    EXPECT_EQ(collection.GetCount(), 1);
    ASSERT_EQ(log.Notifications().size(), 3u);
    EXPECT_EQ(log.Notifications()[2].hint, HINT_ELEMENT_REMOVED);
    // The removal carries the same element address as the addition did, which lets an observer
    // match the two.
    EXPECT_EQ(log.Notifications()[2].first, log.Notifications()[0].first);
}
