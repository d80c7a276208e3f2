/*
 * Writes a form tree as a binary stream and can wrap that stream as the one RCDATA entry of a
 * resource file. The helpers append to a single string and recurse through components, properties
 * and values in the order FormStreamReader takes them, so a change of layout here needs the same
 * change there. Tags for integers and texts are chosen by the value, not remembered from an
 * earlier reading. A name that does not fit its short form raises std::invalid_argument, and the
 * caller then gets no partial result.
 */
#include "setup/wizard/FormStreamWriter.h"

#include "setup/base/CodePage.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/FormValueTags.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

void PutUint16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// Lowest byte first, whatever the machine's own order: 0x12345678 becomes 78 56 34 12.
void PutUint32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void PutUint64(std::string& out, std::uint64_t value)
{
    PutUint32(out, static_cast<std::uint32_t>(value));
    PutUint32(out, static_cast<std::uint32_t>(value >> 32));
}

void PutShortString(std::string& out, const std::string& text)
{
    const std::string bytes = TextToCodePage(text, 1252);
    // Converting back and comparing shows whether a character was lost on the way to the code
    // page.
    if (CodePageToText(bytes, 1252) != text)
        throw std::invalid_argument("A name has characters Windows-1252 lacks: " + text);
    // The length has a single byte. It counts the converted bytes, not those of the UTF-8 text.
    if (bytes.size() > 255)
        throw std::invalid_argument("A name is longer than 255 characters: " + text);
    out += static_cast<char>(bytes.size());
    out += bytes;
}

bool IsAscii(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

void PutExtended(std::string& out, double value)
{
    std::uint64_t mantissa = 0;
    // The sign is taken before fabs removes it; signbit also sees that of -0.0.
    std::uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
    value = std::fabs(value);
    if (std::isinf(value)) {
        signExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (std::isnan(value)) {
        signExponent |= 0x7FFF;
        mantissa = 0xC000000000000000ULL;
    } else if (value != 0.0) {
        int exponent = 0;
        const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent, fraction in [0.5, 1)
        // The fraction is at least 0.5, so scaling by 2^64 sets the mantissa's top bit, as the
        // format wants. 1.0 is 0.5 * 2^1: mantissa 2^63, stored exponent 1 - 1 + 16383 = 16383.
        mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        signExponent |= static_cast<std::uint16_t>(exponent - 1 + 16383);
    }
    PutUint64(out, mantissa);
    PutUint16(out, signExponent);
}

void PutInteger(std::string& out, std::int64_t value)
{
    // The narrowest width that holds the value is taken: 127 goes as Int8, 128 as Int16 and 40000,
    // above 32767, as Int32.
    if (value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max()) {
        out += static_cast<char>(FormValueTag::Int8);
        out += static_cast<char>(static_cast<std::int8_t>(value));
    } else if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
        out += static_cast<char>(FormValueTag::Int16);
        PutUint16(out, static_cast<std::uint16_t>(value));
    } else if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
        out += static_cast<char>(FormValueTag::Int32);
        PutUint32(out, static_cast<std::uint32_t>(value));
    } else {
        out += static_cast<char>(FormValueTag::Int64);
        PutUint64(out, static_cast<std::uint64_t>(value));
    }
}

