/*
 * Turns one line of formula text into a tree of terms and writes the tree back as a C-like
 * expression or as display text. Function names are first swapped for one-character codes, so that
 * Tokenize can cut the text character by character into operators, names and bracket groups.
 * ParseTerm picks one operator to split at, joins the tokens on either side into text again and
 * parses each side the same way. The terms own their operands and convert themselves recursively.
 */
#include "reports/equations/EquationParser.h"

#include "framework/util/StringEx.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsBinaryOperator(char ch)
{
    return ch == '+' || ch == '-' || ch == '*' || ch == '/' || ch == CEquationParser::kFraction || ch == '=' || ch == '^';
}

// The square root is in the function table too, but Replaces ranks it with '^' rather than with
// the named functions.
bool IsTrigonometric(char ch)
{
    return ch != CEquationParser::kSquareRoot && CEquationParser::FunctionOf(ch) != nullptr;
}

bool IsPrefixFunction(char ch)
{
    return CEquationParser::FunctionOf(ch) != nullptr;
}

bool IsOperator(char ch)
{
    return IsBinaryOperator(ch) || IsPrefixFunction(ch);
}

char ClosingOf(char opening)
{
    switch (opening) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return '\0';
    }
}

// Whether a later operator takes over as the one the text is split at.
bool Replaces(char candidate, char later)
{
    // '=' is preferred, then '+' and '-', then products and divisions. Among equals of these the
    // first one stays, so a-b-c splits into a and b-c; the written forms add no brackets, so the
    // text still reads in its old order. In a run of '^' the last one wins: a^b^c becomes (a^b)^c.
    switch (candidate) {
    case '=': return false;
    case '+':
    case '-': return later == '=';
    case '*':
    case '/':
    case CEquationParser::kFraction: return later == '=' || later == '+' || later == '-';
    case '^':
    case CEquationParser::kSquareRoot: return !IsPrefixFunction(later);
    default: return !IsTrigonometric(later);
    }
}

// Group tokens put their brackets back, so the result can be tokenized again. An empty range gives
// an empty text, as for the left side of -a.
CString JoinTokens(const CEquationParser::CTokenArray& tokens, std::size_t first, std::size_t end)
{
    CString text;
    for (std::size_t i = first; i < end && i < tokens.size(); ++i)
        text += tokens[i]->GetText();
    return text;
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// A '.' after the digit two places before each '/' (from the third character on), unless a
// subscript mark stands before that digit: so the C form divides in floating point.
void MarkDivisionsAsReal(CString& text)
{
    // The operation writes one blank before '/', so two places before it is the last character of
    // the left operand: 1 / 2 becomes 1. / 2. A division marked earlier is passed over, since its
    // '.' now stands there.
    for (int at = 2; at < text.GetLength(); ++at) {
        if (text[at] != '/' || !IsDigit(text[at - 2]))
            continue;
        if (at >= 3 && text[at - 3] == '\xBB')
            continue;
        text.Insert(at - 1, '.');
        ++at;
    }
}

} // namespace

const std::vector<CEquationParser::TFunction>& CEquationParser::Functions()
{
    // Built on the first call and not changed afterwards, so the pointers FunctionOf hands out
    // stay valid. Each C form holds exactly one %s, for the operand.
    static const std::vector<TFunction> functions = {
        {'\xC9', "sin", "sin( %s )", "sin ", "sin"},
        {'\xC8', "sin2", "pow( sin( %s ), 2 )", "sin\xB2 ", "sin\xB2"},
        {'\xCA', "asin", "asin( %s )", "arcsin ", "asin"},
        {'\xD3', "cos", "cos( %s )", "cos ", "cos"},
        {'\xD2', "cos2", "pow( cos( %s ), 2 )", "cos\xB2 ", "cos\xB2"},
        {'\xD4', "acos", "acos( %s )", "arccos ", "acos"},
        {'\xC1', "tan", "tan( %s )", "tan ", "tan"},
        {'\xC0', "tan2", "pow( tan( %s ), 2 )", "tan\xB2 ", "tan\xB2"},
        {'\xDA', "cot", "cot( %s )", "cot ", "cot"},
        {'\xD9', "cot2", "pow( cot( %s ), 2 )", "cot\xB2 ", "cot\xB2"},
        {'\xC2', "atan", "atan( %s )", "arctan ", "atan"},
        {kSquareRoot, "sqrt", "sqrt( %s )", "\xA5", "\xA5"},
    };
    return functions;
}

