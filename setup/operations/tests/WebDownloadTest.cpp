#include "setup/machine/TrustStore.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/UrlText.h"
#include "setup/operations/WebDownload.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/TestCertificates.h"
#include "setup/operations/tests/TestFiles.h"
#include "testsupport/LoopbackHttpServer.h"

#include <gmock/gmock.h>

#include <regex>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

std::string resourceBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

class WebDownloadTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        ResetLightMode();
    }
    void TearDown() override
    {
        ResetLightMode();
        OperationsFixture::TearDown();
    }

    // A machine whose URL-moniker service is missing: downloads use the HTTP client.
    void withoutUrlMoniker() { openMachine(std::string("Network.UrlMoniker=FALSE\n")); }

    bool download(const std::string& url, bool resume = false, const ProxySettings& proxy = {}, bool httpsOnly = false)
    {
        resume_ = resume;
        texts_.clear();
        return DownloadWithWebForm(url, Target, proxy, resume_, [this](int percent, const std::string& text) {
            percents_.push_back(percent);
            texts_.push_back(text);
            return keepGoing_;
        }, httpsOnly);
    }

    std::string target() const { return ReadFileContents(Target).value_or("<missing>"); }
    std::string part() const { return ReadFileContents(std::string(Target) + ".part").value_or("<missing>"); }

    static constexpr const char* Target = "C:\\Cache\\a.7zip";
    bool resume_ = false;
    bool keepGoing_ = true;
    std::vector<int> percents_;
    std::vector<std::string> texts_;
};

TEST(UrlText, ThousandsAndCredentials)
{
    EXPECT_EQ(FormatThousands(0, 3), "0");
    EXPECT_EQ(FormatThousands(999, 3), "999");
    EXPECT_EQ(FormatThousands(1000, 3), "1,000");
    EXPECT_EQ(FormatThousands(1234567, 3), "1,234,567");
    EXPECT_EQ(FormatThousands(123456, 3), "123,456");
    EXPECT_EQ(FormatThousands(1234567, 4), "123,4567");

    struct Case {
        std::string url, plain, user, password;
    };
    const Case cases[] = {
        {"http://user:pw@127.0.0.1:8080/a.7zip", "http://127.0.0.1:8080/a.7zip", "user", "pw"},
        {"HTTPS://a:b:c@host/x", "HTTPS://host/x", "a", "b:c"},
        {"http://127.0.0.1:8080/u:p@x", "http://127.0.0.1:8080/u:p@x", "", ""},
        {"http://user@host:80/x", "http://user@host:80/x", "", ""},
        {"http://user:pw@host", "http://user:pw@host", "", ""},
        {"ftp://user:pw@host/x", "ftp://user:pw@host/x", "", ""},
    };
    for (const Case& c : cases) {
        std::string url = c.url;
        std::string user = "old";
        std::string password = "old";
        SplitUrlCredentials(url, user, password);
        EXPECT_EQ(url, c.plain) << c.url;
        EXPECT_EQ(user, c.user) << c.url;
        EXPECT_EQ(password, c.password) << c.url;
    }
    EXPECT_EQ(UrlWithoutCredentials("https://me:secret@host/a"), "https://host/a");
}

