#pragma once
// CDisplayGroupedEquationCollection: the display groups (and loose equations) that one
// results view shows. It deletes its groups when it owns them; it never owns equations.

#include "framework/equations/PointerList.h"
#include "framework/util/SlabAllocator.h"
#include "framework/util/SlabObject.h"
#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

class CEquation;
class CEquationDisplayGroup;

// A recalculation makes one for every equation manager and deletes them with its results.
class CDisplayGroupedEquationCollection : public CSlabObject {
public:
    CDisplayGroupedEquationCollection() = default;
    CDisplayGroupedEquationCollection(const CDisplayGroupedEquationCollection&) = delete;
    CDisplayGroupedEquationCollection& operator=(const CDisplayGroupedEquationCollection&) = delete;
    virtual ~CDisplayGroupedEquationCollection();

    // NULL is ignored by both.
    void AddEquation(CEquation* equation) { m_equations.Add(equation); }
    void AddGroup(CEquationDisplayGroup* group);
    // NULL outside the lists.
    CEquation* GetEquation(int index) const { return m_equations.GetAt(index); }
    CEquationDisplayGroup* GetGroup(int index) const;
    int GetEquationCount() const { return m_equations.GetCount(); }
    int GetGroupCount() const { return static_cast<int>(m_groups.GetSize()); }

    // Empties both lists; deletes the groups when asked.
    void RemoveAll(bool deleteGroups);
    void ReplaceInGroupTitles(const char* from, const char* to);

    bool OwnsGroups() const { return m_ownsGroups; }
    void SetOwnsGroups(bool owns) { m_ownsGroups = owns; }

private:
    CPointerList<CEquation> m_equations;
    COwningPtrArray<CEquationDisplayGroup,
                    CArray<CEquationDisplayGroup*, CEquationDisplayGroup*, TSlabAllocator<CEquationDisplayGroup*>>>
        m_groups;
    bool m_ownsGroups = true;
};

// Rewrites the TMS 402-13 references in the group titles as TMS 402-16 numbers them, for the
// groups a calculation under TMS 402-16 shows (it keeps the MSJC 2013 groups); NULL changes
// nothing.
void ApplyTms402_16References(CDisplayGroupedEquationCollection* collection);
