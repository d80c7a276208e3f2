/*
 * Sends one comment with libcurl's multi interface, so that the caller decides when work is done.
 * Start checks the address, fills a TTransfer and takes the first step; after that either the
 * owner calls Step repeatedly, or RunToEnd does so until the end. When the transfer is over,
 * Finish frees it, while m_succeeded keeps the outcome for Succeeded until the next Start.
 */
#include "app/commands/FeedbackUpload.h"

#include <curl/curl.h>

#include <mutex>

namespace {

constexpr long kConnectTimeoutSeconds = 5;
// Read when an upload starts, so a change does not touch one that is already running.
long transferLimitSeconds = 20;
constexpr int kPollMilliseconds = 100;

// The part of the address, or empty when it has none.
std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr)
        return {};
    std::string text(value);
    curl_free(value);
    return text;
}

bool IsLoopbackHost(const std::string& host)
{
    // libcurl gives the host of an IPv6 address with its brackets, hence "[::1]".
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

// The response body is not needed.
size_t DiscardResponse(char*, size_t size, size_t count, void*)
{
    // Anything less than the full size would make libcurl abort the transfer with a write error;
    // with no callback at all it would print the answer to stdout.
    return size * count;
}

} // namespace

// Owns everything that libcurl points into during a transfer. The body and the header list are not
// copied by libcurl, so they must live as long as the easy handle.
struct CFeedbackUpload::TTransfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;

    ~TTransfer()
    {
        // libcurl wants this order: take the easy handle out of the multi handle, free it, and
        // only then free the headers it used and the multi handle.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_multi_cleanup(multi);
    }
};

void InitFeedbackUploads()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CFeedbackUpload::CFeedbackUpload() = default;

// Defined here because unique_ptr needs the complete TTransfer to delete it, and the header only
// declares that type.
CFeedbackUpload::~CFeedbackUpload() = default;

bool CFeedbackUpload::IsAllowedEndpoint(const CString& url)
{
    InitFeedbackUploads();
    CURLU* parsed = curl_url();
    // With no flags set, an address without a scheme is refused instead of being guessed at.
    const bool parsedWell = curl_url_set(parsed, CURLUPART_URL, url.GetString(), 0) == CURLUE_OK;
    const std::string scheme = parsedWell ? UrlPart(parsed, CURLUPART_SCHEME) : std::string();
    const std::string host = parsedWell ? UrlPart(parsed, CURLUPART_HOST) : std::string();
    curl_url_cleanup(parsed);
    if (host.empty())
        return false;
    return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

void CFeedbackUpload::SetTransferLimitSeconds(long seconds)
{
    transferLimitSeconds = seconds;
}

bool CFeedbackUpload::Start(const CString& url, const std::string& body, const CString& fileName)
{
    // Ends a transfer still under way, so one object carries one upload at a time.
    Cancel();
    m_succeeded = false;
    if (!IsAllowedEndpoint(url))
        return false;
    m_transfer = std::make_unique<TTransfer>();
    TTransfer& t = *m_transfer;
    t.body = body;
    t.headers = curl_slist_append(t.headers, "Content-Type: text/plain; charset=windows-1252");
    t.headers = curl_slist_append(t.headers, ("X-Feedback-File: " + std::string(fileName.GetString())).c_str());
    // An empty value removes the header, so libcurl does not wait for a "100 Continue" before it
    // sends a larger body.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(t.easy, CURLOPT_URL, url.GetString());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.body.data());
    // The explicit size lets the body contain zero bytes; without it libcurl would stop at the
    // first.
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
    curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "VXL/2.0");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT, transferLimitSeconds);
    // Keeps libcurl from using signals for its timeouts, which matters in a process with several
    // threads.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, DiscardResponse);
    curl_multi_add_handle(t.multi, t.easy);
    m_running = true;
    Step();
    return true;
}

bool CFeedbackUpload::Step()
{
    if (!m_running)
        return false;
    int stillRunning = 0;
    curl_multi_perform(m_transfer->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_transfer->multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        long status = 0;
        curl_easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        // The transfer must have worked and the answer must be 2xx: 204 succeeds, while 302 fails,
        // as redirects are not followed. This comes before Finish, which frees the handles that
        // message belongs to.
        m_succeeded = message->data.result == CURLE_OK && status >= 200 && status < 300;
        Finish();
        return false;
    }
    return true;
}

void CFeedbackUpload::RunToEnd()
{
    // m_transfer is used only after Step returned true, so it still exists. The poll returns early
    // on socket activity and otherwise after 100 ms.
    while (Step())
        curl_multi_poll(m_transfer->multi, nullptr, 0, kPollMilliseconds, nullptr);
}

void CFeedbackUpload::Cancel()
{
    // A finished upload keeps its result; only one that is cut off is marked as failed.
    if (m_running)
        m_succeeded = false;
    Finish();
}

void CFeedbackUpload::Finish()
{
    m_running = false;
    m_transfer.reset();
}
