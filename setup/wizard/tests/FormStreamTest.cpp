/*
 * Checks how dialog forms are read from binary streams and from text, and written back.
 * FormStreamReader::readDialogFile() takes both forms of input, ReadFormText() the text alone, and
 * WriteDialogFile() produces the binary file, so most round trips write a form, read it again and
 * compare the two objects. Damaged input is made by hand, byte by byte, and run through ErrorOf(),
 * which turns a refusal into its message. The last test runs the converter program and compares
 * its file with the text read in this process.
 */
#include "setup/wizard/FormStreamReader.h"
#include "setup/wizard/FormStreamWriter.h"
#include "setup/wizard/FormTextReader.h"

#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

extern const char* const zvZubdfmProgram;

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string DataFile(const std::string& name)
{
    // Opened as binary so that line ends arrive unchanged. A file that cannot be opened gives an
    // empty string, not an error.
    std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One TButton named Button1 with Tag 1, written byte by byte.
const std::string kButtonStream = std::string("TPF0") + "\x07TButton" + "\x07" "Button1" + "\x03Tag" + "\x02\x01" + '\0' + '\0';

// Puts a stream behind a 32-bit resource file's start: an empty 32-byte entry, then the form's own
// entry header.
std::string With32BitHeader(const std::string& stream)
{
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    std::string bytes("\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0", 16);
    bytes.append(16, '\0');
    const auto size = static_cast<std::uint32_t>(stream.size());
    // The size is little-endian with its upper two bytes fixed at zero, so streams must stay below
    // 65536 bytes. The 28 bytes of kButtonStream give 1C 00 00 00.
    bytes += std::string{static_cast<char>(size), static_cast<char>(size >> 8), '\0', '\0'};
    bytes += std::string("\x20\0\0\0" "\xff\xff\x0a\0" "\xff\xff\x01\0", 12); // header size 32, RCDATA, id 1
    bytes.append(16, '\0');
    return bytes + stream;
}

// Wraps a stream in the older, shorter header: an FF byte, the type 10, a zero-terminated name,
// two more bytes, then the size, with the same limit of 65535 bytes.
std::string With16BitHeader(const std::string& stream)
{
    std::string bytes("\xff\x0a\0" "TFORM1\0" "\x30\x10", 12);
    const auto size = static_cast<std::uint32_t>(stream.size());
    bytes += std::string{static_cast<char>(size), static_cast<char>(size >> 8), '\0', '\0'};
    return bytes + stream;
}

void ExpectButtonWithTagOne(const FormObject& form)
{
    EXPECT_EQ(form.className, "TButton");
    EXPECT_EQ(form.name, "Button1");
    // Stops here on a wrong count, as the lines below index the first property. It ends this
    // helper only, not the calling test.
    ASSERT_EQ(form.properties.size(), 1U);
    EXPECT_EQ(form.properties[0].name, "Tag");
    EXPECT_EQ(form.properties[0].value.kind, FormValueKind::Integer);
    EXPECT_EQ(form.properties[0].value.integer, 1);
    EXPECT_TRUE(form.children.empty());
}

// Gives the message of the refusal, or an empty string if the bytes were read. Other exceptions
// are not caught and fail the test.
std::string ErrorOf(const std::string& bytes)
{
    try {
        FormStreamReader::readDialogFile(bytes);
    } catch (const FormStreamError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(FormStream, AHandWrittenStreamReadsBehindEitherHeader)
{
    ExpectButtonWithTagOne(FormStreamReader::readDialogFile(With32BitHeader(kButtonStream)));
    ExpectButtonWithTagOne(FormStreamReader::readDialogFile(With16BitHeader(kButtonStream)));
    // readBinary() takes the stream without a header, while readDialogFile() needs one; writing
    // adds it.
    EXPECT_EQ(FormStreamReader::readDialogFile(WriteDialogFile(FormStreamReader::readBinary(kButtonStream))),
        FormStreamReader::readBinary(kButtonStream));
}

TEST(FormStream, OtherStartsAreNoFormStream)
{
    // kButtonStream is a good form and is refused just for having no header. "objectless" shows
    // that beginning with the letters of "object" does not make a text, and TPF1 is a wrong
    // signature behind a right header.
    for (const std::string& bytes : {std::string(), kButtonStream, std::string("MZ\x90\0", 4), std::string("objectless"),
             With32BitHeader("TPF1" + kButtonStream.substr(4))})
        EXPECT_EQ(ErrorOf(bytes), "Invalid stream format") << bytes;
}

TEST(FormStream, DamagedStreamsAreRefusedWithoutReadingPastTheirEnd)
{
    const std::string valid = WriteDialogFile(ReadFormText(DataFile("welcome.txt")));
    // Cut anywhere before its padding (at most three bytes), the file holds no form.
    for (std::size_t size = 0; size + 3 < valid.size(); ++size)
        EXPECT_NE(ErrorOf(valid.substr(0, size)), "") << size;
    // A component up to the start of its properties. "\x07" stands apart from "Button1" because B
    // is a hexadecimal digit and would be taken into the escape.
    const std::string head = std::string("TPF0") + "\x07TButton" + "\x07" "Button1";
    const std::vector<std::string> streams = {
        head + "\x03Tag" + "\x7f" + '\0' + '\0',                          // unknown value tag
        head + "\x05Items" + "\x01" + "\x02\x01\x02\x02\x02\x03",          // a list without its end
        head + "\x07" "Caption" + "\x0c\xff\xff\xff\x7f" "abc" + '\0' + '\0', // a long string longer than the file
        head + "\x07" "Caption" + "\x12\xff\xff\xff\xff" "a\0" + '\0' + '\0', // a wide one
        head + "\x07" "Caption" + "\x06\x20" "abc" + '\0' + '\0',          // a short one
        head + "\x04" "Data" + "\x0a\x10\0\0\0" "abc" + '\0' + '\0',       // binary
    };
    // The header states the damaged stream's true size, so the refusal has to come from what is
    // inside the stream. Which message it gives is left open.
    for (const std::string& stream : streams)
        EXPECT_NE(ErrorOf(With32BitHeader(stream)), "") << stream;
}

TEST(FormStream, NestingIsLimited)
{
    // Each level is a panel whose zero byte ends its properties, so the next panel becomes its
    // child. The zeros at the end close the children of all levels, one each.
    const auto nestedComponents = [](int depth) {
        std::string stream = "TPF0";
        for (int level = 0; level < depth; ++level)
            stream += std::string("\x06TPanel") + "\x01P" + '\0';
        return With32BitHeader(stream + std::string(static_cast<std::size_t>(depth), '\0'));
    };
    // The limit itself is allowed and one level more is refused.
    EXPECT_NO_THROW(FormStreamReader::readDialogFile(nestedComponents(FormStreamMaxDepth)));
    EXPECT_EQ(ErrorOf(nestedComponents(FormStreamMaxDepth + 1)), "Components nest too deep");

    // One panel with a property L holding lists within lists. Of the depth + 2 zeros, depth close
    // the lists, one ends the properties and one the children.
    const auto nestedLists = [](int depth) {
        return With32BitHeader(std::string("TPF0") + "\x06TPanel" + "\x01P" + "\x01L" + std::string(static_cast<std::size_t>(depth), '\x01')
            + std::string(static_cast<std::size_t>(depth + 2), '\0'));
    };
    // Two levels below the limit must pass and the limit itself must fail; the depth between them
    // is not pinned down.
    EXPECT_NO_THROW(FormStreamReader::readDialogFile(nestedLists(FormStreamMaxDepth - 2)));
    EXPECT_EQ(ErrorOf(nestedLists(FormStreamMaxDepth)), "Values nest too deep");

    std::string text;
    // Counting from 0 up to and including the limit makes one object more than is allowed, and the
    // loop below writes as many ends.
    for (int level = 0; level <= FormStreamMaxDepth; ++level)
        text += "object P: TPanel\n";
    for (int level = 0; level <= FormStreamMaxDepth; ++level)
        text += "end\n";
    EXPECT_THAT(ErrorOf(text), testing::HasSubstr("nest too deep"));
}

TEST(FormStream, EveryValueKindSurvivesTheTextAndBinaryForms)
{
    // The integers need different widths: -3 fits one signed byte, 300 needs two bytes, 100000
    // four and 10000000000 eight. The suffix s marks a Single and c a Currency; a number without
    // either is a plain float.
    const std::string text = "object Form1: TForm1\n"
                             "  Caption = 'It''s'#13#10'two' +\n"
                             "    ' lines'\n"
                             "  Hint = #1042#1099'бор'\n"
                             "  Left = -3\n"
                             "  Width = 300\n"
                             "  Big = 100000\n"
                             "  Huge = 10000000000\n"
                             "  Color = $00FFFFFF\n"
                             "  Ratio = 1.500000000000000000\n"
                             "  Small = 0.25s\n"
                             "  Money = 12.5c\n"
                             "  Visible = False\n"
                             "  Enabled = True\n"
                             "  Align = alTop\n"
                             "  Font.Style = [fsBold, fsItalic]\n"
                             "  Items.Strings = (\n"
                             "    'a'\n"
                             "    'b')\n"
                             "  Picture.Data = {\n"
                             "    0954506E67\n"
                             "    496D616765}\n"
                             "  Panels = <\n"
                             "    item\n"
                             "      Width = 50\n"
                             "    end\n"
                             "    item\n"
                             "    end>\n"
                             "  PopupMenu = nil\n"
                             "  OnClick = Button1Click\n"
                             "  inline Frame1: TFrame1 [2]\n"
                             "  end\n"
                             "end\n";
    const FormObject form = ReadFormText(text);
    // The lookup ignores case: "caption" finds Caption. The value joins quoted pieces, the
    // characters 13 and 10, and a second line after the plus sign; a doubled quote stands for one.
    EXPECT_EQ(form.property("caption")->value.text, "It's\r\ntwo lines");
    // #1042 and #1099 are character numbers, the first two letters of the word, and the result is
    // held as UTF-8.
    EXPECT_EQ(form.property("Hint")->value.text, "Выбор");
    EXPECT_EQ(form.property("Left")->value.integer, -3);
    EXPECT_EQ(form.property("Huge")->value.integer, 10000000000);
    EXPECT_EQ(form.property("Color")->value.integer, 0xFFFFFF);
    EXPECT_EQ(form.property("Ratio")->value.number, 1.5);
    EXPECT_EQ(form.property("Money")->value.kind, FormValueKind::Currency);
    EXPECT_EQ(form.property("Visible")->value.kind, FormValueKind::Boolean);
    EXPECT_THAT(form.property("Font.Style")->value.names, testing::ElementsAre("fsBold", "fsItalic"));
    EXPECT_EQ(form.property("Items.Strings")->value.items.size(), 2U);
    // The hexadecimal digits of both lines form one run of ten bytes: 09, then the nine letters of
    // TPngImage.
    EXPECT_EQ(form.property("Picture.Data")->value.text, "\x09TPngImage");
    // The second item has no properties and still counts.
    EXPECT_EQ(form.property("Panels")->value.collection.size(), 2U);
    EXPECT_EQ(form.property("OnClick")->value.text, "Button1Click");
    ASSERT_EQ(form.children.size(), 1U);
    // The word inline sets one flag and the position in brackets the other.
    EXPECT_EQ(form.children[0].flags, FormFlagInline | FormFlagChildPos);
    EXPECT_EQ(form.children[0].childPos, 2);

    EXPECT_EQ(FormStreamReader::readDialogFile(WriteDialogFile(form)), form);
}

// A name's length byte of 240 or more reads as a flags prefix, and a child's of 0 as the end of
// the children, unless a prefix stands before it.
TEST(FormStream, ClassNamesOfEveryLengthSurviveTheBinaryForm)
{
    // The lengths sit on both sides of each boundary: 0 and 1, 239 and 240, and 255, the largest a
    // length byte can hold.
    for (const std::size_t length : {0U, 1U, 239U, 240U, 255U}) {
        FormObject form = ReadFormText("object Form1: TForm1\n  object Child: TButton\n  end\n"
                                       "  object Other: TButton\n  end\nend\n");
        // The root and its first child get the same class name, so both places are tried. The
        // second child, Other, would be lost if the first were taken for the end of the children.
        form.className = std::string(length, 'T');
        form.children[0].className = form.className;
        EXPECT_EQ(FormStreamReader::readDialogFile(WriteDialogFile(form)), form) << length;
    }
}

TEST(FormStream, BadTextIsRefusedWithItsLine)
{
    // The first five have an open string, a missing value, an open list, an odd number of
    // hexadecimal digits and an object without its end. A Single ends near 3.4e38. A Currency is
    // stored times 10000, so 1e15 would need 1e19, more than the 9.22e18 of a signed 64-bit
    // integer.
    for (const std::string text : {"object A: TA\n  Caption = 'open\nend\n", "object A: TA\n  Left = \nend\n",
             "object A: TA\n  Items = ('a'\n", "object A: TA\n  Data = {0F1}\nend\n", "object A: TA\n  Left = 1\n",
             // Beyond what a Single's four bytes or a Currency's eight hold.
             "object A: TA\n  Ratio = 1e39s\nend\n", "object A: TA\n  Ratio = -3.5e38s\nend\n",
             "object A: TA\n  Money = 1e15c\nend\n"})
        EXPECT_THAT(ErrorOf(text), testing::StartsWith("Invalid form text, line")) << text;
}

// The text's digits are more than the binary form keeps: a Single reads as the nearest float.
TEST(FormStream, ASingleReadsAsTheFourBytesTheBinaryFormKeeps)
{
    const FormObject form = ReadFormText("object A: TA\n  Ratio = 0.1s\n  Top = 3.4e38s\n  Money = 9e14c\nend\n");
    // The nearest float to 0.1 is about 0.1000000015, and that is the number kept.
    EXPECT_EQ(form.property("Ratio")->value.number, static_cast<double>(0.1f));
    EXPECT_EQ(form.property("Top")->value.number, static_cast<double>(3.4e38f));
    // 9e14 times 10000 is 9e18, which still fits in 64 bits.
    EXPECT_EQ(form.property("Money")->value.integer, 9000000000000000000);
    // Equal only because the text reader has already rounded to what the binary form can hold.
    EXPECT_EQ(FormStreamReader::readDialogFile(WriteDialogFile(form)), form);
}

TEST(FormStream, TheConverterWritesADialogFileOfTheTextForm)
{
    TemporaryFolder folder;
    const std::string output = folder.path().string() + "/welcome.dfm";
    const std::string command = std::string(ZUBDFM_PROGRAM) + " " + ZV_TEST_DATA_DIR + "/welcome.txt " + output;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(output, std::ios::binary);
    const std::string dialog(std::istreambuf_iterator<char>(in), {});

    const FormObject form = FormStreamReader::readDialogFile(dialog);
    // Both sides start from the same welcome.txt, one through the converter and its file, the
    // other read directly.
    EXPECT_EQ(form, ReadFormText(DataFile("welcome.txt")));
    EXPECT_EQ(form.className, "TPoolTemplate");
    ASSERT_EQ(form.children.size(), 5U);
    EXPECT_EQ(form.children[0].children[1].className, "TShape");
    EXPECT_EQ(form.children[4].property("OnClick")->value.text, "Button1Click");
    EXPECT_EQ(form.children[4].property("Tag")->value.integer, 3);

    // A source that does not exist must give a non-zero exit status; the program's complaint is
    // kept out of the test output.
    const std::string missing = std::string(ZUBDFM_PROGRAM) + " " + folder.path().string() + "/none.txt " + output + " 2>/dev/null";
    EXPECT_NE(std::system(missing.c_str()), 0);
}
