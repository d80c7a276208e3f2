#pragma once
// The outcome of validating input objects: the rules they break, each with its message.

#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

#include <memory>

class CBrokenRule {
public:
    explicit CBrokenRule(const CString& message) : m_message(message) {}
    const CString& GetMessage() const { return m_message; }

private:
    CString m_message;
};

// Owns its rules.
class CBrokenRuleCollection {
public:
    void Add(std::unique_ptr<CBrokenRule> rule) { m_rules.Add(std::move(rule)); }
    void RemoveAll() { m_rules.DeleteAll(); }
    int GetCount() const { return static_cast<int>(m_rules.GetSize()); }
    const CBrokenRule* GetAt(int index) const { return m_rules[index]; }

private:
    COwningPtrArray<CBrokenRule> m_rules;
};

class CValidationResult {
public:
    void AddBrokenRule(const CString& message) { m_brokenRules.Add(std::make_unique<CBrokenRule>(message)); }
    BOOL IsValid() const { return m_brokenRules.GetCount() == 0; }
    const CBrokenRuleCollection& GetBrokenRules() const { return m_brokenRules; }

    // "* message" per rule, one per line, without a line break after the last.
    CString GetIssueList() const;
    CString GetErrorMessage() const;

private:
    CBrokenRuleCollection m_brokenRules;
};
