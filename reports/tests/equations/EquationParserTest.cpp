#include "reports/equations/EquationParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CTerm = CEquationParser::CTerm;

// The tree written out by the test's own rules: [name], a group in its brackets, a binary
// operator as op(left,right) ('/' for the fraction), a function as name(operand).
std::string Tree(const CTerm* term)
{
    if (term == nullptr)
        return "null";
    switch (term->GetType()) {
    case CEquationParser::termVariable:
        return "[" + std::string(static_cast<const CEquationParser::CVariable*>(term)->m_text) + "]";
    case CEquationParser::termEncloser: {
        const auto* group = static_cast<const CEquationParser::CEncloser*>(term);
        return group->m_opening + Tree(group->m_inner.get()) + group->m_closing;
    }
    default: {
        const auto* operation = static_cast<const CEquationParser::COperation*>(term);
        if (const CEquationParser::TFunction* function = CEquationParser::FunctionOf(operation->m_operator)) {
            EXPECT_EQ(operation->m_right, nullptr);
            return std::string(function->name) + "(" + Tree(operation->m_left.get()) + ")";
        }
        const char op = operation->m_operator == CEquationParser::kFraction ? '/' : operation->m_operator;
        return op + ("(" + Tree(operation->m_left.get()) + "," + Tree(operation->m_right.get()) + ")");
    }
    }
}

std::string Parsed(const char* text)
{
    const CEquationParser parser(text);
    return Tree(parser.GetRoot());
}

} // namespace

TEST(EquationParser, Trees)
{
    struct TCase {
        const char* text;
        const char* tree;
    };
    const TCase cases[] = {
        // '=' first, then the first '*'; the square root gives way to the '*' after it
        {"V\xBB" "c=(2+{4\xF7\xA7" "b})*\xA5" "F'\xBB" "c*b\xBBo*d",
         "=([V\xBB" "c],*((+([2],{/([4],[\xA7" "b])})),*(sqrt([F'\xBB" "c]),*([b\xBBo],[d]))))"},
        {"a - b + c", "-([a ],+([ b ],[ c]))"},
        {"a * b + c / d", "+(*([a ],[ b ]),/([ c ],[ d]))"},
        {"a^b^c", "^(^([a],[b]),[c])"},  // a '^' is split at its last occurrence
        {"tan2 x", "tan2([ x])"},
        {"tangent", "[tangent]"},
        {"xsin", "[xsin]"},
        {"sin\xBBx", "sin([\xBBx])"},
        {"asin x + cos2 y", "+(asin([ x ]),cos2([ y]))"},
        {"sqrt(x)", "sqrt(([x]))"},
        {"2(x)", "*([2],([x]))"},
        {"(x", "null"},
        {"x)(y)", "*([x)],([y]))"},
        {"[a(b]", "[null]"},  // a group whose inner text holds an unclosed bracket
        {"a =", "=([a ],[])"},
        {"= b", "=([],[ b])"},
        {"", "[]"},
        {"3 sin x", "sin([ x])"},  // what stands before a chosen function is dropped
        {"3sin x", "[3sin x]"},     // a digit before a name joins it
        {"{a}", "{[a]}"},
        {"a + (b", "+([a ],[])"},  // the unclosed group and the rest are dropped
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Parsed(c.text), c.tree) << c.text;
}

TEST(EquationParser, TokensKeepBlanksInNames)
{
    CEquationParser::CTokenArray tokens;
    EXPECT_TRUE(CEquationParser::Tokenize("a + (b[c)d", tokens));
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0]->GetText(), "a ");
    EXPECT_EQ(tokens[1]->GetType(), CEquationParser::tokenOperator);
    EXPECT_EQ(tokens[2]->GetText(), " ");
    EXPECT_EQ(tokens[3]->GetText(), "(b[c)") << "other brackets inside a group are plain";
    EXPECT_EQ(tokens[4]->GetText(), "d");

    CEquationParser::CTokenArray cut;
    EXPECT_FALSE(CEquationParser::Tokenize("x*y(z", cut));
    ASSERT_EQ(cut.size(), 2u) << "the name before the open group is dropped with it";
    EXPECT_EQ(cut[0]->GetText(), "x");
    EXPECT_EQ(cut[1]->GetText(), "*");
}

TEST(EquationParser, NestingTooDeepGivesNoTree)
{
    const std::string deepBrackets = std::string(65, '(') + "x" + std::string(65, ')');
    EXPECT_EQ(CEquationParser(deepBrackets.c_str()).GetRoot(), nullptr);
    const std::string fineBrackets = std::string(64, '(') + "x" + std::string(64, ')');
    EXPECT_NE(CEquationParser(fineBrackets.c_str()).GetRoot(), nullptr);

    std::string longSum = "a";
    for (int i = 0; i < 65; ++i)
        longSum += "+a";
    EXPECT_EQ(CEquationParser(longSum.c_str()).GetRoot(), nullptr);
}

TEST(EquationParser, CLikeForms)
{
    struct TCase {
        const char* text;
        const char* prefix;
        const char* expected;
    };
    const TCase cases[] = {
        {"a / 2", "", "a / 2"},
        {"1 / 2", "", "1. / 2"},
        {"h\xBB" "2 / 3", "", "h\xBB" "2 / 3"},  // a subscript digit is not a number
        {"1 / 2", "v.", "1. / v.2"},            // ' 2' starts with a blank: a name
        {"f'c", "v.", "v.f_prime_c"},
        {"f'", "", "f_prime"},                   // one trailing '_' goes
        {"30\xB0", "", "30*(3.14159265358979323846/180)"},
        {"a^b", "", "pow( double( a ), b )"},
        {"{1\xF7" "2}", "", "( 1. / 2 )"},
        {"sqrt(x)", "", "sqrt( ( x ) )"},
        {"sin2 x", "v.", "pow( sin( v.x ), 2 )"},
        {"a = b*c", "", "a = b * c"},
    };
    for (const TCase& c : cases) {
        const CEquationParser parser(c.text);
        ASSERT_NE(parser.GetRoot(), nullptr) << c.text;
        EXPECT_EQ(parser.GetRoot()->ToCExpression(c.prefix), c.expected) << c.text;
    }
}

TEST(EquationParser, DisplayTexts)
{
    struct TCase {
        const char* text;
        const char* replacement;
        const char* expected;
    };
    const TCase cases[] = {
        {"a+b", "", "a+b"},
        {"a = b", "", "a  =  b"},        // '=' adds blanks to the names' own
        {"(a+b)*c", "", "[a+b]*c"},      // a round group around an operation shows square
        {"(x)", "", "(x)"},
        {"[a+b]", "", "[a+b]"},
        {"sqrt(x)", "", "\xA5(x)"},
        {"asin x", "", "arcsin  x"},
        {"sin2 x", "", "sin\xB2  x"},
        {"x+2", "y", "y+2"},             // names show the replacement, numbers themselves
    };
    for (const TCase& c : cases) {
        const CEquationParser parser(c.text);
        ASSERT_NE(parser.GetRoot(), nullptr) << c.text;
        EXPECT_EQ(parser.GetRoot()->ToDisplayText(c.replacement), c.expected) << c.text;
    }
}
