#pragma once
// One HTTP or HTTPS request over libcurl with the downloaders' settings: agent, accepted
// types, up to 5 redirects, the given proxy and credentials as options of this request (the
// host's proxy settings never apply), TLS checked against the host's CA bundle and the
// machine's trusted roots.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ProxySettings {
    std::string server;
    std::string port;
    std::string user;
    std::string password;
};

class HttpTransfer {
public:
    // `url` without credentials; `user` and `password` as Basic authentication when set.
    HttpTransfer(const std::string& url, const std::string& user, const std::string& password, const ProxySettings& proxy, bool httpsOnly);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void headOnly();
    void rangeFrom(std::uint64_t offset);
    // A transfer slower than a byte a second for this long fails.
    void receiveTimeout(int seconds);
    void http10();
    // Phases as the URL-moniker service names them: 2 connecting (extra: the host), 3
    // redirecting (the new location), 11 request sent, 13 headers (the content type).
    void onPhase(std::function<void(int status, const std::string& extra)> phase) { phase_ = std::move(phase); }
    // Each block of the body; false aborts the transfer.
    void onBody(std::function<bool(std::string_view block)> body) { body_ = std::move(body); }

    // True when the exchange completed (whatever the status code).
    bool perform();
    // Why the last perform failed, in libcurl's words.
    std::string failureText() const;
    long statusCode() const;
    // The body's length from the last response's headers; -1 when unknown.
    std::int64_t contentLength() const;
    // The header lines of the last response, lower-cased.
    const std::vector<std::string>& headerLines() const { return headers_; }
    // The value of the last response's header of that (lower-case) name, "" when it has none.
    std::string headerValue(std::string_view name) const;

private:
    static std::size_t writeBlock(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t headerLine(char* data, std::size_t size, std::size_t count, void* self);
    static int socketMade(void* self, int socket, int purpose);
    static int requestReady(void* self, char* ip, char* local, int remotePort, int localPort);

    void* curl_;
    void* headerList_ = nullptr;
    int result_ = 0;
    std::string host_;
    std::vector<std::string> headers_;
    std::function<void(int, const std::string&)> phase_;
    std::function<bool(std::string_view)> body_;
};
