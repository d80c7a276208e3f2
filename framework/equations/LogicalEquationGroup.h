#pragma once
// CLogicalEquationGroup: the equations of one design check for one code edition. They share
// the group's value store: each reads its inputs there and publishes its results there, so
// an equation calculated later sees the results of the earlier ones.

#include "framework/equations/SimpleVariableValueCollection.h"
#include "framework/equations/ValueProvider.h"
#include "framework/util/SlabObject.h"

#include <functional>

class CDisplayGroupedEquationCollection;
class CEquation;
class CEquationDisplayGroup;

// A recalculation makes and deletes its groups together with their equations.
class CLogicalEquationGroup : public CEquationInputProvider, public CSlabObject {
public:
    // Builds an equation of a family's libraries from its identifier: a new object the
    // caller owns, or NULL for an identifier the family does not have.
    using TEquationDispatcher = CEquation* (*)(int equationId);
    using TRemapFunction = std::function<bool(int id, int& mapped, CEquation** created)>;
    using TCreateFunction = std::function<CEquation*(int id)>;

    CLogicalEquationGroup() = default;
    CLogicalEquationGroup(const CLogicalEquationGroup&) = delete;
    CLogicalEquationGroup& operator=(const CLogicalEquationGroup&) = delete;

    // The value in the store; 0.0 for an identifier it does not hold.
    double GetValue(int id) const override;
    ~CLogicalEquationGroup() override = default;
    // Copies the inputs into the store, then calculates the equations against it.
    virtual void Calculate(CVariableValueProvider* inputs) = 0;
    // Titles the display group and appends its equations; false for an id the group lacks.
    virtual bool FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group) = 0;
    virtual void FillDisplayCollection(CDisplayGroupedEquationCollection* collection) = 0;
    // Lets a later edition's group substitute another identifier, and an equation of its own
    // library, for one an earlier edition asks for. Answers whether a rule applied; this
    // base applies none and writes nothing.
    virtual bool RemapEquationId(int id, int& mapped, CEquation** created) { return false; }
    // Drops the equations and values of an earlier calculation, so that a group used again
    // calculates afresh (an equation calculates only once); this base holds only the values.
    virtual void ResetCalculation() { m_values.RemoveAll(); }

    // Holds the inputs and every published result after Calculate.
    CSimpleVariableValueCollection& GetValues() { return m_values; }

protected:
    // The creation of an edition base: the equation that RemapEquationId made, else the
    // dispatcher's equation for the identifier as remapped.
    CEquation* CreateEquationThrough(int id, TEquationDispatcher dispatcher);
    // One link of a remapping chain: remap runs with a working identifier that starts as id;
    // that becomes mapped, and when it differs from id and created is given, *created gets
    // create's equation for it, deleting the one an earlier link put there (the latest wins, so
    // *created must start as NULL). An equation that remap makes is deleted, never returned.
    // Answers what remap answered.
    static bool EvaluateConditionFunctions(int id, int& mapped, CEquation** created, const TRemapFunction& remap,
                                           const TCreateFunction& create);

private:
    CSimpleVariableValueCollection m_values;
};
