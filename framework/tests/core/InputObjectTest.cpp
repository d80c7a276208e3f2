#include "framework/core/Hints.h"
#include "framework/core/InputObject.h"
#include "framework/core/Observer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CTestInput : public CInputObject {
public:
    void SaveDefaultsTo(HKEY root, const CString& key) override { m_saves.push_back(key.str()); }
    void LoadDefaultsFrom(HKEY root, const CString& key) override { m_loads.push_back(key.str()); }
    void OnPropertyChanged(int index) override { m_reactions.push_back(index); }
    void CheckRules(CValidationResult& result, CValidatableObject* parent) override
    {
        for (const char* rule : m_rules)
            result.AddBrokenRule(rule);
    }

    std::vector<std::string> m_saves, m_loads;
    std::vector<int> m_reactions;
    std::vector<const char*> m_rules;
};

struct CHeard {
    int hint;
    DWORD_PTR first;
    DWORD_PTR second;
    bool operator==(const CHeard&) const = default;
};

class CListener : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR second) override
    {
        m_heard.push_back({hint, first, second});
    }
    std::vector<CHeard> m_heard;
};

} // namespace

TEST(InputObject, PropertyChangeReactsThenNotifiesOrMarksPending)
{
    CTestInput input;
    CListener listener;
    input.Attach(&listener);

    input.HandlePropertyChange(4);
    EXPECT_EQ(input.m_reactions, std::vector<int>{4});
    EXPECT_EQ(listener.m_heard, (std::vector<CHeard>{{HINT_INPUT_MODIFIED, 4, 0}}));

    input.EnableNotification(FALSE);
    input.HandlePropertyChange(7);
    EXPECT_EQ(input.m_reactions, (std::vector<int>{4, 7}));
    EXPECT_EQ(listener.m_heard.size(), 1u);
    EXPECT_TRUE(input.IsChangePending());
}

TEST(InputObject, DefaultsNeedARootAndAKey)
{
    CTestInput input;
    input.SaveDefaults();
    input.SetDefaultsLocation(HKEY_CURRENT_USER, "");
    input.SaveDefaults();
    input.LoadDefaults();
    EXPECT_TRUE(input.m_saves.empty());
    EXPECT_TRUE(input.m_loads.empty());
    input.SetDefaultsLocation(HKEY_CURRENT_USER, "Software\\Test");
    input.SaveDefaults();
    input.LoadDefaults();
    EXPECT_EQ(input.m_saves, std::vector<std::string>{"Software\\Test"});
    EXPECT_EQ(input.m_loads, std::vector<std::string>{"Software\\Test"});
}

TEST(Validation, ChildrenAndEarlierRulesCount)
{
    CTestInput parent, child;
    parent.AddChild(&child);
    CValidationResult clean;
    EXPECT_TRUE(parent.Validate(clean));

    child.m_rules = {"child rule"};
    CValidationResult withChild;
    EXPECT_FALSE(parent.Validate(withChild));

    child.m_rules.clear();
    CValidationResult earlier;
    earlier.AddBrokenRule("already there");
    EXPECT_FALSE(parent.Validate(earlier));
}

TEST(Validation, ErrorMessageText)
{
    CValidationResult result;
    result.AddBrokenRule("a");
    result.AddBrokenRule("b");
    EXPECT_EQ(result.GetIssueList(), "* a\r\n* b");
    EXPECT_EQ(result.GetErrorMessage(),
              "There is a problem with the information entered.  Please correct the following issue(s):\n\n* a\r\n* b");
    EXPECT_EQ(CValidationResult().GetIssueList(), "");
}
