/*
 * Turns a registry tree into export text and back. Writing walks the tree depth first and appends
 * one section per key to a single string, choosing for each value the form that keeps its type and
 * bytes. Reading goes through a Reader made for the call: after the header, each non-empty line
 * goes to the section parser or the value parser, which collect values per key path in a sorted
 * map. The map becomes a tree once the last line is read. A parser that fails stores a message and
 * returns false, and the line last taken supplies the line number.
 */
#include "platform/win32/RegistryText.h"

#include "platform/win32/Registry.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace {

constexpr std::string_view header = "Windows Registry Editor Version 5.00";
constexpr char hexDigits[] = "0123456789abcdef";

// Bytes from 0x80 up count as printable, so accented text stays quoted. Control characters must
// not: a line feed between quotes would end the line for the reader.
bool isPrintable(BYTE byte)
{
    return byte >= 0x20 && byte != 0x7F;
}

// The text of a REG_SZ that can be written quoted: printable text and one terminator.
std::optional<std::string> quotableText(const RegistryValue& value, const RegistryConventions& conventions)
{
    const auto& data = value.data;
    if (value.type != REG_SZ)
        return std::nullopt;
    // With a converter set, it alone decides whether the data is text. Otherwise exactly one zero
    // is taken off the end: 61 62 63 without a zero gives no text and is written as hex(1), while
    // a single zero byte gives an empty text, written "".
    std::optional<std::string> text;
    if (conventions.wideToText)
        text = conventions.wideToText(data);
    else if (!data.empty() && data.back() == 0)
        text.emplace(data.begin(), data.end() - 1);
    // A zero left inside the text fails here too, so data with a second terminator falls back to
    // hex and keeps its bytes.
    if (text && !std::all_of(text->begin(), text->end(), [](char c) { return isPrintable(static_cast<BYTE>(c)); }))
        text.reset();
    return text;
}

// Escapes just the two characters that readQuoted accepts after a backslash, so a\b is written
// "a\\b" and reads back the same.
void writeQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
}

// Lower-case hexadecimal, at least `width` digits.
void writeHex(std::string& out, DWORD number, int width)
{
    // Widens while higher digits remain: 0x12 with width 1 is written with two digits. Width 8 has
    // to end the loop first, because shifting a 32-bit number by 32 is undefined.
    while (width < 8 && (number >> (4 * width)) != 0)
        ++width;
    for (int digit = width - 1; digit >= 0; --digit)
        out += hexDigits[(number >> (4 * digit)) & 0xF];
}

void writeData(std::string& out, const RegistryValue& value, const RegistryConventions& conventions)
{
    const auto& data = value.data;
    if (const std::optional<std::string> text = quotableText(value, conventions)) {
        writeQuoted(out, *text);
        return;
    }
    // A REG_DWORD of another size goes on to the hex form: the bytes 07 00 become hex(4):07,00.
    if (value.type == REG_DWORD && data.size() == 4) {
        // The lowest byte comes first, so 0a 00 00 00 is 10. The top byte is widened before its
        // shift because as an int it could reach the sign bit.
        const DWORD number = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24);
        out += "dword:";
        writeHex(out, number, 8);
        return;
    }
    out += "hex";
    // Plain hex: stands for REG_BINARY; other types carry their number in hexadecimal, so type 11
    // is hex(b):. Without data nothing follows the colon.
    if (value.type != REG_BINARY) {
        out += '(';
        writeHex(out, value.type, 1);
        out += ')';
    }
    out += ':';
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i > 0)
            out += ',';
        writeHex(out, data[i], 2);
    }
}

void writeSection(std::string& out, const std::string& path, const RegistryNode& node, const RegistryConventions& conventions)
{
    out += '[' + path + "]\n";
    for (const RegistryValue& value : node.values()) {
        if (value.name.empty())
            out += '@';
        else
            writeQuoted(out, value.name);
        out += '=';
        writeData(out, value, conventions);
        out += '\n';
    }
    out += '\n';
}

// Every key in depth-first order, parents first; the walk keeps its own stack so that no
// depth can exhaust the program's.
void writeTree(std::string& out, std::string path, const RegistryNode& root, const RegistryConventions& conventions)
{
    // The path string is shared by the whole walk; pathLength is where this key's own path ends in
    // it.
    struct Visit {
        const RegistryNode* node;
        std::size_t nextSubkey;
        std::size_t pathLength;
    };
    writeSection(out, path, root, conventions);
    std::vector<Visit> stack{{&root, 0, path.size()}};
    while (!stack.empty()) {
        // This reference must not be used after the push_back below, which may move the stack's
        // elements.
        Visit& visit = stack.back();
        if (visit.nextSubkey == visit.node->subkeys().size()) {
            stack.pop_back();
            continue;
        }
        // The index advances before the descent, so the return to this key goes on with the next
        // sibling.
        const RegistryNode& subkey = visit.node->subkeys()[visit.nextSubkey++];
        // Cuts off what deeper keys appended: back at R after R\A\B, the path shrinks to R and
        // then becomes R\C.
        path.resize(visit.pathLength);
        path += '\\';
        path += subkey.name();
        writeSection(out, path, subkey, conventions);
        stack.push_back({&subkey, 0, path.size()});
    }
}