TEST(UrlText, ProgressTexts)
{
    EXPECT_EQ(BytesReceivedText(1234567, true, 1234567 * 100 / 2469134 + 1), "1,234,567 bytes received, 51% complete");
    EXPECT_EQ(BytesReceivedText(1234567, false, 7), "1,234,567 bytes received");
    EXPECT_EQ(DownloadPercent(0, 2048), 1);
    EXPECT_EQ(DownloadPercent(2048, 2048), 100);
    EXPECT_EQ(DownloadPercent(5, 0), 1);
    struct Case {
        int status;
        std::uint64_t position, maximum;
        const char* extra;
        const char* text;
    };
    const Case cases[] = {
        {5, 512, 2048, "", "512 bytes received, 26% complete"},
        {5, 1234567, 0, "", "1,234,567 bytes received"},
        {1, 0, 0, "http://host/a", "Locating resource http://host/a"},
        {6, 0, 0, "", "Finishing data transfer"},
        {0, 0, 0, "as the service says", "as the service says"},
        {34, 0, 0, "beyond the table", "beyond the table"},
        {33, 0, 0, "", "Accept ranges"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightProgressText(c.status, c.position, c.maximum, c.extra), c.text) << c.status;
}

TEST_F(WebDownloadTest, TheHttpClientReportsBytesAndPercentOfTheWhole)
{
    withoutUrlMoniker();
    LoopbackHttpServer server;
    const std::string resource = resourceBytes(2469134);
    server.serve("/a.7zip", resource);
    ASSERT_TRUE(download(server.url("/a.7zip")));
    EXPECT_FALSE(LightModeInUse());
    EXPECT_EQ(target(), resource);
    ASSERT_FALSE(texts_.empty());
    const std::regex form("([0-9,]+) bytes received, ([0-9]+)% complete");
    for (const std::string& text : texts_) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, form)) << text;
        const std::uint64_t received = std::stoull(std::regex_replace(match[1].str(), std::regex(","), ""));
        EXPECT_EQ(std::stoi(match[2]), static_cast<int>(std::min<std::uint64_t>(100, received * 100 / 2469134 + 1))) << text;
    }
    EXPECT_EQ(texts_.back(), "2,469,134 bytes received, 100% complete");
    const std::vector<LoopbackHttpServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].headers.at("user-agent"), "Mozilla/3.0 (compatible)");
    EXPECT_EQ(requests[1].headers.count("range"), 0u);

    LoopbackHttpServer::Faults faults;
    faults.noContentLength = true;
    server.setFaults(faults);
    ASSERT_TRUE(download(server.url("/a.7zip")));
    EXPECT_EQ(target(), resource);
    for (const std::string& text : texts_)
        EXPECT_THAT(text, Not(HasSubstr("%"))) << text;
    EXPECT_EQ(texts_.back(), "2,469,134 bytes received");
}

TEST_F(WebDownloadTest, ResumingRewritesTheLast2048BytesOrStartsOver)
{
    withoutUrlMoniker();
    LoopbackHttpServer server;
    const std::string resource = resourceBytes(20000);
    server.serve("/a.7zip", resource);

    // The last kept bytes are wrong on purpose: the overlap is fetched again.
    WriteMachineFile(Target, resource.substr(0, 4000) + std::string(1000, 'x'));
    ASSERT_TRUE(download(server.url("/a.7zip"), true));
    EXPECT_EQ(server.requests().back().headers.at("range"), "bytes=2952-");
    EXPECT_EQ(target(), resource);

    WriteMachineFile(Target, std::string(2048, 'x'));
    ASSERT_TRUE(download(server.url("/a.7zip"), true));
    EXPECT_EQ(server.requests().back().headers.count("range"), 0u);
    EXPECT_EQ(target(), resource);

    WriteMachineFile(Target, resource.substr(0, 4000) + std::string(1000, 'x'));
    ASSERT_TRUE(download(server.url("/a.7zip"), false));
    EXPECT_EQ(server.requests().back().headers.count("range"), 0u);
    EXPECT_EQ(target(), resource);
}

TEST_F(WebDownloadTest, APartialFileLongerThanTheResourceFailsOnceThenStartsOver)
{
    withoutUrlMoniker();
    LoopbackHttpServer server;
    const std::string resource = resourceBytes(3000);
    server.serve("/a.7zip", resource);
    WriteMachineFile(Target, std::string(6000, 'x'));
    EXPECT_FALSE(download(server.url("/a.7zip"), true));
    EXPECT_EQ(server.requests().back().headers.at("range"), "bytes=3952-");
    EXPECT_FALSE(resume_);
    ASSERT_TRUE(download(server.url("/a.7zip"), resume_));
    EXPECT_EQ(target(), resource);
}

TEST_F(WebDownloadTest, ADroppedConnectionKeepsThePartBesideTheTargetForTheNextAttempt)
{
    withoutUrlMoniker();
    logToMachine();
    LoopbackHttpServer server;
    const std::string resource = resourceBytes(100000);
    server.serve("/a.7zip", resource);
    LoopbackHttpServer::Faults faults;
    faults.dropAfter = 60000;
    server.setFaults(faults);
    EXPECT_FALSE(download(server.url("/a.7zip")));
    EXPECT_EQ(target(), "<missing>");
    EXPECT_EQ(part(), resource.substr(0, 60000));
    EXPECT_THAT(setupLog(), HasSubstr("< download of " + server.url("/a.7zip") + " failed: the transfer ended after 60000 bytes: "));
    server.setFaults({});
    ASSERT_TRUE(download(server.url("/a.7zip"), true));
    EXPECT_EQ(server.requests().back().headers.at("range"), "bytes=57952-");
    EXPECT_EQ(target(), resource);
    EXPECT_EQ(part(), "<missing>");
}

