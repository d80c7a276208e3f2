/*
 * Turns the text form of a form into a FormObject tree by recursive descent over one string and
 * one cursor, `position_`. `ReadFormText` drops the byte-order mark, settles the encoding and
 * hands the text to the parser. `readObject` then reads an object's header, properties and
 * children, calling itself for a child and `readValue` for a value, which can nest in the same
 * way. Blanks are skipped before a token, so line breaks carry little meaning outside strings. A
 * syntax error leaves through `fail` as a FormStreamError, so the caller gets a whole tree or
 * none.
 */
#include "setup/wizard/FormTextReader.h"

#include "setup/base/CodePage.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/FormStreamReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The dot counts, so a property path such as `Font.Name` is read as one name. The cast matters
// because std::isalnum is undefined for negative values, which a byte above 0x7F gives where char
// is signed.
bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

class FormTextParser {
public:
    explicit FormTextParser(std::string text) : text_(std::move(text)) { }

    // Depth starts at 1 here and grows with the nesting. Blanks may follow the closing `end`;
    // other text there is an error rather than being dropped.
    FormObject readRoot()
    {
        FormObject root = readObject(1);
        skipBlanks();
        if (position_ != text_.size())
            fail("text after the form's end");
        return root;
    }

private:
    // Counts the line when an error occurs, from the newlines before `position_`, so normal
    // reading keeps no line counter. The first line is 1.
    [[noreturn]] void fail(const std::string& what) const
    {
        std::size_t line = 1;
        for (std::size_t i = 0; i < position_ && i < text_.size(); ++i)
            line += text_[i] == '\n';
        throw FormStreamError("Invalid form text, line " + std::to_string(line) + ": " + what);
    }

