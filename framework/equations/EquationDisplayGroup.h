#pragma once
// CEquationDisplayGroup: the equations shown together in one titled box of the results
// window or the report. It does not own the equations; their group must outlive it.

#include "framework/equations/PointerList.h"
#include "framework/util/SlabObject.h"
#include "platform/mfc/String.h"

#include <span>
#include <utility>

class CEquation;

// A recalculation fills thousands, deleted together with its results.
class CEquationDisplayGroup : public CSlabObject {
public:
    virtual ~CEquationDisplayGroup() = default;

    // NULL is ignored.
    void AddEquation(CEquation* equation) { m_equations.Add(equation); }
    int GetEquationCount() const { return m_equations.GetCount(); }
    // NULL outside the list.
    CEquation* GetEquation(int index) const { return m_equations.GetAt(index); }

    const CString& GetTitle() const;
    void SetTitle(CString title)
    {
        m_title = std::move(title);
        m_literalTitle = nullptr;
    }
    // A title that lasts as long as the program (a literal): most groups' titles are never
    // shown, so it is copied only when asked for.
    void SetLiteralTitle(const char* title)
    {
        m_title.Empty();
        m_literalTitle = title;
    }

private:
    CPointerList<CEquation> m_equations;
    mutable CString m_title;
    mutable const char* m_literalTitle = nullptr;
};

struct TTitleReplacement {
    const char* from;
    const char* to;
};

// Applies each replacement in turn to the group's title, every occurrence, left to right, as
// CString::Replace does (a replaced text is not searched again). NULL is ignored.
void RewriteTitle(CEquationDisplayGroup* group, std::span<const TTitleReplacement> replacements);
