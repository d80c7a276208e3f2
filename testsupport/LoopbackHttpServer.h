#pragma once
// A small HTTP server on 127.0.0.1 for download tests: serves files from memory with HEAD,
// GET and "Range: bytes=N-", Basic authentication, requests through its proxy mode (an
// absolute URL in the request line, with Proxy-Authorization), optional TLS, and injected
// faults, or answers a script of raw answers. Each connection answers one request and closes.

#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    struct Options {
        // TLS with this PEM certificate and key when both are set.
        std::filesystem::path certificate;
        std::filesystem::path key;
        // Basic authentication required when the user is set.
        std::string user;
        std::string password;
        // Proxy requests must carry these when the proxy user is set.
        std::string proxyUser;
        std::string proxyPassword;
    };
    struct Faults {
        // The body's connection dropped after this many bytes.
        std::optional<std::size_t> dropAfter;
        bool noContentLength = false;
        // Every request answered with this status, without a body.
        int status = 0;
    };
    struct Request {
        std::string method;
        std::string target; // as the request line names it
        std::string path;   // the target without scheme and host
        bool proxied = false;
        std::map<std::string, std::string> headers; // names lower-cased
    };

    LoopbackHttpServer();
    explicit LoopbackHttpServer(Options options);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>" (https with TLS).
    std::string url(const std::string& path) const;
    void serve(const std::string& path, std::string body);
    void setFaults(const Faults& faults);
    // From now on each request is answered with the next of these raw answers (status line,
    // headers and body as they stand) and closed; a request after the last gets no answer.
    void script(std::vector<std::string> answers);
    std::vector<Request> requests() const;

private:
    void acceptLoop();
    void answer(int socket);

    Options options_;
    int listener_ = -1;
    int port_ = 0;
    void* tls_ = nullptr; // SSL_CTX
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    Faults faults_;
    std::optional<std::deque<std::string>> script_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// A download against a scripted server, in the form the download harness reads: a byte (the
// bytes an earlier attempt left in the target, in steps of 200), the target's file name and a
// line end, then the server's answers in turn, each ended by two NUL bytes.
struct ScriptedDownload {
    std::size_t partialBytes = 0;
    std::string targetName;
    std::vector<std::string> answers;
};
ScriptedDownload ReadScriptedDownload(std::string_view bytes);
