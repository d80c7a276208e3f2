#pragma once
// NewEquationGroupBase: an equation group declared as a table. The constructor of a concrete
// group adds its display groups in order, each with its title and the identifiers of its
// equations; the base creates one equation per listed identifier on first use, calculates
// them in that order and fills the display groups from the table.

#include "framework/equations/EquationMembers.h"
#include "framework/equations/LogicalEquationGroup.h"
#include "platform/mfc/String.h"

#include <initializer_list>
#include <vector>

class NewEquationGroupBase : public CLogicalEquationGroup {
public:
    ~NewEquationGroupBase() override;

    // A new equation of the group's edition, or NULL for an identifier it does not have.
    virtual CEquation* CreateEquation(int equationId) = 0;

    void Calculate(CVariableValueProvider* inputs) override;
    bool FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group) override;
    // Takes ownership of the new display groups: one per table row, in row order.
    void FillDisplayCollection(CDisplayGroupedEquationCollection* collection) override;
    // Deletes the created equations too: display groups filled from them must be rebuilt.
    void ResetCalculation() override;

    // Creates the equations of every row, in row order, the first time only (again after
    // ResetCalculation); an identifier listed in two rows is created twice.
    void CreateEquationsOnce();
    // The first equation created for the identifier; NULL when none was.
    CEquation* GetEquation(int equationId) const;

protected:
    // The title is kept as given: a text that lasts as long as the program (a literal).
    void AddDisplayGroup(int displayGroupId, const char* title, std::initializer_list<int> equationIds);
    // Keeps the equations of that identifier out of the display groups; they still calculate.
    void HideEquation(int equationId);

private:
    bool IsHidden(int equationId) const;

    // Each row's identifiers are members of their own, in row order.
    CEquationMembers m_members;
    std::vector<int> m_hiddenIds;
};
