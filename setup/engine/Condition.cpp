/*
 * Evaluates the text conditions of a script in stages: compiler variables are expanded in the
 * text, the text is cut into tokens, a parser builds a tree, and the tree is evaluated. An error
 * in an early stage ends the work before any part is evaluated, and the caller gets the error text
 * instead of a truth value. Compiler variables can therefore bring in operators or parentheses,
 * while the values of other variables are read during evaluation and are never taken as syntax.
 * ConditionParses stops at the tree.
 */
#include "setup/engine/Condition.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

namespace {

enum class TokenKind { Open, Close, Relation, Variable, Quoted, Integer, True, False, And, Or, Not };

struct Token {
    TokenKind kind;
    // A variable's name without its "$" signs, a quoted text with its quotes resolved, or the
    // characters as written; empty for parentheses.
    std::string text;
};

bool isWordCharacter(char c)
{
    // Bytes from 0x80 up belong to UTF-8 characters and count as part of a word. The cast is
    // needed because isalnum is undefined for negative values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

std::optional<std::vector<Token>> tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(' || c == ')') {
            tokens.push_back({c == '(' ? TokenKind::Open : TokenKind::Close, {}});
            ++i;
        } else if (c == '=' || c == '<' || c == '>') {
            std::string relation(1, c);
            // Joins <=, >= and <>. The = never starts a pair, so =< becomes two relations, which
            // the parser rejects.
            if (c != '=' && i + 1 < text.size() && (text[i + 1] == '=' || (c == '<' && text[i + 1] == '>')))
                relation += text[++i];
            tokens.push_back({TokenKind::Relation, relation});
            ++i;
        } else if (c == '$') {
            const std::size_t close = text.find('$', i + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            tokens.push_back({TokenKind::Variable, std::string(text.substr(i + 1, close - i - 1))});
            i = close + 1;
        } else if (c == '"') {
            std::string quoted;
            // A doubled quote stands for one quote: "a""b" gives a"b. Reaching the end of the text
            // before a closing quote is an error.
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        quoted += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += text[i];
            }
            tokens.push_back({TokenKind::Quoted, quoted});
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = i + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            const std::string number(text.substr(i, end - i));
            // A word character right after the digits is an error, so 12a is not split into 12 and
            // a word.
            if (!IsDecimalInt64(number) || (end < text.size() && isWordCharacter(text[end])))
                return std::nullopt;
            tokens.push_back({TokenKind::Integer, number});
            i = end;
        } else if (isWordCharacter(c)) {
            std::size_t end = i;
            while (end < text.size() && isWordCharacter(text[end]))
                ++end;
            const std::string word(text.substr(i, end - i));
            static const std::pair<const char*, TokenKind> words[] = {
                {"TRUE", TokenKind::True}, {"FALSE", TokenKind::False}, {"AND", TokenKind::And}, {"OR", TokenKind::Or}, {"NOT", TokenKind::Not}};
            // The words match in either case. Any other bare word makes the whole condition an
            // error, so plain text must be quoted.
            const std::string upper = UpperCase(word);
            const auto known = std::find_if(std::begin(words), std::end(words), [&](const auto& entry) { return upper == entry.first; });
            if (known == std::end(words))
                return std::nullopt;
            tokens.push_back({known->second, word});
            i = end;
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// Or, And and Not use the children, Not exactly one. Lone holds one operand, Compare two and the
// relation.
struct Node {
    enum class Kind { Or, And, Not, Compare, Lone } kind;
    std::vector<std::unique_ptr<Node>> children;
    std::string relation;
    std::vector<Token> operands;
};

// Deeper nesting of "(" and NOT makes the condition an error, so that nothing recurses
// without bound.
constexpr int ConditionNestingLimit = 256;

// Recursive descent over the tokens: OR binds loosest, then AND, then NOT, then a comparison. So 1
// = 1 OR 1 = 2 AND 1 = 3 groups the last two comparisons, and NOT before a comparison negates all
// of it. A null node means a syntax error and is passed up to parseAll.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) { }

    std::unique_ptr<Node> parseAll()
    {
        std::unique_ptr<Node> root = parseOr();
        // Tokens left over are an error, as in TRUE FALSE, where the second word follows a
        // complete condition.
        return root && at_ == tokens_.size() ? std::move(root) : nullptr;
    }

private:
    bool next(TokenKind kind) const { return at_ < tokens_.size() && tokens_[at_].kind == kind; }

    std::unique_ptr<Node> parseList(Node::Kind kind, TokenKind separator, std::unique_ptr<Node> (Parser::*item)())
    {
        auto node = std::make_unique<Node>(Node{kind, {}, {}, {}});
        // Reads one item, then another after each separator. The ++at_ in the loop condition steps
        // over the separator, so a trailing AND leads to an item that is not there and fails.
        do {
            std::unique_ptr<Node> child = (this->*item)();
            if (!child)
                return nullptr;
            node->children.push_back(std::move(child));
        } while (next(separator) && ++at_);
        return node;
    }

    std::unique_ptr<Node> parseOr() { return parseList(Node::Kind::Or, TokenKind::Or, &Parser::parseAnd); }
    std::unique_ptr<Node> parseAnd() { return parseList(Node::Kind::And, TokenKind::And, &Parser::parseUnary); }

    std::unique_ptr<Node> parseUnary()
    {
        if (!next(TokenKind::Not))
            return parsePrimary();
        ++at_;
        // Tested before going deeper, and the count is shared with the parentheses: 256 open
        // levels are accepted, the next one is an error.
        if (depth_ == ConditionNestingLimit)
            return nullptr;
        ++depth_;
        std::unique_ptr<Node> child = parseUnary();
        --depth_;
        if (!child)
            return nullptr;
        auto node = std::make_unique<Node>(Node{Node::Kind::Not, {}, {}, {}});
        node->children.push_back(std::move(child));
        return node;
    }

    std::unique_ptr<Node> parsePrimary()
    {
        if (next(TokenKind::Open)) {
            ++at_;
            if (depth_ == ConditionNestingLimit)
                return nullptr;
            ++depth_;
            std::unique_ptr<Node> inner = parseOr();
            // Leaving the level lowers the count again, so groups side by side, as in (TRUE) AND
            // (TRUE), do not add up.
            --depth_;
            if (!inner || !next(TokenKind::Close))
                return nullptr;
            ++at_;
            // Returns without looking for a relation, so a parenthesised side such as ($A$) = 1
            // leaves tokens over and is rejected.
            return inner;
        }
        const std::optional<Token> left = operand();
        if (!left)
            return nullptr;
        if (!next(TokenKind::Relation))
            return std::make_unique<Node>(Node{Node::Kind::Lone, {}, {}, {*left}});
        const std::string relation = tokens_[at_++].text;
        const std::optional<Token> right = operand();
        if (!right)
            return nullptr;
        // Takes one relation only: in 1 < 2 < 3 the second < is left over and the condition fails.
        return std::make_unique<Node>(Node{Node::Kind::Compare, {}, relation, {*left, *right}});
    }

    std::optional<Token> operand()
    {
        if (at_ >= tokens_.size())
            return std::nullopt;
        const TokenKind kind = tokens_[at_].kind;
        if (kind != TokenKind::Variable && kind != TokenKind::Quoted && kind != TokenKind::Integer && kind != TokenKind::True
            && kind != TokenKind::False)
            return std::nullopt;
        return tokens_[at_++];
    }

    std::vector<Token> tokens_;
    // The next unread token; it moves only past tokens that were accepted.
    std::size_t at_ = 0;
    int depth_ = 0;
};

// Gives an operand's text at evaluation time, so the same tree would see a variable's current
// value.
std::string valueOf(const Token& token)
{
    switch (token.kind) {
    case TokenKind::Variable:
        return GetVariable(token.text);
    case TokenKind::Quoted:
        // Quoted texts kept their "$" signs in the tokenizer and are expanded here.
        return ExpandVariables(token.text);
    case TokenKind::True:
        return "TRUE";
    case TokenKind::False:
        return "FALSE";
    default:
        return token.text;
    }
}

bool compare(const std::string& relation, const std::string& left, const std::string& right)
{
    int order = 0;
    // Numbers are compared as numbers only when both sides are decimal, quoted or not: 10 is above
    // 9. If one side is not, both are compared as text.
    if (IsDecimalInt64(left) && IsDecimalInt64(right)) {
        const std::int64_t a = ReadDecimalInt64(left);
        const std::int64_t b = ReadDecimalInt64(right);
        order = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        order = CompareText(left, right);
    }
    if (relation == "=")
        return order == 0;
    if (relation == "<>")
        return order != 0;
    if (relation == "<")
        return order < 0;
    if (relation == "<=")
        return order <= 0;
    if (relation == ">")
        return order > 0;
    // Only >= is left, as the tokenizer makes no other relation.
    return order >= 0;
}

// Walks the tree and stops early: OR at the first true child, AND at the first false one, so
// variables in later children are not read.
bool evaluate(const Node& node)
{
    switch (node.kind) {
    case Node::Kind::Or:
        for (const auto& child : node.children) {
            if (evaluate(*child))
                return true;
        }
        return false;
    case Node::Kind::And:
        for (const auto& child : node.children) {
            if (!evaluate(*child))
                return false;
        }
        return true;
    case Node::Kind::Not:
        return !evaluate(*node.children.front());
    case Node::Kind::Compare:
        return compare(node.relation, valueOf(node.operands[0]), valueOf(node.operands[1]));
    case Node::Kind::Lone:
        // An operand without a relation is judged by its text, so a variable can stand alone as a
        // condition.
        return TextIsTrue(valueOf(node.operands[0]));
    }
    return false;
}

std::unique_ptr<Node> parse(std::string_view condition, const CompilerVariableList& compilerVariables)
{
    std::string expanded;
    try {
        expanded = ExpandCompilerVariables(condition, compilerVariables);
    } catch (const SetupError&) {
        // A failed expansion counts as a syntax error, so callers have one kind of failure to
        // handle.
        return nullptr;
    }
    std::optional<std::vector<Token>> tokens = tokenize(expanded);
    // An empty or blank condition is an error, not FALSE.
    if (!tokens || tokens->empty())
        return nullptr;
    return Parser(std::move(*tokens)).parseAll();
}

}

std::string EvaluateCondition(std::string_view condition, const CompilerVariableList& compilerVariables)
{
    const std::unique_ptr<Node> root = parse(condition, compilerVariables);
    if (!root)
        return std::string(ConditionError);
    return BoolToText(evaluate(*root));
}

bool ConditionParses(std::string_view condition, const CompilerVariableList& compilerVariables)
{
    return parse(condition, compilerVariables) != nullptr;
}
