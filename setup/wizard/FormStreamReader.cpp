/*
 * Turns a dialog file into a tree of FormObject. Text goes to the text reader; other bytes lose
 * their resource header and must then open with the form signature. The binary parser moves one
 * position forward through a view of the caller's bytes, which must stay alive meanwhile, and take
 * and peekByte check the bounds before giving out a byte. Components, property lists and values
 * read one another recursively under a shared depth limit. Runs of properties, children, list
 * values and collection items end at a Null tag, which their reader consumes.
 */
#include "setup/wizard/FormStreamReader.h"

#include "setup/base/CodePage.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/FormTextReader.h"
#include "setup/wizard/FormValueTags.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr std::string_view kInvalidStreamFormat = "Invalid stream format";
// The length is given because the text holds zero bytes; without it the view would end at the
// first one, at length 0.
constexpr std::string_view kEmptyResourceHeader{"\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0"
                                                "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
    32};
constexpr std::uint16_t kRcData = 10;

// Lowest byte first: 78 56 34 12 gives 0x12345678. The cast to an unsigned byte keeps bytes from
// 0x80 up from spreading their sign. The caller makes sure that four bytes are there.
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

[[noreturn]] void ThrowInvalidFormat()
{
    throw FormStreamError(std::string(kInvalidStreamFormat));
}

// The data of the resource entry that follows the empty header.
std::string_view ResourceData32(std::string_view bytes)
{
    const std::size_t entry = kEmptyResourceHeader.size();
    // Twelve bytes cover the two sizes and the four bytes of a numbered type read below.
    if (bytes.size() < entry + 12)
        ThrowInvalidFormat();
    const std::uint32_t dataSize = LittleEndian32(bytes, entry);
    const std::uint32_t headerSize = LittleEndian32(bytes, entry + 4);
    // The sizes are compared with what is left instead of being added up, so a huge value cannot
    // wrap round. The header size is tested first, which keeps the last subtraction from going
    // below zero. With 100 bytes left and a header of 32, the data may take up to 68.
    if (headerSize < 16 || headerSize > bytes.size() - entry || dataSize > bytes.size() - entry - headerSize)
        ThrowInvalidFormat();
    // The type has to be a number, marked by 0xFFFF, and that number RCDATA.
    if (LittleEndian16(bytes, entry + 8) != 0xFFFF || LittleEndian16(bytes, entry + 10) != kRcData)
        ThrowInvalidFormat();
    return bytes.substr(entry + headerSize, dataSize);
}

// The 16-bit header is packed: a marker byte of 0xFF, the type number, a name as a number or as
// zero-ended text, two bytes of flags and the data's size.
std::string_view ResourceData16(std::string_view bytes)
{
    // Starts behind the marker byte, which the caller has already tested.
    std::size_t at = 1;
    if (bytes.size() < at + 2 || LittleEndian16(bytes, at) != kRcData)
        ThrowInvalidFormat();
    at += 2;
    if (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) {
        at += 3; // a numbered name
    } else {
        const std::size_t end = bytes.find('\0', at);
        if (end == std::string_view::npos)
            ThrowInvalidFormat();
        at = end + 1;
    }
    at += 2; // flags
    // The skips above may have gone past the end; this test catches that before the size is read.
    if (bytes.size() < at + 4)
        ThrowInvalidFormat();
    const std::uint32_t size = LittleEndian32(bytes, at);
    at += 4;
    if (size > bytes.size() - at)
        ThrowInvalidFormat();
    return bytes.substr(at, size);
}

// An 80-bit extended value.
double ExtendedToDouble(std::string_view bytes)
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = mantissa << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    const int signExponent = LittleEndian16(bytes, 8);
    const int exponent = signExponent & 0x7FFF;
    const double sign = (signExponent & 0x8000) ? -1.0 : 1.0;
    if (exponent == 0 && mantissa == 0)
        return sign * 0.0;
    // The shift drops the top bit, which this format stores explicitly. If nothing else is set the
    // value is an infinity, otherwise not a number.
    if (exponent == 0x7FFF)
        return (mantissa << 1) == 0 ? sign * HUGE_VAL : std::nan("");
    // The mantissa is a whole number with 63 bits after its point, hence the extra 63. For 1.0 it
    // is 2^63 with exponent 16383, so the result is 2^63 * 2^-63 = 1.
    return sign * std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
}

} // namespace