    void skipBlanks()
    {
        while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_])))
            ++position_;
    }

    // Gives '\0' at the end of the text without moving past it. A loop such as `while (peek() !=
    // ']')` therefore needs a step inside it that fails at the end.
    char peek()
    {
        skipBlanks();
        return position_ < text_.size() ? text_[position_] : '\0';
    }

    void expect(char c)
    {
        if (peek() != c)
            fail(std::string("'") + c + "' expected");
        ++position_;
    }

    std::string name()
    {
        skipBlanks();
        const std::size_t start = position_;
        while (position_ < text_.size() && IsNameCharacter(text_[position_]))
            ++position_;
        if (start == position_)
            fail("a name expected");
        return text_.substr(start, position_ - start);
    }

    // The next word without taking it.
    std::string peekName()
    {
        // The cursor is put back as it was, blanks included. An empty word means the end of the
        // text or a character no name can hold; it equals no keyword, so the callers go on to
        // name(), which raises the error.
        const std::size_t start = position_;
        skipBlanks();
        std::size_t end = position_;
        while (end < text_.size() && IsNameCharacter(text_[end]))
            ++end;
        std::string word = text_.substr(position_, end - position_);
        position_ = start;
        return word;
    }

    std::int64_t integer()
    {
        // Going through readValue accepts the integer spellings a property may use, such as `$10`
        // for 16; a value of another kind is then refused.
        const FormValue value = readValue(1);
        if (value.kind != FormValueKind::Integer)
            fail("an integer expected");
        return value.integer;
    }

    // Reads from the opening word through the matching `end`. Properties must come before
    // children: after the first child the loop takes another opening word or `end`, and a property
    // there fails as a missing "object".
    FormObject readObject(int depth)
    {
        if (depth > FormStreamMaxDepth)
            fail("components nest too deep");
        FormObject object;
        const std::string opening = UpperCase(name());
        if (opening == "INHERITED")
            object.flags |= FormFlagInherited;
        else if (opening == "INLINE")
            object.flags |= FormFlagInline;
        else if (opening != "OBJECT")
            fail("\"object\" expected");
        // The first name is held as the class until a colon shows that it was the object's name:
        // `object Button1: TButton` gives name Button1 and class TButton, while `object TButton`
        // gives a class alone.
        object.className = name();
        if (peek() == ':') {
            ++position_;
            object.name = std::move(object.className);
            object.className = name();
        }
        if (peek() == '[') {
            ++position_;
            // The flag records that a position was written, so `[0]` differs from no position.
            object.flags |= FormFlagChildPos;
            object.childPos = integer();
            expect(']');
        }
        readProperties(object.properties, depth, [&] {
            const std::string word = UpperCase(peekName());
            return word == "END" || word == "OBJECT" || word == "INHERITED" || word == "INLINE";
        });
        while (UpperCase(peekName()) != "END")
            object.children.push_back(readObject(depth + 1));
        name();
        return object;
    }

    template <typename Ends>
    void readProperties(std::vector<FormProperty>& properties, int depth, Ends ends)
    {
        // The test looks at the next word without taking it, so the closing `end` or a nested
        // opening word is left to the caller. It runs before the first property, so an empty body
        // is accepted.
        while (!ends()) {
            FormProperty property;
            property.name = name();
            expect('=');
            property.value = readValue(depth + 1);
            properties.push_back(std::move(property));
        }
    }

    FormValue readValue(int depth)
    {
        // Objects and values share one depth count, which bounds the recursion that nested input
        // can cause.
        if (depth > FormStreamMaxDepth)
            fail("values nest too deep");
        FormValue value;
        const char c = peek();
        if (c == '\'' || c == '#') {
            value.kind = FormValueKind::String;
            value.text = stringValue();
        } else if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            value = number();
        } else if (c == '[') {
            ++position_;
            value.kind = FormValueKind::Set;
            // A comma may stand before the closing bracket: `[a, b,]` gives the same two names as
            // `[a, b]`. At the end of the text name() fails, which stops the loop.
            while (peek() != ']') {
                value.names.push_back(name());
                if (peek() == ',')
                    ++position_;
                else if (peek() != ']')
                    fail("',' or ']' expected");
            }
            ++position_;
        } else if (c == '(') {
            ++position_;
            value.kind = FormValueKind::List;
            while (peek() != ')') {
                // Items have no separator but blanks, so `(1 2)` holds two integers.
                if (position_ >= text_.size())
                    fail("')' expected");
                value.items.push_back(readValue(depth + 1));
            }
            ++position_;
        } else if (c == '{') {
            ++position_;
            value.kind = FormValueKind::Binary;
            value.text = binary();
        } else if (c == '<') {
            ++position_;
            value.kind = FormValueKind::Collection;
            while (peek() != '>') {
                if (UpperCase(name()) != "ITEM")
                    fail("\"item\" expected");
                FormCollectionItem item;
                if (peek() == '[') {
                    ++position_;
                    item.order = integer();
                    expect(']');
                }
                // The item's values lie two levels below the collection, one added here and one in
                // readProperties. The item's own `end` is still unread afterwards and is taken by
                // the next name().
                readProperties(item.properties, depth + 1, [&] { return UpperCase(peekName()) == "END"; });
                name();
                value.collection.push_back(std::move(item));
            }
            ++position_;
        } else {
            // Keywords match in either case, but an identifier keeps the spelling it was written
            // with.
            const std::string word = name();
            const std::string upper = UpperCase(word);
            if (upper == "TRUE" || upper == "FALSE") {
                value.kind = FormValueKind::Boolean;
                value.integer = upper == "TRUE";
            } else if (upper == "NIL") {
                value.kind = FormValueKind::Nil;
            } else if (upper == "NULL") {
                value.kind = FormValueKind::Null;
            } else {
                value.kind = FormValueKind::Identifier;
                value.text = word;
            }
        }
        return value;
    }

    // 'quoted' pieces and #n characters side by side, joined by "+" across lines.
    std::string stringValue()
    {
        // The cursor must be on a quote or '#', as the caller has checked. `'a'#66'c'` gives aBc,
        // and `'it''s'` gives it's.
        std::string text;
        for (;;) {
            if (text_[position_] == '\'') {
                ++position_;
                for (;;) {
                    if (position_ >= text_.size() || text_[position_] == '\n')
                        fail("unterminated string");
                    if (text_[position_] == '\'') {
                        ++position_;
                        if (position_ < text_.size() && text_[position_] == '\'') {
                            text += '\'';
                            ++position_;
                            continue;
                        }
                        break;
                    }
                    text += text_[position_++];
                }
            } else {
                ++position_;
                // number() skips blanks itself, so without this test `# 65` would pass as a
                // character code.
                if (position_ >= text_.size() || std::isspace(static_cast<unsigned char>(text_[position_])))
                    fail("a character code expected");
                const FormValue code = number();
                if (code.kind != FormValueKind::Integer || code.integer < 0 || code.integer > 0x10FFFF)
                    fail("a character code expected");
                AppendUtf8(text, static_cast<char32_t>(code.integer));
            }
            if (position_ < text_.size() && (text_[position_] == '\'' || text_[position_] == '#'))
                continue;
            // An adjoining piece or a '+' continues the string. In a list, `('a' 'b')` is
            // therefore two strings and `('a' + 'b')` one. Without a '+', the blanks looked past
            // are given back.
            const std::size_t afterPiece = position_;
            if (peek() != '+') {
                position_ = afterPiece;
                return text;
            }
            ++position_;
            if (peek() != '\'' && peek() != '#')
                fail("a string expected after '+'");
        }
    }

    FormValue number()
    {
        skipBlanks();
        const std::size_t start = position_;
        if (text_[position_] == '-' || text_[position_] == '+')
            ++position_;
        FormValue value;
        if (position_ < text_.size() && text_[position_] == '$') {
            ++position_;
            const std::size_t digits = position_;
            while (position_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[position_])))
                ++position_;
            // Read as unsigned so that all 64 bits can be written: `$FFFFFFFFFFFFFFFF` becomes -1.
            // The sign is applied afterwards, so `-$10` is -16. More than 64 bits fails.
            std::uint64_t magnitude = 0;
            const auto [end, error] = std::from_chars(text_.data() + digits, text_.data() + position_, magnitude, 16);
            if (digits == position_ || error != std::errc())
                fail("a hexadecimal number expected");
            value.kind = FormValueKind::Integer;
            value.integer = static_cast<std::int64_t>(magnitude);
            if (text_[start] == '-')
                value.integer = -value.integer;
            return value;
        }
        // After the leading sign, another sign belongs to the number just behind an exponent
        // letter: `1E-5` is one number, while `1-5` stops after the 1.
        while (position_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[position_])) || text_[position_] == '.'
                   || text_[position_] == 'E' || text_[position_] == 'e'
                   || ((text_[position_] == '-' || text_[position_] == '+')
                       && (text_[position_ - 1] == 'E' || text_[position_ - 1] == 'e'))))
            ++position_;
        const std::string digits = text_.substr(start, position_ - start);
        if (digits.empty() || digits == "-" || digits == "+")
            fail("a number expected");
        const bool isFloat = digits.find_first_of(".Ee") != std::string::npos;
        // The letter right behind the digits picks the kind, in either case: `1.5s` is a Single,
        // `12c` a Currency, `3d` a Date. Without one, a point or exponent makes an Extended, and
        // plain digits an Integer.
        char suffix = position_ < text_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[position_]))) : '\0';
        if (suffix == 'S' || suffix == 'C' || suffix == 'D')
            ++position_;
        else
            suffix = '\0';
        if (!isFloat && suffix == '\0') {
            // std::from_chars takes a leading '-' but not a '+', so the plus is stepped over. An
            // integer beyond 64 bits fails instead of becoming a floating-point value.
            const char* first = digits.data() + (digits.front() == '+');
            const auto [end, error] = std::from_chars(first, digits.data() + digits.size(), value.integer);
            if (error != std::errc() || end != digits.data() + digits.size())
                fail("a number expected");
            value.kind = FormValueKind::Integer;
            return value;
        }
        char* end = nullptr;
        value.number = std::strtod(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size())
            fail("a number expected");
        value.kind = suffix == 'S' ? FormValueKind::Single
            : suffix == 'C'        ? FormValueKind::Currency
            : suffix == 'D'        ? FormValueKind::Date
                                   : FormValueKind::Extended;
        // The binary form keeps a Single in four bytes and a Currency in ten-thousandths in eight.
        if (value.kind == FormValueKind::Single) {
            // strtod answers an overflow with infinity, as for `1E400s`, and that fails this test
            // too.
            if (!(std::fabs(value.number) <= std::numeric_limits<float>::max()))
                fail("a number out of range");
            value.number = static_cast<float>(value.number);
        }
        if (value.kind == FormValueKind::Currency) {
            // The bound keeps the llround result within 64 bits. `1.23456c` gives 12346 in
            // `integer` and then 1.2346 in `number`, so the two fields agree.
            if (!(std::fabs(value.number) * 10000.0 < 0x1p63))
                fail("a number out of range");
            value.integer = std::llround(value.number * 10000.0);
            value.number = static_cast<double>(value.integer) / 10000.0;
        }
        return value;
    }

    std::string binary()
    {
        std::string bytes;
        // The first digit of a pair while it waits for the second, or -1 when none waits. Blanks
        // may fall anywhere between digits: `{4A 6F}` gives two bytes, while `{4A6}` ends with a
        // digit waiting and fails.
        int high = -1;
        for (;;) {
            const char c = peek();
            if (c == '}') {
                ++position_;
                break;
            }
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                fail("hexadecimal digits expected");
            ++position_;
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
            if (high < 0) {
                high = digit;
            } else {
                bytes += static_cast<char>(high << 4 | digit);
                high = -1;
            }
        }
        if (high >= 0)
            fail("an odd number of hexadecimal digits");
        return bytes;
    }

    std::string text_;
    // Index of the next unread byte, at most text_.size(). number() may look at
    // text_[text_.size()], which std::string defines as '\0'.
    std::size_t position_ = 0;
};

std::string_view WithoutByteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

} // namespace

bool LooksLikeFormText(std::string_view bytes)
{
    bytes = WithoutByteOrderMark(bytes);
    std::size_t start = 0;
    while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start])))
        ++start;
    // One character beyond the word is needed and must be a blank, so `objects` is refused, and so
    // is a bare `object` that ends the data.
    for (const std::string_view word : {"object", "inherited", "inline"}) {
        const std::string_view head = bytes.substr(start, word.size() + 1);
        if (head.size() == word.size() + 1 && SameText(head.substr(0, word.size()), word)
            && std::isspace(static_cast<unsigned char>(head.back())))
            return true;
    }
    return false;
}

FormObject ReadFormText(std::string_view bytes)
{
    bytes = WithoutByteOrderMark(bytes);
    // The sanitised copy equals the input when nothing in it had to be replaced, which serves as
    // the test for valid UTF-8.
    std::string text = SanitizeUtf8(bytes) == bytes ? std::string(bytes) : CodePageToText(bytes, 1252);
    return FormTextParser(std::move(text)).readRoot();
}
