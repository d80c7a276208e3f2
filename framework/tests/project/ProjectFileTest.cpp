/*
 * Checks the frame around a project's data on disk and the repeated passes needed to read it. A
 * file is a header, a version, the data and, from version 2 on, a flag with an optional history
 * string. WriteProjectFile is compared with bytes written out by hand, while ReadProjectFile is
 * driven by ReadPasses, which starts over whenever a pass asks for it. What one pass learns about
 * the header reaches the next through the shared TProjectFileRetry.
 */
#include "framework/project/ProjectFile.h"

#include "framework/project/ZvtDocumentData.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

constexpr char kHeader[] = "VANTORELL DATA FILE - ZENTROVA ";

// Document data of one 32-bit value, with the older header 2 and, when asked, a redirect of
// current files of one version to it.
class CValueData : public CZvtDocumentData {
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    void GetLegacyHeaders(std::map<int, CString>& headers) const override { headers[2] = "VANTORELL DATA FILE"; }
    BOOL GetHeaderRedirect(DWORD& version, int& headerId) const override
    {
        // Version 0 stands for no redirect: the outputs are filled in regardless, and the return
        // value says whether they apply.
        version = m_redirectedVersion;
        headerId = 2;
        return m_redirectedVersion != 0;
    }
    void ReadLegacyFile(CArchive& ar, int headerId) override
    {
        m_legacyReads.push_back(headerId);
        ar >> m_value;
    }

    DWORD m_value = 0;
    DWORD m_redirectedVersion = 0;
    std::vector<int> m_legacyReads;
};

Bytes CurrentFile(DWORD version, DWORD value, std::optional<std::string> history)
{
    // The header is 31 characters long, its trailing space included; the terminating null is left
    // out.
    Bytes bytes(kHeader, kHeader + 31);
    AppendBytes(bytes, version);
    AppendBytes(bytes, value);
    // A version 1 file ends after the value, so a history passed with that version is ignored.
    if (version >= 2) {
        AppendBytes(bytes, DWORD(history.has_value() ? 1 : 0));
        if (history.has_value())
            AppendShortString(bytes, history->c_str());
    }
    return bytes;
}

struct TPasses {
    int passes = 0;
    std::optional<CString> history;
    bool failed = false;
};

// Reads the bytes as the document does: again, knowing the header, while a pass asks for it
// (three passes at most).
TPasses ReadPasses(const Bytes& bytes, CValueData& data)
{
    // Lives outside the loop because it carries the header found by one pass into the next.
    TProjectFileRetry retry;
    TPasses result;
    while (result.passes < 3) {
        ++result.passes;
        // Cleared before each pass; a request left over from an earlier one would make a real
        // failure look like another retry.
        retry.requestedThisPass = false;
        // A new file object puts each pass back at the first byte.
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        try {
            result.history = ReadProjectFile(ar, kHeader, data, retry);
            result.failed = false;
            return result;
        } catch (const CArchiveException&) {
            result.failed = true;
            // An exception serves two purposes: with a request it means read again, without one
            // the file cannot be read.
            if (!retry.requestedThisPass)
                return result;
        }
    }
    return result;
}

TEST(ProjectFile, TheFrameIsTheHeaderTheVersionTheDataTheFlagAndTheHistory)
{
    CValueData data;
    data.m_value = 0x0A0B0C0D;
    CMemFile file;
    {
        // The archive buffers its output, so it must be destroyed at the end of this block before
        // the file's bytes are compared.
        CArchive ar(&file, CArchive::store);
        WriteProjectFile(ar, FormatProjectFileHeader("ZENTROVA"), data, CString(std::string(1024, '\x12')));
    }
    Bytes expected(kHeader, kHeader + 31);
    // Numbers are stored low byte first. After version, value and flag comes the string length:
    // 1024 does not fit in one byte, so 0xFF announces a WORD, and 00 04 is 0x0400.
    expected.insert(expected.end(), {0x02, 0x00, 0x00, 0x00, 0x0D, 0x0C, 0x0B, 0x0A, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x04});
    expected.insert(expected.end(), 1024, 0x12);
    EXPECT_EQ(file.GetData(), expected);

    CMemFile without;
    {
        CArchive ar(&without, CArchive::store);
        WriteProjectFile(ar, kHeader, data, std::nullopt);
    }
    // Without a history the flag is still written, as 0, and nothing follows it: 43 bytes in all.
    EXPECT_EQ(without.GetData().size(), 31U + 4 + 4 + 4);
    EXPECT_EQ(without.GetData().back(), 0x00);
}

TEST(ProjectFile, EachKindOfFileIsReadOnTheRightPass)
{
    // The redirected row expects the value 5, which is the file's version: the older reader starts
    // right after the 31-byte header, where the version lies. The cut row keeps 33 bytes, so the
    // header matches in the first pass and the second fails halfway through the version.
    const struct {
        const char* name;
        Bytes bytes;
        DWORD redirected;
        int passes;
        bool failed;
        DWORD value;
        std::vector<int> legacy;
        std::optional<std::string> history;
    } cases[] = {
        {"current", CurrentFile(2, 7, std::string("saved")), 0, 2, false, 7, {}, std::string("saved")},
        {"current without history", CurrentFile(2, 7, std::nullopt), 0, 2, false, 7, {}, std::nullopt},
        {"version 1 has no flag", CurrentFile(1, 7, std::nullopt), 0, 2, false, 7, {}, std::nullopt},
        {"version 3 reads like 2", CurrentFile(3, 7, std::string("h")), 0, 2, false, 7, {}, std::string("h")},
        {"older", [] { Bytes b{'V', 'A', 'N', 'T', 'O', 'R', 'E', 'L', 'L', ' ', 'D', 'A', 'T', 'A', ' ', 'F', 'I', 'L', 'E'};
                       // Header and value take 23 bytes; the zeros bring the file to 40, beyond
                       // the 31 bytes of the current header.
                       AppendBytes(b, DWORD(9)); b.resize(40, 0); return b; }(),
         0, 2, false, 9, {2}, std::nullopt},
        // A current file of the redirected version is read a third time as the older header.
        {"redirected", CurrentFile(5, 7, std::nullopt), 5, 3, false, 5, {2}, std::nullopt},
        {"unknown", Bytes(60, 'x'), 0, 1, true, 0, {}, std::nullopt},
        {"cut after the header", [] { Bytes b = CurrentFile(2, 7, std::nullopt); b.resize(33); return b; }(), 0, 2, true, 0, {}, std::nullopt},
    };
    for (const auto& each : cases) {
        CValueData data;
        data.m_redirectedVersion = each.redirected;
        const TPasses read = ReadPasses(each.bytes, data);
        EXPECT_EQ(read.passes, each.passes) << each.name;
        EXPECT_EQ(read.failed, each.failed) << each.name;
        // After a failure the contents of the data object are not specified, so only the pass
        // count and the failure are checked.
        if (each.failed)
            continue;
        EXPECT_EQ(data.m_value, each.value) << each.name;
        EXPECT_EQ(data.m_legacyReads, each.legacy) << each.name;
        EXPECT_EQ(read.history.has_value(), each.history.has_value()) << each.name;
        // The check above does not stop the test, so both sides are tested again before either
        // optional is dereferenced.
        if (read.history.has_value() && each.history.has_value()) {
            EXPECT_EQ(read.history->str(), *each.history) << each.name;
        }
    }
}

} // namespace