// The result is a view into the given bytes, not a copy, and lives only as long as they do.
std::string_view FormStreamOfResource(std::string_view bytes)
{
    if (bytes.starts_with(kEmptyResourceHeader))
        return ResourceData32(bytes);
    if (!bytes.empty() && static_cast<std::uint8_t>(bytes.front()) == 0xFF)
        return ResourceData16(bytes);
    ThrowInvalidFormat();
}

FormObject FormStreamReader::readDialogFile(std::string_view bytes)
{
    if (LooksLikeFormText(bytes))
        return ReadFormText(bytes);
    return readBinary(FormStreamOfResource(bytes));
}

FormObject FormStreamReader::readBinary(std::string_view bytes)
{
    FormStreamReader reader(bytes);
    if (reader.take(4) != FormSignature)
        ThrowInvalidFormat();
    // The root counts as depth 1. Bytes after its end are not looked at.
    return reader.readComponent(1);
}

std::string_view FormStreamReader::take(std::size_t count)
{
    // The position never passes the end, so the subtraction cannot wrap, while adding a large
    // count to the position could.
    if (count > bytes_.size() - position_)
        throw FormStreamError("Stream read error");
    const std::string_view piece = bytes_.substr(position_, count);
    position_ += count;
    return piece;
}

std::uint8_t FormStreamReader::takeByte()
{
    return static_cast<std::uint8_t>(take(1).front());
}

std::uint8_t FormStreamReader::peekByte()
{
    if (position_ >= bytes_.size())
        throw FormStreamError("Stream read error");
    return static_cast<std::uint8_t>(bytes_[position_]);
}

std::uint16_t FormStreamReader::takeUint16()
{
    return LittleEndian16(take(2), 0);
}

std::uint32_t FormStreamReader::takeUint32()
{
    return LittleEndian32(take(4), 0);
}

std::uint64_t FormStreamReader::takeUint64()
{
    const std::string_view bytes = take(8);
    return static_cast<std::uint64_t>(LittleEndian32(bytes, 4)) << 32 | LittleEndian32(bytes, 0);
}

std::string FormStreamReader::takeShortString()
{
    // One length byte, then up to 255 bytes of Windows-1252, turned into UTF-8.
    return CodePageToText(take(takeByte()), 1252);
}

std::int64_t FormStreamReader::takeInteger()
{
    // Reads a whole tagged value, so the number may be stored in any of the integer widths.
    FormValue value = readValue(1);
    if (value.kind != FormValueKind::Integer)
        throw FormStreamError("Invalid property value");
    return value.integer;
}

FormObject FormStreamReader::readComponent(int depth)
{
    if (depth > FormStreamMaxDepth)
        throw FormStreamError("Components nest too deep");
    FormObject object;
    // A first byte with its four high bits set is a flags prefix, not the length of a class name.
    // 0xF2 gives flags 2, FormFlagChildPos, so an integer with the position follows.
    if ((peekByte() & 0xF0) == 0xF0) {
        object.flags = takeByte() & 0x0F;
        if (object.flags & FormFlagChildPos)
            object.childPos = takeInteger();
    }
    object.className = takeShortString();
    object.name = takeShortString();
    readProperties(object.properties, depth);
    // The properties have had their own end mark; this second one closes the children.
    while (peekByte() != FormValueTag::Null)
        object.children.push_back(readComponent(depth + 1));
    takeByte();
    return object;
}

void FormStreamReader::readProperties(std::vector<FormProperty>& properties, int depth)
{
    // The end mark stands where the next name's length byte would be, so a property with an empty
    // name cannot occur.
    while (peekByte() != FormValueTag::Null) {
        FormProperty property;
        property.name = takeShortString();
        property.value = readValue(depth + 1);
        properties.push_back(std::move(property));
    }
    takeByte();
}

