/*
 * Turns a form property's stored value into text by switching on its kind, and reads an integer
 * back out of such text. The property's name matters for integers alone, where it picks between
 * decimal and hexadecimal. A list is built by calling the same function on its items, so the
 * name's rule reaches them too.
 */
#include "setup/wizard/PropertyText.h"

#include "setup/base/TextCase.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace {

bool IsColourName(std::string_view name)
{
    return name.size() >= 5 && SameText(name.substr(name.size() - 5), "Color");
}

std::string DecimalText(double number)
{
    std::ostringstream out;
    // 15 significant digits hide binary rounding noise, so 0.1 gives "0.1"; numbers from 1e15 up
    // switch to exponent form.
    out.precision(15);
    out << number;
    return out.str();
}

} // namespace

std::string BooleanText(bool value)
{
    return value ? "True" : "False";
}

std::string PropertyText(std::string_view propertyName, const FormValue& value)
{
    switch (value.kind) {
    case FormValueKind::Integer:
        if (IsColourName(propertyName)) {
            char text[16];
            // The unsigned cast gives negative colours their 32-bit pattern: 255 becomes
            // "$000000FF", -16777211 becomes "$FF000005".
            std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(value.integer));
            return text;
        }
        return std::to_string(value.integer);
    case FormValueKind::Extended:
    case FormValueKind::Single:
    case FormValueKind::Currency:
    case FormValueKind::Date:
    case FormValueKind::Double:
        return DecimalText(value.number);
    case FormValueKind::String:
    case FormValueKind::Identifier:
        return value.text;
    case FormValueKind::Boolean:
        return BooleanText(value.integer != 0);
    case FormValueKind::Set: {
        std::string text = "[";
        for (std::size_t i = 0; i < value.names.size(); ++i)
            text += (i > 0 ? "," : "") + value.names[i];
        return text + "]";
    }
    case FormValueKind::List: {
        std::string text;
        for (std::size_t i = 0; i < value.items.size(); ++i)
            text += (i > 0 ? "\r\n" : "") + PropertyText(propertyName, value.items[i]);
        return text;
    }
    case FormValueKind::Binary:
        return value.text;
    case FormValueKind::Nil:
    case FormValueKind::Null:
    case FormValueKind::Collection:
        return "";
    }
    return "";
}

int IntegerOf(const std::optional<std::string>& text, int fallback)
{
    if (!text)
        return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be consumed, so "12px", "+5", an empty text and a number too large for
    // int give the fallback.
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}