const CEquationParser::TFunction* CEquationParser::FunctionOf(char code)
{
    const std::vector<TFunction>& functions = Functions();
    const auto found = std::find_if(functions.begin(), functions.end(), [code](const TFunction& f) { return f.code == code; });
    return found != functions.end() ? &*found : nullptr;
}

CEquationParser::CEquationParser(const CString& text)
{
    CStringEx substituted(text);
    for (const TFunction& function : Functions())
        substituted.ReplaceWholeWord(function.name, CString(function.code));
    m_root = ParseTerm(substituted);
}

bool CEquationParser::Tokenize(const CString& text, CTokenArray& tokens)
{
    const int length = text.GetLength();
    CString name;
    // The name ended by the token just appended goes before it.
    const auto flushBeforeLast = [&]() {
        if (!name.IsEmpty())
            tokens.insert(tokens.end() - 1, std::make_unique<CVariableToken>(name));
        name.Empty();
    };
    for (int at = 0; at < length; ++at) {
        const char ch = text[at];
        if (IsOperator(ch)) {
            tokens.push_back(std::make_unique<COperatorToken>(ch));
            flushBeforeLast();
            continue;
        }
        const char closing = ClosingOf(ch);
        if (closing != '\0') {
            // Only brackets of the same kind are counted; other kinds stay in the group's text
            // until that text is parsed. In ((a)b) the depth goes 1, 2, 1, 0, so the last bracket
            // closes the group.
            int depth = 1;
            int end = at + 1;
            for (; end < length; ++end) {
                if (text[end] == ch)
                    ++depth;
                else if (text[end] == closing && --depth == 0)
                    break;
            }
            if (end >= length)
                return false;
            tokens.push_back(std::make_unique<CGroupToken>(text.Mid(at + 1, end - at - 1), ch, closing));
            flushBeforeLast();
            // The loop's own increment then steps past the closing bracket.
            at = end;
            continue;
        }
        name += ch;
        if (at == length - 1) {
            tokens.push_back(std::make_unique<CVariableToken>(name));
            name.Empty();
        }
    }
    return true;
}

std::unique_ptr<CEquationParser::CTerm> CEquationParser::ParseTerm(const CString& text)
{
    m_tooDeep = false;
    std::unique_ptr<CTerm> term = ParseTerm(text, 0, 0);
    // One branch that nests too deep discards the whole tree; its null alone would look like a
    // missing operand.
    return m_tooDeep ? nullptr : std::move(term);
}

std::unique_ptr<CEquationParser::CTerm> CEquationParser::ParseTerm(const CString& text, int bracketDepth, int operatorDepth)
{
    // Each operator split goes one deeper, so a plain sum is limited too: 64 plus signs still
    // parse, with the last name at depth 64, and 65 give no tree.
    if (bracketDepth > kMaxNesting || operatorDepth > kMaxNesting) {
        m_tooDeep = true;
        return nullptr;
    }
    // An operator without a left operand, as in -a, gets an empty name there instead of null; the
    // typeset equation refuses a binary operator with a null operand.
    if (text.IsEmpty())
        return std::make_unique<CVariable>(text);
    CTokenArray tokens;
    Tokenize(text, tokens);
    if (tokens.empty())
        return nullptr;

    // The token count stands for "no operator found".
    std::size_t split = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i]->GetType() != tokenOperator)
            continue;
        const char op = static_cast<const COperatorToken&>(*tokens[i]).m_operator;
        if (split == tokens.size() || Replaces(static_cast<const COperatorToken&>(*tokens[split]).m_operator, op))
            split = i;
    }
    const int deeper = operatorDepth + 1;
    if (split < tokens.size()) {
        const char op = static_cast<const COperatorToken&>(*tokens[split]).m_operator;
        // A prefix function's operand is what follows it; tokens before it are dropped.
        if (IsPrefixFunction(op))
            return std::make_unique<COperation>(op, ParseTerm(JoinTokens(tokens, split + 1, tokens.size()), bracketDepth, deeper), nullptr);
        return std::make_unique<COperation>(op, ParseTerm(JoinTokens(tokens, 0, split), bracketDepth, deeper),
                                            ParseTerm(JoinTokens(tokens, split + 1, tokens.size()), bracketDepth, deeper));
    }
    // Neighbours without an operator between them multiply: 2(a)(b) becomes 2 times the product of
    // (a) and (b).
    if (tokens.size() > 1)
        return std::make_unique<COperation>('*', ParseTerm(tokens[0]->GetText(), bracketDepth, deeper),
                                            ParseTerm(JoinTokens(tokens, 1, tokens.size()), bracketDepth, deeper));
    if (tokens[0]->GetType() == tokenGroup) {
        const auto& group = static_cast<const CGroupToken&>(*tokens[0]);
        return std::make_unique<CEncloser>(group.m_opening, group.m_closing, ParseTerm(group.m_text, bracketDepth + 1, operatorDepth));
    }
    return std::make_unique<CVariable>(tokens[0]->GetText());
}

