#pragma once
// An object that can be checked against its rules, together with its children.

#include "framework/core/ValidationResult.h"

class CValidatableObject {
public:
    virtual ~CValidatableObject() = default;

    // Checks this object, then each child; FALSE when the result holds any broken rule,
    // including rules that were in it before the call.
    virtual bool Validate(CValidationResult& result);
    // Adds a broken rule for each rule the object's values break; the base has none.
    virtual void CheckRules(CValidationResult& result, CValidatableObject* parent) {}

    void AddChild(CValidatableObject* child) { m_children.Add(child); }

private:
    CArray<CValidatableObject*, CValidatableObject*> m_children;
};
