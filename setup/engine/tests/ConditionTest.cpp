#include "setup/engine/Condition.h"
#include "setup/engine/VariableManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ConditionTest : public testing::Test {
protected:
    void SetUp() override
    {
        Variables().reset();
        SetVariable("A", "X", "test");
        SetVariable("M", "FALSE", "test");
        SetVariable("N", "true", "test");
        SetVariable("INJECT", "\" OR \"1\"=\"1", "test");
        SetVariable("TEN", "10", "test");
    }
    void TearDown() override { Variables().reset(); }
};

TEST_F(ConditionTest, TableOfConditions)
{
    const CompilerVariableList compiler = {"WANT", "X"};
    struct Row {
        const char* condition;
        const char* answer;
    };
    const Row rows[] = {
        {"$A$ = \"x\"", "TRUE"},
        {"$A$ <> \"x\"", "FALSE"},
        {"\"10\" < \"9\"", "FALSE"},
        {"\"a10\" < \"a9\"", "TRUE"},
        {"$TEN$ >= 9", "TRUE"},
        {"-5 < 3", "TRUE"},
        {"NOT $M$ AND ($N$ OR FALSE)", "TRUE"},
        {"not $N$ or $M$", "FALSE"},
        {"$INJECT$ = \"1\"", "FALSE"},
        {"$INJECT$ = \"\"\" OR \"\"1\"\"=\"\"1\"", "TRUE"},
        {"$MISSING$ = \"\"", "TRUE"},
        {"$N$", "TRUE"},
        {"\"-1\"", "TRUE"},
        {"\"$A$\" = \"X\"", "TRUE"},
        {"$A$ = \"#WANT#\"", "TRUE"},
        {"TRUE AND (FALSE OR (TRUE))", "TRUE"},
        {"$A$ =", "ERROR"},
        {"(\"x\"", "ERROR"},
        {"foo", "ERROR"},
        {"", "ERROR"},
        {"\"unterminated", "ERROR"},
        {"$A$ = \"x\" \"y\"", "ERROR"},
        {"$A$ == \"x\"", "ERROR"},
        {"NOT", "ERROR"},
        {"1x = 1", "ERROR"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(EvaluateCondition(row.condition, compiler), row.answer) << row.condition;
}

TEST_F(ConditionTest, NestingIsBoundedAndDeepInputIsAnErrorNotACrash)
{
    const auto repeat = [](const std::string& text, int times) {
        std::string result;
        for (int i = 0; i < times; ++i)
            result += text;
        return result;
    };
    const CompilerVariableList compiler = {"DEEP", repeat("(", 300) + "TRUE" + repeat(")", 300)};
    struct Row {
        std::string name;
        std::string condition;
        const char* answer;
    };
    const Row rows[] = {
        {"256 parentheses", repeat("(", 256) + "$N$" + repeat(")", 256), "TRUE"},
        {"257 parentheses", repeat("(", 257) + "$N$" + repeat(")", 257), "ERROR"},
        {"256 NOT", repeat("NOT ", 256) + "$N$", "TRUE"},
        {"257 NOT", repeat("NOT ", 257) + "$N$", "ERROR"},
        {"both, 256 levels", repeat("NOT (", 128) + "$M$" + repeat(")", 128), "FALSE"},
        {"20,000 parentheses", repeat("(", 20000) + "TRUE" + repeat(")", 20000), "ERROR"},
        {"40,000 NOT", repeat("NOT ", 40000) + "TRUE", "ERROR"},
        {"20,000 (TRUE) AND", repeat("(TRUE) AND ", 20000) + "(TRUE)", "TRUE"},
        {"20,000 (TRUE) AND, open end", repeat("(TRUE) AND", 20000), "ERROR"},
        {"deep through a compiler variable", "#DEEP#", "ERROR"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(EvaluateCondition(row.condition, compiler), row.answer) << row.name;
    EXPECT_EQ(EvaluateCondition("#A#", {"A", "#A##A#"}), "ERROR");
}

}
