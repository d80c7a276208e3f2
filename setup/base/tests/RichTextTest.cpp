#include "setup/base/RichText.h"

#include <gtest/gtest.h>

TEST(RichText, TheDocumentsTextWithoutItsTables)
{
    struct Row {
        const char* rtf;
        const char* text;
    };
    const Row rows[] = {
        // Paragraphs, line breaks and tabs; a control word's one delimiting blank is no text.
        {R"({\rtf1\ansi One\par Two\line\tab Three})", "One\r\nTwo\r\n\tThree"},
        // Font, colour and style tables, the information group, pictures and "\*" groups hidden.
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{\s1 Heading;}})"
         R"({\info{\title Secret}{\author Nobody}}{\*\generator Writer;}A{\pict\pngblip 89504e47}B})",
            "AB"},
        // Formatting groups keep their text; raw line ends are no text; escaped braces and backslash are.
        {"{\\rtf1 {\\b bold}\r\n {\\i it}\\{\\}\\\\}", "bold it{}\\"},
        // "\'hh" in the document's code page: 1252 by default, "\ansicpg" another one.
        {R"({\rtf1\ansi caf\'e9 \'80})", "caf\xC3\xA9 \xE2\x82\xAC"},
        {R"({\rtf1\ansi\ansicpg1251 \'c4\'e0})", "\xD0\x94\xD0\xB0"},
        // A multi-byte code page joins its bytes into one character.
        {R"({\rtf1\ansi\ansicpg932 \'82\'a0})", "\xE3\x81\x82"},
        // "\uN" with its fallback skipped ("\uc1" by default, "\uc2" two characters, "\'hh" one).
        {R"({\rtf1 \u8364?x\uc2\u8364\'80\'80y\uc0\u8364 z})", "\xE2\x82\xAC" "x" "\xE2\x82\xAC" "y" "\xE2\x82\xAC" "z"},
        // Negative values count from 65536; a surrogate pair is one character.
        {R"({\rtf1 \u-4064?\u-10179?\u-8694?})", "\xEF\x80\xA0\xF0\x9F\x98\x8A"},
        // Typographic words.
        {R"({\rtf1 \ldblquote a\rdblquote\~\emdash})", "\xE2\x80\x9C" "a" "\xE2\x80\x9D\xC2\xA0\xE2\x80\x94"},
        // Binary data is skipped by its length, braces and all.
        {R"({\rtf1 a{\*\blipuid x}{\pict\bin3 }{\}b})", "ab"},
        // Text after the document's group is no part of it.
        {R"({\rtf1 in}out)", "in"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlainTextOfRtf(row.rtf), row.text) << row.rtf;
}

TEST(RichText, BadInputGivesTextAndNeverFails)
{
    struct Row {
        const char* rtf;
        const char* text;
    };
    const Row rows[] = {
        // Not rich text at all: shown as it stands, bytes that are no UTF-8 replaced.
        {"Plain {readme}\\par", "Plain {readme}\\par"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},
        // Unbalanced groups: a missing end ends with the bytes, an extra end ends the document.
        {R"({\rtf1 a{\b b)", "ab"},
        {R"({\rtf1 a}}b)", "a"},
        {R"({\rtf1{\fonttbl{\f0 Arial;})", ""},
        // "\'" without two hex digits: U+FFFD and the characters stay text.
        {R"({\rtf1 a\'zzb\'4)", "a\xEF\xBF\xBDzzb\xEF\xBF\xBD" "4"},
        // "\uN" outside the 16-bit range, and lone surrogates: U+FFFD.
        {R"({\rtf1 \u70000?a\u99999999999999?b})", "\xEF\xBF\xBD" "a\xEF\xBF\xBD" "b"},
        {R"({\rtf1 \u-10179?x\u-8694?y})", "\xEF\xBF\xBDx\xEF\xBF\xBDy"},
        // An unknown code page keeps 1252; a trailing backslash is nothing.
        {R"({\rtf1\ansicpg99999 \'e9\)", "\xC3\xA9"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlainTextOfRtf(row.rtf), row.text) << row.rtf;
}
