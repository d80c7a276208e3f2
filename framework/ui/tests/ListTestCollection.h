/*
 * Backs the list window with real pages held in memory. The collection owns its entries and hands
 * them out as raw pointers, which stay good while more are added and end with Remove or with the
 * collection. Add fills it silently, whereas AddNew and Remove notify the observers after the
 * change.
 */
#pragma once
// Entries for the list window's tests: pages with a name and a factor (and, when asked, more
// lines), each able to put its name back; a collection of them that can be told to refuse
// adding and removing and counts the changes it hears of.

#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyProviderCollection.h"
#include "framework/properties/PropertyStateKeeper.h"
#include "framework/properties/TextPropertyItem2.h"

#include <memory>
#include <vector>

class CTestEntry : public CPropertyCollection, public CPropertyStateKeeper {
public:
    // The constructor gives missingId to no item, so a column can ask for something the page
    // lacks.
    enum { nameId = 0, factorId = 1, missingId = 7 };

    CTestEntry(const CString& title, const CString& factorText, int items)
    {
        m_title = title;
        name.SetText(title);
        factor.SetText(factorText);
        name.m_id = nameId;
        factor.m_id = factorId;
        AddItem(&name);
        AddItem(&factor);
        // Name and factor already count as two: items = 5 adds three text lines, and 2 or less
        // adds none.
        for (int i = 2; i < items; ++i) {
            lines.push_back(std::make_unique<CTextPropertyItem2>());
            AddItem(lines.back().get());
        }
        m_stateKeeper = this;
    }

    struct TName : CPropertySnapshot {
        explicit TName(const CString& kept) : text(kept) {}
        CString text;
    };
    std::unique_ptr<CPropertySnapshot> MakeSnapshot() override { return std::make_unique<TName>(name.GetText()); }
    // Puts back the name only, not the factor or the lines. The cast relies on a snapshot made by
    // MakeSnapshot.
    void Restore(const CPropertySnapshot& snapshot) override { name.SetText(static_cast<const TName&>(snapshot).text); }

    CEditPropertyItem2 name{"Name"};
    CEditPropertyItem2 factor{"Factor"};
    std::vector<std::unique_ptr<CTextPropertyItem2>> lines;
};

class CTestEntries : public CPropertyProviderCollection {
public:
    void Add(const CString& title, const CString& factorText, int items = 2)
    {
        m_entries.push_back(std::make_unique<CTestEntry>(title, factorText, items));
    }
    CTestEntry& Entry(int index) { return *m_entries[static_cast<std::size_t>(index)]; }
    CPropertyProvider2* Page(int index) { return &Entry(index); }

    int GetCount() const override { return static_cast<int>(m_entries.size()); }
    CPropertyProvider2* GetProvider(int index) const override
    {
        return index >= 0 && index < GetCount() ? m_entries[static_cast<std::size_t>(index)].get() : nullptr;
    }
    CPropertyProvider2* AddNew() override
    {
        if (refuseAdd)
            return nullptr;
        Add("New", "1.0");
        NotifyElementAdded(m_entries.back().get());
        return m_entries.back().get();
    }
    BOOL Remove(CPropertyProvider2* page) override
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            // With refuseRemove set the loop runs out and returns FALSE, just as for an unknown
            // page.
            if (entry->get() != page || refuseRemove)
                continue;
            // After the erase this address only identifies the entry; it must not be dereferenced.
            const void* gone = entry->get();
            m_entries.erase(entry);
            NotifyElementRemoved(gone);
            return TRUE;
        }
        return FALSE;
    }
    void ElementChanged(DWORD_PTR element) override
    {
        ++changed;
        CPropertyProviderCollection::ElementChanged(element);
    }

    bool refuseAdd = false;
    bool refuseRemove = false;
    int changed = 0;

private:
    std::vector<std::unique_ptr<CTestEntry>> m_entries;
};