// Key paths in the order of their names, level by level: parents before their subkeys.
struct PathLess {
    RegistryNameLess less;
    bool operator()(const RegistryPath& a, const RegistryPath& b) const
    {
        // A path that begins another sorts before it: A, then A\B, then B. Paths whose names
        // compare as equal are one key of the map, whatever their spelling.
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
    }
};

// Reads the text form line by line into a tree; the first fault ends the reading.
class Reader {
public:
    // Keeps views of both texts and a reference to the conventions, so all three must outlive the
    // reader.
    Reader(std::string_view text, std::string_view rootName, const RegistryConventions& conventions)
        : text_(text)
        , rootName_(rootName)
        , conventions_(conventions)
        , sections_(PathLess{{conventions.compareNames}})
    {
    }

    std::variant<RegistryNode, RegistryText::Error> run()
    {
        // An empty text is refused here as well; no line was counted then, and error() raises the
        // 0 to 1.
        if (!nextLine() || line_ != header) {
            refuse("the first line is not \"" + std::string(header) + "\"");
            return error();
        }
        while (nextLine()) {
            if (line_.empty())
                continue;
            if (!(line_.front() == '[' ? readSection() : readValue()))
                return error();
        }
        return tree();
    }

private:
    bool nextLine()
    {
        if (text_.empty())
            return false;
        // Without a line feed, find answers npos and the minimum makes the rest of the text the
        // last line.
        const std::size_t end = std::min(text_.find('\n'), text_.size());
        line_ = text_.substr(0, end);
        text_.remove_prefix(std::min(end + 1, text_.size()));
        // Cutting '\r' lets files with CRLF line ends through, and a line of blanks becomes empty
        // and is skipped.
        while (!line_.empty() && (line_.back() == '\r' || line_.back() == ' ' || line_.back() == '\t'))
            line_.remove_suffix(1);
        ++lineNumber_;
        return true;
    }

    RegistryText::Error error() const { return {std::max<std::size_t>(lineNumber_, 1), error_}; }

    bool refuse(std::string message)
    {
        error_ = std::move(message);
        return false;
    }

    bool readSection()
    {
        // A lone "[" fails this test, so at least two characters are left and the subtraction
        // below cannot wrap.
        if (line_.back() != ']')
            return refuse("a key line does not end with ']'");
        std::string_view path = line_.substr(1, line_.size() - 2);
        const std::string_view root = path.substr(0, std::min(path.find('\\'), path.size()));
        if (conventions_.compareNames(root, rootName_) != 0)
            return refuse("the key is not under " + std::string(rootName_));
        path.remove_prefix(root.size());
        RegistryPath components;
        while (!path.empty()) {
            // Each turn starts at a backslash. An empty name is passed over, so \Tool\\Nested
            // gives Tool and Nested, and a trailing backslash adds no level.
            path.remove_prefix(1);
            const std::size_t end = std::min(path.find('\\'), path.size());
            const std::string_view name = path.substr(0, end);
            path.remove_prefix(end);
            if (name.empty())
                continue;
            if (!isValidRegistryName(name))
                return refuse("a key name holds a control character");
            if (conventions_.nameLength(name) > maxRegistryKeyNameLength)
                return refuse("a key name is longer than " + std::to_string(maxRegistryKeyNameLength) + " characters");
            // Tested before the name is added, so a key exactly at the limit passes.
            if (components.size() == maxRegistryKeyDepth)
                return refuse("the key is more than " + std::to_string(maxRegistryKeyDepth) + " levels deep");
            components.emplace_back(name);
        }
        // A key met a second time gets its existing node back, so its sections merge. The pointer
        // stays good because std::map does not move its elements when others are inserted.
        current_ = &sections_.try_emplace(std::move(components), conventions_.compareNames).first->second;
        return true;
    }

    // Built in path order, every key is appended after its siblings: no insertion in the
    // middle of a list, however the file orders its sections.
    RegistryNode tree()
    {
        RegistryNode root(conventions_.compareNames);
        for (auto& [path, section] : sections_) {
            RegistryNode& key = root.create(path);
            for (const RegistryValue& value : section.values())
                key.setValue(value.name, value.type, value.data);
        }
        return root;
    }