// Scripted answers (the web download harness's fixtures and rows of the same form): a byte, the
// bytes an earlier attempt left in the target in steps of 200, the target's name, then the
// answers to HEAD and each GET in turn.
TEST_F(WebDownloadTest, OnlyExactlyTheKnownLengthIsTrueAndEveryOtherEndLeavesNoTarget)
{
    withoutUrlMoniker();
    logToMachine();
    const std::string r5000(5000, 'R');
    const std::string head5000 = "HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n";
    const auto script = [](char partial, const std::vector<std::string>& answers) {
        std::string bytes = std::string(1, partial) + "media.7z\n";
        for (const std::string& answer : answers)
            bytes += answer + std::string(2, '\0');
        return bytes;
    };
    struct Case {
        const char* name;
        std::string input;
        bool arrived;
        std::string target; // "<missing>" when there is none
        std::string part;
        std::vector<std::string> ranges; // of each GET, "" for none
        std::string logged;
    };
    const Case cases[] = {
        // 3,000 bytes kept: asked from 952; the whole resource in answer starts the file again.
        {"resume_200", FuzzFixture("web_download", "resume_200"), true, r5000, "<missing>", {"bytes=952-"}, ""},
        // Asked from 952, answered from 0: refused, and the second request from the start finds
        // the server gone.
        {"resume_wrong_range", FuzzFixture("web_download", "resume_wrong_range"), false, "<missing>", "<missing>", {"bytes=952-", ""},
            "failed: the transfer ended after 0 bytes"},
        // The HEAD said 10,000; an HTTP/1.0 answer without a length stopped at 100.
        {"client_truncated", FuzzFixture("web_download", "client_truncated"), false, "<missing>", std::string(100, 'x'), {""},
            "failed: 100 bytes of 10000 arrived"},
        {"a wrong range fetched again whole", script(15, {head5000, "HTTP/1.0 206 Partial Content\r\nContent-Range: bytes 0-4999/5000\r\n\r\n" + r5000,
             "HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n" + r5000}), true, r5000, "<missing>", {"bytes=952-", ""}, ""},
        {"a range total larger than the part that came", script(15, {head5000, "HTTP/1.0 206 Partial Content\r\nContent-Range: bytes 952-4999/9000\r\n\r\n" + r5000.substr(952)}),
            false, "<missing>", std::string(952, 'p') + r5000.substr(952), {"bytes=952-"}, "failed: 5000 bytes of 9000 arrived"},
        {"more than the length the GET gave", script(0, {head5000, "HTTP/1.0 200 OK\r\n\r\n" + r5000 + "extra"}), false, "<missing>", "<missing>",
            {""}, "failed: 5005 bytes of 5000 arrived"},
        {"no length anywhere, ended cleanly", script(0, {"HTTP/1.0 200 OK\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\n" + r5000}), true, r5000, "<missing>", {""}, ""},
        {"an answer that is no success", script(0, {head5000, "HTTP/1.0 304 Not Modified\r\n\r\n"}), false, "<missing>", "<missing>", {""},
            "failed: the server answered 304"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFile(Target);
        DeleteFile(std::string(Target) + ".part");
        ResetSetupLog();
        logToMachine();
        const ScriptedDownload scripted = ReadScriptedDownload(c.input);
        if (scripted.partialBytes > 0)
            WriteMachineFile(Target, std::string(scripted.partialBytes, 'p'));
        LoopbackHttpServer server;
        server.script(scripted.answers);
        EXPECT_EQ(download(server.url("/media.7z"), true), c.arrived);
        EXPECT_EQ(target(), c.target);
        EXPECT_EQ(part(), c.part);
        std::vector<std::string> ranges;
        for (const LoopbackHttpServer::Request& request : server.requests()) {
            if (request.method == "GET")
                ranges.push_back(request.headers.count("range") != 0 ? request.headers.at("range") : "");
        }
        EXPECT_EQ(ranges, c.ranges);
        if (!c.logged.empty()) {
            EXPECT_THAT(setupLog(), HasSubstr("< download of " + server.url("/media.7z") + " " + c.logged));
        }
    }
}

TEST_F(WebDownloadTest, FailuresAndCancel)
{
    withoutUrlMoniker();
    LoopbackHttpServer server;
    server.serve("/a.7zip", resourceBytes(50000));
    EXPECT_FALSE(download(server.url("/missing.7zip")));
    EXPECT_FALSE(download("ftp://127.0.0.1:" + std::to_string(server.port()) + "/a.7zip"));
    EXPECT_FALSE(download("gopher-ish text"));
    const std::size_t before = server.requests().size();
    EXPECT_FALSE(download(server.url("/a.7zip"), false, {}, true));
    EXPECT_EQ(server.requests().size(), before);

    keepGoing_ = false;
    EXPECT_FALSE(download(server.url("/a.7zip")));
    EXPECT_EQ(texts_.size(), 1u);
    keepGoing_ = true;

    LoopbackHttpServer::Faults faults;
    faults.status = 500;
    server.setFaults(faults);
    EXPECT_FALSE(download(server.url("/a.7zip")));
    EXPECT_EQ(server.requests().back().method, "HEAD");
}

TEST_F(WebDownloadTest, UrlCredentialsAndProxyCredentialsAreOptionsOfTheRequest)
{
    withoutUrlMoniker();
    LoopbackHttpServer::Options options;
    options.user = "user";
    options.password = "pw";
    options.proxyUser = "proxy";
    options.proxyPassword = "secret";
    LoopbackHttpServer server(options);
    const std::string resource = resourceBytes(3000);
    server.serve("/a.7zip", resource);
    const std::string port = std::to_string(server.port());

    ASSERT_TRUE(download("http://user:pw@127.0.0.1:" + port + "/a.7zip"));
    EXPECT_EQ(server.requests().back().headers.at("authorization"), "Basic dXNlcjpwdw==");
    EXPECT_EQ(server.requests().back().target, "/a.7zip");
    EXPECT_EQ(target(), resource);
    EXPECT_FALSE(download(server.url("/a.7zip")));

    server.serve("/u:p@x", resource);
    EXPECT_FALSE(download("http://127.0.0.1:" + port + "/u:p@x"));
    EXPECT_EQ(server.requests().back().target, "/u:p@x");

    ASSERT_TRUE(download("http://user:pw@files.invalid/a.7zip", false, {"127.0.0.1", port, "proxy", "secret"}));
    const LoopbackHttpServer::Request proxied = server.requests().back();
    EXPECT_TRUE(proxied.proxied);
    EXPECT_EQ(proxied.target, "http://files.invalid/a.7zip");
    EXPECT_EQ(proxied.headers.at("proxy-authorization"), "Basic cHJveHk6c2VjcmV0");
    EXPECT_FALSE(download("http://user:pw@files.invalid/a.7zip", false, {"127.0.0.1", port, "proxy", "wrong"}));
}

TEST_F(WebDownloadTest, TlsServersAreCheckedAgainstTheMachineRoots)
{
    withoutUrlMoniker();
    LoopbackHttpServer::Options options;
    options.certificate = TestCertificates() / "server.pem";
    options.key = TestCertificates() / "server.key";
    LoopbackHttpServer server(options);
    const std::string resource = resourceBytes(5000);
    server.serve("/a.7zip", resource);
    EXPECT_FALSE(download(server.url("/a.7zip"), false, {}, true));
    ASSERT_TRUE(AddTrustedRoot(TestCertificates() / "root.pem"));
    ASSERT_TRUE(download(server.url("/a.7zip"), false, {}, true));
    EXPECT_EQ(target(), resource);
}

TEST_F(WebDownloadTest, TheLightDownloaderGoesThroughTheCache)
{
    LoopbackHttpServer server;
    const std::string resource = resourceBytes(2048);
    server.serve("/a.7zip", resource);
    ASSERT_TRUE(download(server.url("/a.7zip")));
    EXPECT_TRUE(LightModeInUse());
    EXPECT_EQ(target(), resource);
    const std::string cache = IncludeTrailingBackslash(GetSpecialFolderPath(32)) + "a.7zip";
    EXPECT_EQ(ReadFileContents(cache).value_or(""), resource);
    ASSERT_GE(texts_.size(), 8u);
    const std::vector<std::string> expectedStarts = {"Locating resource " + server.url("/a.7zip"), "Connecting to 127.0.0.1", "Requesting data",
        "Download data recognized", "Saving download information " + cache, "Beginning data transfer"};
    for (std::size_t i = 0; i < expectedStarts.size(); ++i)
        EXPECT_EQ(texts_[i].substr(0, expectedStarts[i].size()), expectedStarts[i]) << i;
    EXPECT_EQ(texts_[texts_.size() - 2], "2,048 bytes received, 100% complete");
    EXPECT_EQ(texts_.back(), "Finishing data transfer");
    EXPECT_EQ(server.requests().size(), 1u);
}

}
