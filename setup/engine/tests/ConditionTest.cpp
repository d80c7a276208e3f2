#include "setup/engine/Condition.h"
#include "setup/engine/VariableManager.h"

#include <gtest/gtest.h>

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

}