    // Takes the line apart from the left: name, '=', data. For '@' the name stays empty, which is
    // how the default value is stored.
    bool readValue()
    {
        if (!current_)
            return refuse("a value comes before the first key");
        std::string_view rest = line_;
        std::string name;
        if (rest.front() == '@')
            rest.remove_prefix(1);
        else if (!readQuoted(rest, name))
            return false;
        if (!isValidRegistryName(name))
            return refuse("a value name holds a control character");
        if (rest.empty() || rest.front() != '=')
            return refuse("'=' is missing after the value name");
        rest.remove_prefix(1);
        DWORD type = REG_NONE;
        std::vector<BYTE> data;
        if (!readData(rest, type, data))
            return false;
        current_->setValue(name, type, std::move(data));
        return true;
    }

    bool readData(std::string_view rest, DWORD& type, std::vector<BYTE>& data)
    {
        if (rest.starts_with('"')) {
            std::string text;
            if (!readQuoted(rest, text))
                return false;
            if (!rest.empty())
                return refuse("text follows the closing quote");
            type = REG_SZ;
            if (conventions_.textToWide) {
                std::optional<std::vector<BYTE>> wide = conventions_.textToWide(text);
                if (!wide)
                    return refuse("a quoted text is not UTF-8");
                data = std::move(*wide);
                return true;
            }
            // Puts back the terminating zero that quotableText took off before writing.
            data.assign(text.begin(), text.end());
            data.push_back(0);
            return true;
        }
        if (rest.starts_with("dword:")) {
            rest.remove_prefix(6);
            DWORD number = 0;
            // The length test refuses short numbers such as dword:12, which readNumber alone would
            // accept.
            if (rest.size() != 8 || !readNumber(rest, number))
                return refuse("dword: needs eight hexadecimal digits");
            type = REG_DWORD;
            data = {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)};
            return true;
        }
        if (!readHexType(rest, type))
            return false;
        return readBytes(rest, data);
    }

    bool readHexType(std::string_view& rest, DWORD& type)
    {
        if (rest.starts_with("hex:")) {
            type = REG_BINARY;
            rest.remove_prefix(4);
            return true;
        }
        if (!rest.starts_with("hex("))
            return refuse("unrecognised value data");
        rest.remove_prefix(4);
        // The position of "):" is also the count of type digits; up to eight fit a DWORD. For
        // hex(b): it is 1 and the type becomes 11.
        const std::size_t close = rest.find("):");
        if (close == std::string_view::npos || close == 0 || close > 8 || !readNumber(rest.substr(0, close), type))
            return refuse("hex( needs a hexadecimal type and \"):\"");
        rest.remove_prefix(close + 2);
        return true;
    }

    bool readBytes(std::string_view rest, std::vector<BYTE>& data)
    {
        while (!rest.empty()) {
            BYTE byte = 0;
            // No bytes at all is valid and leaves the data empty.
            if (rest.size() < 2 || !readNumber(rest.substr(0, 2), byte))
                return refuse("a byte is not two hexadecimal digits");
            data.push_back(byte);
            rest.remove_prefix(2);
            if (rest.empty())
                break;
            // A comma must have something after it, so a list ending in a comma is refused.
            if (rest.front() != ',' || rest.size() == 1)
                return refuse("bytes must be separated by single commas");
            rest.remove_prefix(1);
        }
        return true;
    }

    template <typename Number>
    static bool readNumber(std::string_view digits, Number& number)
    {
        // For unsigned numbers from_chars takes neither a sign nor 0x. It stops quietly at a
        // foreign character, so the end is compared too: "1g" would otherwise read as 1.
        const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        return status == std::errc() && end == digits.data() + digits.size();
    }

    // Reads "..." with \\ and \" escapes from the start of `rest` and moves past it.
    bool readQuoted(std::string_view& rest, std::string& text)
    {
        if (rest.empty() || rest.front() != '"')
            return refuse("a quoted name or text is expected");
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (rest[i] == '"') {
                rest.remove_prefix(i + 1);
                return true;
            }
            if (rest[i] == '\\') {
                // Steps onto the escaped character, which the append below then takes literally. A
                // backslash that ends the line is refused.
                if (++i == rest.size() || (rest[i] != '\\' && rest[i] != '"'))
                    return refuse("only \\\\ and \\\" may follow a backslash");
            }
            text += rest[i];
        }
        return refuse("a quoted text is not closed");
    }

    std::string_view text_;
    std::string_view rootName_;
    const RegistryConventions& conventions_;
    std::string_view line_;
    std::size_t lineNumber_ = 0;
    std::string error_;
    // The values of every section read, merged by key path.
    std::map<RegistryPath, RegistryNode, PathLess> sections_;
    // Null until the first key line, which is how readValue notices a value without a key.
    RegistryNode* current_ = nullptr;
};

} // namespace

namespace RegistryText {

std::string write(std::string_view rootName, const RegistryNode& root, const RegistryConventions& conventions)
{
    std::string out(header);
    out += "\n\n";
    writeTree(out, std::string(rootName), root, conventions);
    return out;
}

std::variant<RegistryNode, Error> read(std::string_view text, std::string_view rootName, const RegistryConventions& conventions)
{
    return Reader(text, rootName, conventions).run();
}

} // namespace RegistryText
