#include "setup/operations/HttpTransfer.h"

#include "setup/operations/TrustedRoots.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

constexpr long RedirectLimit = 5;
constexpr long ConnectTimeoutSeconds = 30;

CURLcode addMachineRoots(CURL*, void* sslContext, void*)
{
    AddMachineRoots(SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext)));
    return CURLE_OK;
}

std::string lowerCaseLine(std::string_view line)
{
    std::string lower(line);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (!lower.empty() && (lower.back() == '\r' || lower.back() == '\n'))
        lower.pop_back();
    return lower;
}

}

HttpTransfer::HttpTransfer(const std::string& url, const std::string& user, const std::string& password, const ProxySettings& proxy, bool httpsOnly)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
    CURL* curl = curl_;
    const char* protocols = httpsOnly ? "https" : "http,https";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, RedirectLimit);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible)");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, addMachineRoots);
    headerList_ = curl_slist_append(nullptr, "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(headerList_));
    if (!user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
    // An empty proxy text keeps the host's proxy variables out.
    const std::string proxyAddress = proxy.server.empty() ? std::string() : proxy.server + ":" + (proxy.port.empty() ? "80" : proxy.port);
    curl_easy_setopt(curl, CURLOPT_PROXY, proxyAddress.c_str());
    if (!proxy.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
    char* host = nullptr;
    CURLU* parsed = curl_url();
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK && curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        host_ = host;
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, headerLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, socketMade);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, requestReady);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
}

HttpTransfer::~HttpTransfer()
{
    curl_easy_cleanup(curl_);
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

void HttpTransfer::headOnly()
{
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
}

void HttpTransfer::rangeFrom(std::uint64_t offset)
{
    curl_easy_setopt(curl_, CURLOPT_RANGE, (std::to_string(offset) + "-").c_str());
}

void HttpTransfer::receiveTimeout(int seconds)
{
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(seconds));
}

void HttpTransfer::http10()
{
    curl_easy_setopt(curl_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
}

bool HttpTransfer::perform()
{
    result_ = curl_easy_perform(curl_);
    return result_ == CURLE_OK;
}

std::string HttpTransfer::failureText() const
{
    return curl_easy_strerror(static_cast<CURLcode>(result_));
}

std::string HttpTransfer::headerValue(std::string_view name) const
{
    for (const std::string& line : headers_) {
        if (line.rfind(name, 0) == 0 && line.size() > name.size() && line[name.size()] == ':') {
            std::string value = line.substr(name.size() + 1);
            value.erase(0, value.find_first_not_of(' '));
            value.erase(value.find_last_not_of(' ') + 1);
            return value;
        }
    }
    return {};
}

long HttpTransfer::statusCode() const
{
    long code = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

std::int64_t HttpTransfer::contentLength() const
{
    curl_off_t length = -1;
    curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

std::size_t HttpTransfer::writeBlock(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* transfer = static_cast<HttpTransfer*>(self);
    // The page of an error answer is no part of the resource.
    if (transfer->statusCode() >= 400)
        return size * count;
    if (transfer->body_ && !transfer->body_(std::string_view(data, size * count)))
        return CURL_WRITEFUNC_ERROR;
    return size * count;
}

std::size_t HttpTransfer::headerLine(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::string line = lowerCaseLine(std::string_view(data, size * count));
    if (line.rfind("http/", 0) == 0) {
        transfer->headers_.clear();
    } else if (line.empty()) {
        const long code = transfer->statusCode();
        if (transfer->phase_ && code >= 300 && code < 400)
            transfer->phase_(3, transfer->headerValue("location"));
        else if (transfer->phase_ && code >= 200)
            transfer->phase_(13, transfer->headerValue("content-type"));
        return size * count;
    }
    transfer->headers_.push_back(line);
    return size * count;
}

int HttpTransfer::socketMade(void* self, int, int)
{
    auto* transfer = static_cast<HttpTransfer*>(self);
    if (transfer->phase_)
        transfer->phase_(2, transfer->host_);
    return CURL_SOCKOPT_OK;
}

int HttpTransfer::requestReady(void* self, char*, char*, int, int)
{
    auto* transfer = static_cast<HttpTransfer*>(self);
    if (transfer->phase_)
        transfer->phase_(11, {});
    return CURL_PREREQFUNC_OK;
}
