#pragma once
// CEquationParser: one line of an equation's formula text as a tree of terms: names and
// numbers, binary operators and prefix functions, bracket groups. Function names (sin, cos,
// tan, cot, their squares, asin, acos, atan, sqrt) become single code characters first; '¥'
// (0xA5) is the square root written directly, '÷' (0xF7) the fraction. '»', '§', the prime and
// blanks are ordinary characters of names.
//
// A term writes itself back as a C-like expression or as display text. The tree is built for
// the typeset equation, which reads its fields.

#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CEquationParser {
public:
    // Deeper nesting than this, of bracket groups or of operators, gives no tree.
    static constexpr int kMaxNesting = 64;

    enum ETokenType { tokenOperator = 0, tokenVariable = 1, tokenGroup = 2 };
    enum ETermType { termOperation = 0, termVariable = 1, termEncloser = 2 };

    static constexpr char kSquareRoot = '\xA5';
    static constexpr char kFraction = '\xF7';

    // A prefix function: its code in the parsed text and its written forms.
    struct TFunction {
        char code;
        const char* name;         // in the formula text
        const char* cForm;        // printf form of the C-like expression of its operand
        const char* displayName;  // shown before the operand
        const char* typesetName;  // set before the operand in a typeset equation
    };
    // The functions in the order their names are replaced.
    static const std::vector<TFunction>& Functions();
    // The function of a code; NULL for any other character.
    static const TFunction* FunctionOf(char code);

    class CToken {
    public:
        virtual ~CToken() = default;
        virtual int GetType() const = 0;
        virtual CString GetText() const = 0;
    };

    class COperatorToken : public CToken {
    public:
        explicit COperatorToken(char op) : m_operator(op) {}
        int GetType() const override { return tokenOperator; }
        CString GetText() const override { return CString(m_operator); }

        char m_operator;
    };

    class CVariableToken : public CToken {
    public:
        explicit CVariableToken(const CString& text) : m_text(text) {}
        int GetType() const override { return tokenVariable; }
        CString GetText() const override { return m_text; }

        CString m_text;
    };

    class CGroupToken : public CToken {
    public:
        CGroupToken(const CString& text, char opening, char closing) : m_text(text), m_opening(opening), m_closing(closing) {}
        int GetType() const override { return tokenGroup; }
        CString GetText() const override { return m_opening + m_text + m_closing; }

        CString m_text;
        char m_opening;
        char m_closing;
    };

    using CTokenArray = std::vector<std::unique_ptr<CToken>>;

    class CTerm {
    public:
        virtual ~CTerm() = default;
        virtual int GetType() const = 0;
        // Names (not numbers) get the prefix in front.
        virtual CString ToCExpression(const CString& prefix) const = 0;
        // Names (not numbers) show the replacement when it is not empty.
        virtual CString ToDisplayText(const CString& replacement) const = 0;
    };

    // A binary operator, or a prefix function whose operand is the left term.
    class COperation : public CTerm {
    public:
        COperation(char op, std::unique_ptr<CTerm> left, std::unique_ptr<CTerm> right)
            : m_operator(op), m_left(std::move(left)), m_right(std::move(right))
        {
        }
        int GetType() const override { return termOperation; }
        CString ToCExpression(const CString& prefix) const override;
        CString ToDisplayText(const CString& replacement) const override;
        bool IsPrefixFunction() const;

        char m_operator;
        std::unique_ptr<CTerm> m_left;
        std::unique_ptr<CTerm> m_right;
    };

    // A name or a number, blanks included; may be empty.
    class CVariable : public CTerm {
    public:
        explicit CVariable(const CString& text) : m_text(text) {}
        int GetType() const override { return termVariable; }
        CString ToCExpression(const CString& prefix) const override;
        CString ToDisplayText(const CString& replacement) const override;
        bool IsNumber() const;

        CString m_text;
    };

    class CEncloser : public CTerm {
    public:
        CEncloser(char opening, char closing, std::unique_ptr<CTerm> inner)
            : m_opening(opening), m_closing(closing), m_inner(std::move(inner))
        {
        }
        int GetType() const override { return termEncloser; }
        CString ToCExpression(const CString& prefix) const override;
        CString ToDisplayText(const CString& replacement) const override;

        char m_opening;
        char m_closing;
        std::unique_ptr<CTerm> m_inner;
    };

    explicit CEquationParser(const CString& text);
    virtual ~CEquationParser() = default;

    // NULL when the text gave no tokens or nests too deep.
    const CTerm* GetRoot() const { return m_root.get(); }

    // Appends the text's tokens; false when an opening bracket has no closing one (the tokens
    // before it are kept, the rest of the text is dropped).
    static bool Tokenize(const CString& text, CTokenArray& tokens);
    // A new tree of the text (an empty variable for an empty text), or NULL.
    std::unique_ptr<CTerm> ParseTerm(const CString& text);

private:
    std::unique_ptr<CTerm> ParseTerm(const CString& text, int bracketDepth, int operatorDepth);

    std::unique_ptr<CTerm> m_root;
    bool m_tooDeep = false;
};