void PutString(std::string& out, const std::string& text)
{
    // The reader takes String and LString as Windows-1252, so only ASCII, which is the same there
    // and in UTF-8, may use them. Other text goes as UTF-16 with its count in units: a character
    // outside the basic plane counts as two.
    if (!IsAscii(text)) {
        const std::u16string wide = Utf8ToUtf16(text);
        out += static_cast<char>(FormValueTag::WString);
        PutUint32(out, static_cast<std::uint32_t>(wide.size()));
        for (const char16_t unit : wide)
            PutUint16(out, unit);
    } else if (text.size() <= 255) {
        out += static_cast<char>(FormValueTag::String);
        out += static_cast<char>(text.size());
        out += text;
    } else {
        out += static_cast<char>(FormValueTag::LString);
        PutUint32(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
}

// Declared ahead because values and properties call each other: a collection's items hold
// properties, whose values may be collections again.
void PutProperties(std::string& out, const std::vector<FormProperty>& properties);

void PutValue(std::string& out, const FormValue& value)
{
    switch (value.kind) {
    case FormValueKind::Null:
        out += static_cast<char>(FormValueTag::Null);
        break;
    case FormValueKind::List:
        out += static_cast<char>(FormValueTag::List);
        for (const FormValue& item : value.items)
            PutValue(out, item);
        out += static_cast<char>(FormValueTag::Null);
        break;
    case FormValueKind::Integer:
        PutInteger(out, value.integer);
        break;
    case FormValueKind::Extended:
        out += static_cast<char>(FormValueTag::Extended);
        PutExtended(out, value.number);
        break;
    case FormValueKind::Single:
        out += static_cast<char>(FormValueTag::Single);
        PutUint32(out, std::bit_cast<std::uint32_t>(static_cast<float>(value.number)));
        break;
    case FormValueKind::Currency:
        out += static_cast<char>(FormValueTag::Currency);
        // Only the integer, in ten-thousandths, is written; a change made to the number alone has
        // no effect here.
        PutUint64(out, static_cast<std::uint64_t>(value.integer));
        break;
    case FormValueKind::Date:
        out += static_cast<char>(FormValueTag::Date);
        PutUint64(out, std::bit_cast<std::uint64_t>(value.number));
        break;
    case FormValueKind::Double:
        out += static_cast<char>(FormValueTag::Double);
        PutUint64(out, std::bit_cast<std::uint64_t>(value.number));
        break;
    case FormValueKind::String:
        PutString(out, value.text);
        break;
    case FormValueKind::Identifier:
        out += static_cast<char>(FormValueTag::Ident);
        PutShortString(out, value.text);
        break;
    case FormValueKind::Boolean:
        out += static_cast<char>(value.integer ? FormValueTag::True : FormValueTag::False);
        break;
    case FormValueKind::Set:
        out += static_cast<char>(FormValueTag::Set);
        for (const std::string& name : value.names)
            PutShortString(out, name);
        // A length byte of 0 closes the set, so the names in it must not be empty.
        out += '\0';
        break;
    case FormValueKind::Binary:
        out += static_cast<char>(FormValueTag::Binary);
        PutUint32(out, static_cast<std::uint32_t>(value.text.size()));
        out += value.text;
        break;
    case FormValueKind::Nil:
        out += static_cast<char>(FormValueTag::Nil);
        break;
    case FormValueKind::Collection:
        out += static_cast<char>(FormValueTag::Collection);
        for (const FormCollectionItem& item : value.collection) {
            // The order goes before the List tag, where the reader looks for it; an item without
            // one starts with the tag itself.
            if (item.order)
                PutInteger(out, *item.order);
            out += static_cast<char>(FormValueTag::List);
            PutProperties(out, item.properties);
        }
        out += static_cast<char>(FormValueTag::Null);
        break;
    }
}

void PutProperties(std::string& out, const std::vector<FormProperty>& properties)
{
    for (const FormProperty& property : properties) {
        PutShortString(out, property.name);
        PutValue(out, property.value);
    }
    // A zero in the place of the next name's length ends the properties.
    out += '\0';
}

void PutComponent(std::string& out, const FormObject& object)
{
    // A class name's length byte of 0 would read as the end of its parent's children, one of
    // 0xF0 or more as a flags prefix: a prefix with no flags stands before such a name.
    const std::size_t classNameLength = TextToCodePage(object.className, 1252).size();
    if (object.flags != 0 || classNameLength == 0 || classNameLength >= 0xF0) {
        // With no flags this gives 0xF0, which the reader takes as an empty prefix before it reads
        // the name's length.
        out += static_cast<char>(0xF0 | (object.flags & 0x0F));
        // The reader expects a number whenever this flag is set, so a missing position is written
        // as 0.
        if (object.flags & FormFlagChildPos)
            PutInteger(out, object.childPos.value_or(0));
    }
    PutShortString(out, object.className);
    PutShortString(out, object.name);
    PutProperties(out, object.properties);
    for (const FormObject& child : object.children)
        PutComponent(out, child);
    // Ends the children. It is written even when there are none, right after the end mark of the
    // properties.
    out += '\0';
}

void PadToFour(std::string& out)
{
    while (out.size() % 4 != 0)
        out += '\0';
}

} // namespace

std::string WriteFormStream(const FormObject& form)
{
    std::string out(FormSignature);
    PutComponent(out, form);
    return out;
}

std::string WriteDialogFile(const FormObject& form)
{
    const std::string stream = WriteFormStream(form);
    std::string entryHeader;
    // 0xFFFF says that the type is a number and not a name.
    PutUint16(entryHeader, 0xFFFF);
    PutUint16(entryHeader, 10); // RCDATA
    // The entry is named after the form's class in capitals, as UTF-16 with a zero unit at its
    // end.
    for (const char16_t unit : Utf8ToUtf16(UpperCase(form.className)))
        PutUint16(entryHeader, unit);
    PutUint16(entryHeader, 0);
    // The fields that follow start on a multiple of four. Padding by this string's own length is
    // enough, since the 32 and 8 bytes that come before it in the file are multiples of four too.
    PadToFour(entryHeader);
    PutUint32(entryHeader, 0);      // data version
    PutUint16(entryHeader, 0x1030); // memory flags: moveable, pure, discardable
    PutUint16(entryHeader, 0);      // language
    PutUint32(entryHeader, 0);      // version
    PutUint32(entryHeader, 0);      // characteristics

    // The length is given because of the zero bytes in the text. With the 16 zeros appended next
    // this is the empty 32-byte entry that the reader looks for at the start.
    std::string out("\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0", 16);
    out.append(16, '\0');
    // The size is the stream's without the padding added at the end, so a reader cuts the padding
    // off.
    PutUint32(out, static_cast<std::uint32_t>(stream.size()));
    // The 8 are the two size fields themselves. For the class TForm1 the header has 4 + 12 + 2 =
    // 18 bytes, padded to 20, then 16 of fixed fields: 36 + 8 = 44.
    PutUint32(out, static_cast<std::uint32_t>(entryHeader.size() + 8));
    out += entryHeader;
    out += stream;
    PadToFour(out);
    return out;
}
