#include "framework/project/FileHeaderStringChecker.h"

#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr char kCurrent[] = "VANTORELL DATA FILE - ZENTROVA ";

Bytes FileBeginning(const std::string& text)
{
    Bytes bytes(text.begin(), text.end());
    // Binary data after the header, as a file has it.
    bytes.insert(bytes.end(), {0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0x00, 0x9C});
    return bytes;
}

struct TCheck {
    CFileHeaderStringChecker::EResult result;
    int id;
    ULONGLONG consumed;
};

TCheck Check(const Bytes& bytes, const std::map<int, CString>& headers)
{
    CFileHeaderStringChecker checker;
    checker.SetHeaders(headers);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    int id = -1;
    const CFileHeaderStringChecker::EResult result = checker.CheckHeader(ar, id);
    return {result, id, file.GetPosition()};
}

TEST(FileHeaderStringChecker, TheLongestMatchWinsAndAMatchAfterOthersNeedsAReopen)
{
    const std::map<int, CString> all = {{0, kCurrent}, {1, "VXL DATA FILE"}, {2, "VANTORELL DATA FILE"}};
    const struct {
        const char* file;
        std::map<int, CString> headers;
        TCheck expected;
    } cases[] = {
        // 19 bytes of the older header, then 12 more for the current one, which differ.
        {"VANTORELL DATA FILE", all, {CFileHeaderStringChecker::MATCH_NEEDS_REOPEN, 2, 31}},
        {kCurrent, all, {CFileHeaderStringChecker::MATCH_NEEDS_REOPEN, 0, 31}},
        // Only the first candidate is examined: the others' beginnings differ.
        {"VXL DATA FILE", all, {CFileHeaderStringChecker::MATCH, 1, 13}},
        {"Some text file of notes", all, {CFileHeaderStringChecker::NO_MATCH, -1, 13}},
        // The second pass knows one header.
        {"VANTORELL DATA FILE", {{2, "VANTORELL DATA FILE"}}, {CFileHeaderStringChecker::MATCH, 2, 19}},
        {kCurrent, {{0, kCurrent}}, {CFileHeaderStringChecker::MATCH, 0, 31}},
    };
    for (const auto& each : cases) {
        const TCheck found = Check(FileBeginning(each.file), each.headers);
        EXPECT_EQ(found.result, each.expected.result) << each.file;
        EXPECT_EQ(found.id, each.expected.id) << each.file;
        EXPECT_EQ(found.consumed, each.expected.consumed) << each.file;
    }
}

TEST(FileHeaderStringChecker, AFileShorterThanAHeaderMatchesNothing)
{
    const std::map<int, CString> all = {{0, kCurrent}, {1, "VXL DATA FILE"}, {2, "VANTORELL DATA FILE"}};
    for (const char* text : {"", "VANTO", "VANTORELL DATA FI"}) {
        const Bytes bytes(text, text + std::strlen(text));
        EXPECT_EQ(Check(bytes, all).result, CFileHeaderStringChecker::NO_MATCH) << text;
    }
}

TEST(FileHeaderStringChecker, CandidatesOfEqualLengthKeepTheirOrder)
{
    // Both six characters long: the second one of the map is tried after the first.
    const TCheck found = Check(FileBeginning("ABCDEF"), {{4, "ABCDEF"}, {7, "ABCDEF"}});
    EXPECT_EQ(found.result, CFileHeaderStringChecker::MATCH_NEEDS_REOPEN);
    EXPECT_EQ(found.id, 7);
}

} // namespace
