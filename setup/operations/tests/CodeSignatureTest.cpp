/*
 * Checks files that carry their signatures at the end, from the byte layout up to the script
 * command. The first test builds the layout by hand and feeds damaged variants to the splitter;
 * the next one proves that the signing script produces that same layout. The remaining tests write
 * signed bytes to the machine and ask for trust, signer name and match. They depend on the fixture
 * having added the test root as trusted beforehand.
 */
#include "setup/engine/VariableManager.h"
#include "setup/machine/TrustStore.h"
#include "setup/operations/CodeSignature.h"
#include "setup/operations/SignedFile.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/StatementRunner.h"
#include "setup/operations/tests/TestCertificates.h"
#include "setup/operations/tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Lowest byte first, whatever the byte order of the host: 1000, which is 0x3E8, becomes E8 03 00
// 00.
std::string littleEndianBytes(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

class CodeSignatureTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        // Without this root no test certificate would lead to a trusted one, and the positive
        // cases would fail.
        OperationsFixture::SetUp();
        ASSERT_TRUE(AddTrustedRoot(TestCertificates() / "root.pem"));
    }

    const std::string content_ = std::string(1000, 'z') + "payload";
};

TEST(SignedFileLayout, DamagedFootersAndEntriesAreRefused)
{
    // An entry is a four-byte length and the signature, here 4 + 3 = 7 bytes. The footer adds the
    // number of entries, their total size of 7 and an eight-character marker.
    const std::string entry = littleEndianBytes(3) + "sig";
    const std::string good = "content" + entry + littleEndianBytes(1) + littleEndianBytes(7) + "ZUBSIGN1";
    const std::optional<SignedFileParts> parts = SplitSignedFile(good);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->content, "content");
    ASSERT_EQ(parts->entries.size(), 1u);
    EXPECT_EQ(parts->entries[0], "sig");

    // Besides a missing or wrong marker, the numbers must agree with the bytes. Refused are a
    // count of 0, a count of 2 over one entry, a total or an entry length beyond the file, and a
    // stray "x" that the total of 8 covers but no entry owns. The last case has a total near the
    // 32-bit limit, where careless addition would wrap.
    const std::string damaged[] = {
        "",
        "content",
        "content" + entry + littleEndianBytes(1) + littleEndianBytes(7) + "ZUBSIGN2",
        "content" + entry + littleEndianBytes(0) + littleEndianBytes(7) + "ZUBSIGN1",
        "content" + entry + littleEndianBytes(1) + littleEndianBytes(4000) + "ZUBSIGN1",
        "content" + littleEndianBytes(900) + "sig" + littleEndianBytes(1) + littleEndianBytes(7) + "ZUBSIGN1",
        "content" + entry + littleEndianBytes(2) + littleEndianBytes(7) + "ZUBSIGN1",
        "content" + entry + "x" + littleEndianBytes(1) + littleEndianBytes(8) + "ZUBSIGN1",
        littleEndianBytes(1) + littleEndianBytes(0xFFFFFFFF) + "ZUBSIGN1",
    };
    for (const std::string& bytes : damaged)
        EXPECT_FALSE(SplitSignedFile(bytes)) << testing::PrintToString(bytes);
}

TEST_F(CodeSignatureTest, TheSigningScriptAppendsOneEntryAndTheFooter)
{
    const std::string content(1000, '\x5A');
    const std::string signed1 = SignedBytes(content, {"acme"});
    const std::optional<SignedFileParts> parts = SplitSignedFile(signed1);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->entries.size(), 1u);
    const std::size_t signature = parts->entries[0].size();
    // Content, length field, signature and the footer of 4 + 4 + 8 bytes; nothing else is added.
    EXPECT_EQ(signed1.size(), 1000 + 4 + signature + 16);
    EXPECT_EQ(signed1.substr(0, 1000), content);
    EXPECT_EQ(signed1.substr(1000, 4), littleEndianBytes(static_cast<std::uint32_t>(signature)));
    // The total in the footer includes the length field of the entry, hence the signature size
    // plus 4.
    EXPECT_EQ(signed1.substr(signed1.size() - 16), littleEndianBytes(1) + littleEndianBytes(static_cast<std::uint32_t>(signature + 4)) + "ZUBSIGN1");
}