FormValue FormStreamReader::readValue(int depth)
{
    // Values continue their component's count: a property of the root is read at depth 2, an item
    // of a list in it at 3.
    if (depth > FormStreamMaxDepth)
        throw FormStreamError("Values nest too deep");
    FormValue value;
    const std::uint8_t tag = takeByte();
    switch (tag) {
    case FormValueTag::Null:
        value.kind = FormValueKind::Null;
        break;
    case FormValueTag::List:
        value.kind = FormValueKind::List;
        while (peekByte() != FormValueTag::Null)
            value.items.push_back(readValue(depth + 1));
        takeByte();
        break;
    case FormValueTag::Int8:
        value.kind = FormValueKind::Integer;
        // The signed cast comes before the widening, so 0xFF reads as -1 and not 255. The wider
        // integers below do the same.
        value.integer = static_cast<std::int8_t>(takeByte());
        break;
    case FormValueTag::Int16:
        value.kind = FormValueKind::Integer;
        value.integer = static_cast<std::int16_t>(takeUint16());
        break;
    case FormValueTag::Int32:
        value.kind = FormValueKind::Integer;
        value.integer = static_cast<std::int32_t>(takeUint32());
        break;
    case FormValueTag::Int64:
        value.kind = FormValueKind::Integer;
        value.integer = static_cast<std::int64_t>(takeUint64());
        break;
    case FormValueTag::Extended:
        value.kind = FormValueKind::Extended;
        value.number = ExtendedToDouble(take(10));
        break;
    case FormValueTag::Single:
        value.kind = FormValueKind::Single;
        value.number = std::bit_cast<float>(takeUint32());
        break;
    case FormValueTag::Currency:
        value.kind = FormValueKind::Currency;
        value.integer = static_cast<std::int64_t>(takeUint64());
        // The stored integer is kept beside the number, so the exact amount survives: 12500 is
        // 1.25.
        value.number = static_cast<double>(value.integer) / 10000.0;
        break;
    case FormValueTag::Date:
        value.kind = FormValueKind::Date;
        value.number = std::bit_cast<double>(takeUint64());
        break;
    case FormValueTag::Double:
        value.kind = FormValueKind::Double;
        value.number = std::bit_cast<double>(takeUint64());
        break;
    case FormValueTag::String:
        value.kind = FormValueKind::String;
        value.text = CodePageToText(take(takeByte()), 1252);
        break;
    case FormValueTag::LString:
        value.kind = FormValueKind::String;
        value.text = CodePageToText(take(takeUint32()), 1252);
        break;
    case FormValueTag::WString: {
        value.kind = FormValueKind::String;
        const std::uint32_t units = takeUint32();
        // The count is in 16-bit units. Halving the bytes left, instead of doubling the count,
        // avoids an overflow where size_t has 32 bits.
        if (units > (bytes_.size() - position_) / 2)
            throw FormStreamError("Stream read error");
        const std::string_view raw = take(std::size_t{units} * 2);
        std::u16string wide(units, u'\0');
        for (std::size_t i = 0; i < units; ++i)
            wide[i] = LittleEndian16(raw, i * 2);
        value.text = Utf16ToUtf8(wide);
        break;
    }
    case FormValueTag::Utf8String:
        value.kind = FormValueKind::String;
        value.text = SanitizeUtf8(take(takeUint32()));
        break;
    case FormValueTag::Ident:
        value.kind = FormValueKind::Identifier;
        value.text = takeShortString();
        break;
    case FormValueTag::False:
    case FormValueTag::True:
        value.kind = FormValueKind::Boolean;
        value.integer = tag == FormValueTag::True ? 1 : 0;
        break;
    case FormValueTag::Binary:
        value.kind = FormValueKind::Binary;
        value.text = std::string(take(takeUint32()));
        break;
    case FormValueTag::Set:
        value.kind = FormValueKind::Set;
        // A set has no count; an empty name ends it.
        for (std::string name = takeShortString(); !name.empty(); name = takeShortString())
            value.names.push_back(std::move(name));
        break;
    case FormValueTag::Nil:
        value.kind = FormValueKind::Nil;
        break;
    case FormValueTag::Collection:
        value.kind = FormValueKind::Collection;
        while (peekByte() != FormValueTag::Null) {
            FormCollectionItem item;
            const std::uint8_t next = peekByte();
            // The order is optional: an integer tag before the List tag announces it.
            if (next == FormValueTag::Int8 || next == FormValueTag::Int16 || next == FormValueTag::Int32)
                item.order = takeInteger();
            if (takeByte() != FormValueTag::List)
                throw FormStreamError("Invalid property value");
            // An item's properties have the same form as a component's, end mark included.
            readProperties(item.properties, depth + 1);
            value.collection.push_back(std::move(item));
        }
        takeByte();
        break;
    default:
        // The length of an unknown value is unknown too, so reading cannot go on behind it.
        throw FormStreamError("Unknown value type " + std::to_string(tag));
    }
    return value;
}