bool CEquationParser::COperation::IsPrefixFunction() const
{
    return ::IsPrefixFunction(m_operator);
}

CString CEquationParser::COperation::ToCExpression(const CString& prefix) const
{
    const CString left = m_left != nullptr ? m_left->ToCExpression(prefix) : CString();
    const CString right = m_right != nullptr ? m_right->ToCExpression(prefix) : CString();
    CString text;
    if (const TFunction* function = FunctionOf(m_operator))
        text.Format(function->cForm, left.GetString());
    else if (m_operator == '^')
        text.Format("pow( double( %s ), %s )", left.GetString(), right.GetString());
    else
        text.Format("%s %c %s", left.GetString(), m_operator == kFraction ? '/' : m_operator, right.GetString());
    if (m_operator == '/' || m_operator == kFraction)
        MarkDivisionsAsReal(text);
    return text;
}

CString CEquationParser::COperation::ToDisplayText(const CString& replacement) const
{
    const CString left = m_left != nullptr ? m_left->ToDisplayText(replacement) : CString();
    const CString right = m_right != nullptr ? m_right->ToDisplayText(replacement) : CString();
    if (const TFunction* function = FunctionOf(m_operator))
        return function->displayName + left;
    CString text;
    text.Format(m_operator == '=' ? "%s %c %s" : "%s%c%s", left.GetString(), m_operator, right.GetString());
    return text;
}

bool CEquationParser::CVariable::IsNumber() const
{
    return !m_text.IsEmpty() && (IsDigit(m_text[0]) || m_text[0] == '.');
}

CString CEquationParser::CVariable::ToCExpression(const CString& prefix) const
{
    CString text = IsNumber() ? m_text : prefix + m_text;
    // Blanks go before the test for a last '_', because a name can carry one from the text, as in
    // f' + 1. There f' becomes f_prime_ and then f_prime, while f'c becomes f_prime_c.
    text.Remove(' ');
    text.Replace("'", "_prime_");
    if (!text.IsEmpty() && text[text.GetLength() - 1] == '_')
        text.Delete(text.GetLength() - 1);
    // The mark becomes a factor that gives radians: 30 followed by it turns into 30*(pi/180), with
    // pi written out.
    text.Replace("\xB0", "*(3.14159265358979323846/180)");
    return text;
}

CString CEquationParser::CVariable::ToDisplayText(const CString& replacement) const
{
    return IsNumber() || replacement.IsEmpty() ? m_text : replacement;
}

CString CEquationParser::CEncloser::ToCExpression(const CString& prefix) const
{
    // Square brackets and braces come out round as well, since C groups expressions only with
    // round ones.
    return "( " + (m_inner != nullptr ? m_inner->ToCExpression(prefix) : CString()) + " )";
}

CString CEquationParser::CEncloser::ToDisplayText(const CString& replacement) const
{
    const CString inner = m_inner != nullptr ? m_inner->ToDisplayText(replacement) : CString();
    // Round brackets stay round only around a single name or number: (a) is kept, (a+b) becomes
    // [a+b]. Square brackets and braces are shown as written.
    const bool aroundName = m_inner != nullptr && m_inner->GetType() == termVariable;
    if (aroundName || m_opening != '(')
        return m_opening + inner + m_closing;
    return "[" + inner + "]";
}
