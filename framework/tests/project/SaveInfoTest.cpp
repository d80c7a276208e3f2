/*
 * Tests the text form of a save history. A record is six fields joined by 0x10, records are joined
 * by 0x11, the characters are stored as twice their code, and 0x12 fills the text up to 1024
 * characters. FormatSaveRecord gives one record in plain form, FormatSaveHistory encodes a list of
 * them, and ParseSaveHistory turns the text back into records. A replaceable clock supplies the
 * date for a new record.
 */
#include "framework/project/SaveInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CSaveInfo Save(const char* date, const char* version = "1.5.106.2269", const char* text4 = "5.0")
{
    // Fields not set here stay empty, and an empty field is written as {none}.
    CSaveInfo save;
    save.m_SaveDate = date;
    save.m_VersionText = version;
    save.m_IdentificationText4 = text4;
    return save;
}

// Each character stored as twice its code, the separators as they are.
std::string Encoded(const std::string& text)
{
    std::string encoded;
    // Twice '2' (0x32) is 0x64 and twice '-' (0x2D) is 0x5A. Codes up to 0x7F still fit into one
    // byte when doubled.
    for (char c : text)
        encoded += (c == 0x10 || c == 0x11 || c == 0x12) ? c : static_cast<char>(static_cast<unsigned char>(c) * 2);
    return encoded;
}

TEST(SaveHistory, ARecordIsSixFieldsWithNoneForTheEmptyOnes)
{
    // The literals are split after \x10 because a hex escape would take the digits that follow as
    // part of its number.
    EXPECT_EQ(FormatSaveRecord(Save("2026-12-05")).str(),
              "2026-12-05\x10" "1.5.106.2269\x10" "5.0\x10{none}\x10{none}\x10{none}");
}

TEST(SaveHistory, OneRecordIsEncodedAndPaddedToTheFullLength)
{
    const std::string text = FormatSaveHistory({Save("2026-12-05")}).str();
    ASSERT_EQ(text.size(), 1024U);
    const std::string record = "2026-12-05\x10" "1.5.106.2269\x10" "5.0\x10{none}\x10{none}\x10{none}";
    // The fields have 10 + 12 + 3 + 6 + 6 + 6 = 43 characters, and the five separators make it 48.
    ASSERT_EQ(record.size(), 48U);
    EXPECT_EQ(text.substr(0, 48), Encoded(record));
    // Spelled out by hand, so that the encoding is also checked without the Encoded helper.
    EXPECT_EQ(text.substr(0, 12), std::string("\x64\x60\x64\x6c\x5a\x62\x64\x5a\x60\x6a\x10\x62"));
    EXPECT_EQ(text[48], '\x11');
    // 48 characters of record, one 0x11 and 975 of padding make 1024.
    EXPECT_EQ(text.substr(49), std::string(975, '\x12'));
}

TEST(SaveHistory, ALongHistoryKeepsItsOldestWholeRecordsWithoutPadding)
{
    std::vector<CSaveInfo> history;
    for (int day = 1; day <= 22; ++day) {
        char date[16];
        // The two-digit day keeps every record at 48 characters, on which the sums below depend.
        std::snprintf(date, sizeof date, "2026-01-%02d", day);
        history.push_back(Save(date));
    }
    // 22 records of 48 characters and 21 separators make 1077; the first 1024 end inside the
    // 21st record, so the text ends before the 20th separator: 20 x 48 + 19 = 979.
    const std::string text = FormatSaveHistory(history).str();
    EXPECT_EQ(text.size(), 979U);
    const std::vector<CSaveInfo> read = ParseSaveHistory(text);
    ASSERT_EQ(read.size(), 20U);
    EXPECT_EQ(read.front().m_SaveDate, "2026-01-01");
    EXPECT_EQ(read.back().m_SaveDate, "2026-01-20");
}

TEST(SaveHistory, RepeatedRecordsAfterTheFirstAreWrittenOnce)
{
    const std::vector<CSaveInfo> read =
        ParseSaveHistory(FormatSaveHistory({Save("2026-01-01"), Save("2026-01-02"), Save("2026-01-03"), Save("2026-01-02"), Save("2026-01-01")}));
    std::vector<std::string> dates;
    for (const CSaveInfo& save : read)
        dates.push_back(save.m_SaveDate.str());
    // The second "2026-01-02" is dropped, but the repeated "2026-01-01" comes back: a repeat of
    // the very first record is kept.
    EXPECT_EQ(dates, (std::vector<std::string>{"2026-01-01", "2026-01-02", "2026-01-03", "2026-01-01"}));
}

TEST(SaveHistory, OnlySevenBitTextSurvivesAndASeparatorInAFieldEmptiesItsRecord)
{
    const std::vector<CSaveInfo> read = ParseSaveHistory(FormatSaveHistory(
        {Save("2026-02-01", "caf\xE9"), Save("2026-02-02", "tab\there"), Save("2026-02-03", "back\bspace"), Save("2026-02-04")}));
    ASSERT_EQ(read.size(), 4U);
    // Twice 0xE9 is 0x1D2, of which one byte keeps 0xD2. Halved again that is 0x69, the letter i.
    EXPECT_EQ(read[0].m_VersionText, "cafi");
    // The placeholder comes back as text; parsing does not turn it into an empty field again.
    EXPECT_EQ(read[0].m_IdentificationText1, "{none}");
    // A tab is stored as padding and stays padding.
    EXPECT_EQ(read[1].m_VersionText, "tab\x12here");
    // Character 8 is stored as a field separator: seven fields, so six empty ones.
    EXPECT_TRUE(read[2].m_SaveDate.IsEmpty());
    EXPECT_TRUE(read[2].m_VersionText.IsEmpty());
    // The damaged record still takes its place in the list, and the one after it is read as usual.
    EXPECT_EQ(read[3].m_SaveDate, "2026-02-04");
}

TEST(SaveHistory, AnyTextParses)
{
    const struct {
        std::string text;
        std::size_t records;
    } cases[] = {
        {"", 0},
        {std::string(1024, '\x12'), 0},
        {"\x11\x11\x11", 3},
        {std::string(3000, 'A'), 1},
        {"one\x10two\x11", 1},
        {std::string("\x00\xFF\x80\x11\x12", 5), 1},
    };
    // None of the texts holds a record of six fields, so all records read are empty. A separator
    // at the end closes its record without starting another, and padding alone gives none.
    for (const auto& each : cases) {
        const std::vector<CSaveInfo> read = ParseSaveHistory(CString(each.text));
        EXPECT_EQ(read.size(), each.records) << each.text.size();
        for (const CSaveInfo& save : read)
            EXPECT_TRUE(save.m_SaveDate.IsEmpty());
    }
}

TEST(SaveHistory, TheSaveDateIsTheClocksLocalDate)
{
    std::tm noon{};
    // std::tm counts years from 1900 and months from 0, so 11 is December. With tm_isdst at -1,
    // mktime works out daylight saving time itself.
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 11;
    noon.tm_mday = 5;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t when = std::mktime(&noon);
    SetSaveHistoryClock([when] { return when; });
    const CSaveInfo save = MakeCurrentSaveInfo(nullptr);
    // The clock is shared by the whole program, so it is put back as soon as the record is made.
    SetSaveHistoryClock(nullptr);
    EXPECT_EQ(save.m_SaveDate, "2026-12-05");
    EXPECT_TRUE(save.m_VersionText.IsEmpty());
}

} // namespace