TEST_F(CodeSignatureTest, TrustAndSignerOfEachKindOfFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool trusted;
        std::string signer; // "" when no single trusted signer
    };
    std::string changed = SignedBytes(content_, {"acme"});
    // Flips one bit of the content after signing. The layout still splits, but the signature no
    // longer fits the content.
    changed[5] ^= 1;
    // One untrusted entry spoils a file that also has a good one. Two trusted entries keep the
    // file trusted, yet leave no single signer to name, so a match with either name fails too.
    const Case cases[] = {
        {"signed by Acme", SignedBytes(content_, {"acme"}), true, "Acme Software"},
        {"signed by another vendor", SignedBytes(content_, {"other"}), true, "Other Vendor"},
        {"two entries", SignedBytes(content_, {"acme", "other"}), true, ""},
        {"one content byte changed", changed, false, ""},
        {"an untrusted root", SignedBytes(content_, {"stranger"}), false, ""},
        {"an expired certificate", SignedBytes(content_, {"expired"}), false, ""},
        {"a certificate not for code", SignedBytes(content_, {"server"}), false, ""},
        {"a good and an untrusted entry", SignedBytes(content_, {"acme", "stranger"}), false, ""},
        {"not signed", content_, false, ""},
        {"a digest algorithm that is an HMAC", FuzzFixture("code_signature", "digest_algorithm_hmac"), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteMachineFile("C:\\Media\\file.7zip", c.bytes);
        EXPECT_EQ(VerifyFileTrust("C:\\Media\\file.7zip"), c.trusted);
        // A failed lookup must leave the caller's text alone, which this value makes visible.
        std::string name = "unchanged";
        EXPECT_EQ(GetSignerName("C:\\Media\\file.7zip", name), !c.signer.empty());
        EXPECT_EQ(name, c.signer.empty() ? "unchanged" : c.signer);
        EXPECT_EQ(IsSignedBy("C:\\Media\\file.7zip", "Acme Software"), c.signer == "Acme Software");
    }
    EXPECT_FALSE(VerifyFileTrust("C:\\Media\\missing.7zip"));
}

TEST_F(CodeSignatureTest, SignerNamesAreComparedExactly)
{
    WriteMachineFile("C:\\Media\\file.7zip", SignedBytes(content_, {"acme"}));
    EXPECT_TRUE(IsSignedBy("C:\\Media\\file.7zip", "Acme Software"));
    // Neither a difference in case nor a trailing space is forgiven.
    EXPECT_FALSE(IsSignedBy("C:\\Media\\file.7zip", "acme software"));
    EXPECT_FALSE(IsSignedBy("C:\\Media\\file.7zip", "Acme Software "));
}

TEST_F(CodeSignatureTest, TheCommandStoresTheSignerTrustOrMatch)
{
    WriteMachineFile("C:\\Media\\good.7zip", SignedBytes(content_, {"acme"}));
    WriteMachineFile("C:\\Media\\bad.7zip", SignedBytes(content_, {"stranger"}));
    struct Case {
        const char* file;
        const char* expected;
        const char* result;
    };
    // The second argument selects the question: "?" stores the signer's name, an empty text stores
    // whether the file is trusted, and other text stores whether it equals the signer's name.
    const Case cases[] = {
        {"C:\\Media\\good.7zip", "?", "Acme Software"},
        {"C:\\Media\\bad.7zip", "?", ""},
        {"C:\\Media\\good.7zip", "", "TRUE"},
        {"C:\\Media\\bad.7zip", "", "FALSE"},
        {"C:\\Media\\good.7zip", "Acme Software", "TRUE"},
        {"C:\\Media\\good.7zip", "Other Vendor", "FALSE"},
        {"C:\\Media\\bad.7zip", "Acme Software", "FALSE"},
    };
    for (const Case& c : cases) {
        // A value that none of the cases expects, so a command that stored nothing would be
        // noticed, even where the result is empty.
        SetVariable("RESULT", "before", "test");
        RunStatements({{"Verify Code Signature", {c.file, c.expected, "RESULT"}}});
        EXPECT_EQ(GetVariable("RESULT"), c.result) << c.file << " " << c.expected;
    }
}

}
