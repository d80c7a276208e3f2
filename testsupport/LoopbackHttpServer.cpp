/*
 * Runs a background thread that polls the listening socket and answers one connection at a time,
 * while the test's own thread sets files, faults and scripts and reads back what was asked. The
 * two sides meet in the members guarded by mutex_: answer() records the request and copies what it
 * needs under the lock, then does its network writes without it. A script outranks everything
 * else; without one the checks run in the order proxy credentials, user credentials, injected
 * status, unknown path, range. ReadScriptedDownload stands apart and cuts one byte string into the
 * parts of a scripted download.
 */
#include "testsupport/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

// Packs three bytes into 24 bits and cuts them into four 6-bit digits. A last group of n bytes
// fills n + 1 digits and the rest become '=': "a" gives 0x610000, digits 24 and 16, so "YQ==".
std::string base64(const std::string& text)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, text.size() - i);
        unsigned value = 0;
        for (std::size_t j = 0; j < 3; ++j)
            value = (value << 8) | (j < n ? static_cast<unsigned char>(text[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            out += j <= n ? digits[(value >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

std::string lowerCase(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One accepted connection, plain or TLS.
class Connection {
public:
    // Takes ownership of the socket. A failed handshake does not throw: ssl_ goes back to null, so
    // that the destructor just closes the socket, and the caller must ask failed() before reading.
    Connection(int socket, SSL_CTX* tls) : socket_(socket)
    {
        if (tls == nullptr)
            return;
        ssl_ = SSL_new(tls);
        SSL_set_fd(ssl_, socket);
        if (SSL_accept(ssl_) != 1) {
            SSL_free(ssl_);
            ssl_ = nullptr;
            failed_ = true;
        }
    }
    ~Connection()
    {
        if (ssl_ != nullptr) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        close(socket_);
    }
    bool failed() const { return failed_; }

    // The request head up to its blank line; empty when the peer went.
    std::string readHead()
    {
        std::string head;
        char c = 0;
        // Reading one byte at a time stops exactly at the blank line, so a request body is left
        // unread. A head that reaches 65536 bytes is returned as far as it came.
        while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos) {
            const long got = ssl_ != nullptr ? SSL_read(ssl_, &c, 1) : recv(socket_, &c, 1, 0);
            if (got <= 0)
                return {};
            head += c;
        }
        return head;
    }

    // Loops because a send may take just part of the bytes. A peer that has gone ends the write
    // silently, and MSG_NOSIGNAL keeps a plain socket from killing the test process with SIGPIPE.
    void write(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const long wrote = ssl_ != nullptr ? SSL_write(ssl_, bytes.data() + done, static_cast<int>(bytes.size() - done))
                                               : send(socket_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (wrote <= 0)
                return;
            done += static_cast<std::size_t>(wrote);
        }
    }

private:
    int socket_;
    SSL* ssl_ = nullptr;
    bool failed_ = false;
};

LoopbackHttpServer::Request parseRequest(const std::string& head)
{
    LoopbackHttpServer::Request request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    request.method = line.substr(0, first);
    request.target = line.substr(first + 1, second - first - 1);
    request.path = request.target;
    if (request.target.rfind("http://", 0) == 0) {
        request.proxied = true;
        const std::size_t slash = request.target.find('/', 7);
        request.path = slash == std::string::npos ? "/" : request.target.substr(slash);
    }
    // lineEnd stands on the line break before the next header. The blank line at the end yields a
    // header without a colon, which is skipped, and then lineEnd + 2 reaches the size and the loop
    // ends.
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string header = head.substr(lineEnd + 2, next - lineEnd - 2);
        const std::size_t colon = header.find(':');
        if (colon != std::string::npos) {
            std::string value = header.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // A header sent twice keeps its last value. The lower-cased name is what the lookups
            // in answer() rely on.
            request.headers[lowerCase(header.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    return request;
}

std::string statusLine(int status)
{
    const std::map<int, const char*> reasons = {{200, "OK"}, {206, "Partial Content"}, {401, "Unauthorized"}, {404, "Not Found"},
        {407, "Proxy Authentication Required"}, {416, "Range Not Satisfiable"}, {500, "Internal Server Error"}};
    const auto reason = reasons.find(status);
    return "HTTP/1.1 " + std::to_string(status) + " " + (reason == reasons.end() ? "Status" : reason->second) + "\r\n";
}

}

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Options{}) {}

LoopbackHttpServer::LoopbackHttpServer(Options options) : options_(std::move(options))
{
    // Without a certificate tls_ stays null, which url() and Connection take to mean plain HTTP.
    if (!options_.certificate.empty()) {
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        if (SSL_CTX_use_certificate_chain_file(context, options_.certificate.c_str()) != 1
            || SSL_CTX_use_PrivateKey_file(context, options_.key.c_str(), SSL_FILETYPE_PEM) != 1) {
            SSL_CTX_free(context);
            throw std::runtime_error("the test server's certificate cannot be used");
        }
        tls_ = context;
    }
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in address is still 0, so the system picks a free one and getsockname reads it
    // back; servers running side by side do not collide.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener_, 16) != 0
        || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test server cannot listen");
    port_ = ntohs(address.sin_port);
    // Started last, because acceptLoop uses listener_ and tls_ at once.
    thread_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The loop sees the flag after at most one 50 ms poll, or after the answer in progress. The
    // join must come before the listener is closed and the TLS context freed, since the thread
    // uses both.
    stopping_ = true;
    thread_.join();
    close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return std::string(tls_ != nullptr ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::serve(const std::string& path, std::string body)
{
    const std::lock_guard lock(mutex_);
    files_[path] = std::move(body);
}

void LoopbackHttpServer::setFaults(const Faults& faults)
{
    const std::lock_guard lock(mutex_);
    faults_ = faults;
}

void LoopbackHttpServer::script(std::vector<std::string> answers)
{
    const std::lock_guard lock(mutex_);
    // Replaces whatever was left of an earlier script. An empty list still counts as a script, so
    // the server then sends nothing to anyone.
    script_.emplace(answers.begin(), answers.end());
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::acceptLoop()
{
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The timeout lets the loop look at stopping_ even when no client comes; a blocking accept
        // would hold up the destructor's join.
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        const int socket = accept(listener_, nullptr, nullptr);
        if (socket >= 0)
            answer(socket);
    }
}

void LoopbackHttpServer::answer(int socket)
{
    Connection connection(socket, static_cast<SSL_CTX*>(tls_));
    if (connection.failed())
        return;
    const std::string head = connection.readHead();
    if (head.empty())
        return;
    const Request request = parseRequest(head);
    std::optional<std::string> body;
    Faults faults;
    std::optional<std::string> scripted;
    {
        const std::lock_guard lock(mutex_);
        // Recorded before any check, so requests() also shows those that are refused or get no
        // answer.
        requests_.push_back(request);
        faults = faults_;
        if (const auto file = files_.find(request.path); file != files_.end())
            body = file->second;
        if (script_) {
            // Once the script has run out, scripted holds an empty string: the write below sends
            // nothing and the connection closes.
            scripted.emplace();
            if (!script_->empty()) {
                scripted = std::move(script_->front());
                script_->pop_front();
            }
        }
    }
    if (scripted)
        return connection.write(*scripted);
    const auto header = [&](const char* name) {
        const auto found = request.headers.find(name);
        return found == request.headers.end() ? std::string() : found->second;
    };
    // Text in extra must be whole header lines, each with its own line end, as it goes straight
    // before Content-Length.
    const auto refuse = [&](int status, const std::string& extra = {}) {
        connection.write(statusLine(status) + extra + "Content-Length: 0\r\nConnection: close\r\n\r\n");
    };
    if (request.proxied && !options_.proxyUser.empty()
        && header("proxy-authorization") != "Basic " + base64(options_.proxyUser + ":" + options_.proxyPassword))
        return refuse(407, "Proxy-Authenticate: Basic realm=\"proxy\"\r\n");
    if (!options_.user.empty() && header("authorization") != "Basic " + base64(options_.user + ":" + options_.password))
        return refuse(401, "WWW-Authenticate: Basic realm=\"files\"\r\n");
    if (faults.status != 0)
        return refuse(faults.status);
    if (!body)
        return refuse(404);

    std::size_t offset = 0;
    const std::string range = header("range");
    if (range.rfind("bytes=", 0) == 0) {
        // The number ends at the '-', so an end position is ignored. For a body of 1000 bytes
        // "bytes=200-" gives status 206, "bytes 200-999/1000" and a length of 800, "bytes=0-"
        // gives the whole body with 200, and "bytes=1000-" gives 416.
        offset = std::strtoull(range.c_str() + 6, nullptr, 10);
        if (offset >= body->size())
            return refuse(416, "Content-Range: bytes */" + std::to_string(body->size()) + "\r\n");
    }
    std::string response = statusLine(offset > 0 ? 206 : 200);
    if (offset > 0)
        response += "Content-Range: bytes " + std::to_string(offset) + "-" + std::to_string(body->size() - 1) + "/" + std::to_string(body->size()) + "\r\n";
    if (!faults.noContentLength)
        response += "Content-Length: " + std::to_string(body->size() - offset) + "\r\n";
    response += "Accept-Ranges: bytes\r\nConnection: close\r\n\r\n";
    connection.write(response);
    if (request.method == "HEAD")
        return;
    std::string rest = body->substr(offset);
    // Content-Length has already announced the full rest, so the client sees the connection end
    // early. The limit counts from the range's offset, not from the start of the file.
    if (faults.dropAfter && *faults.dropAfter < rest.size())
        rest.resize(*faults.dropAfter);
    // In blocks, so that a reader sees its progress grow.
    for (std::size_t at = 0; at < rest.size(); at += 16384)
        connection.write(rest.substr(at, 16384));
}

ScriptedDownload ReadScriptedDownload(std::string_view bytes)
{
    ScriptedDownload download;
    if (bytes.empty())
        return download;
    // Through unsigned char the first byte counts from 0 to 255, so a byte of 3 means 600 bytes
    // and the largest value is 51000.
    download.partialBytes = 200 * static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    // A missing line end gives npos, which min turns into the end of the input; the name then
    // takes everything and no answers follow.
    const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
    download.targetName = std::string(bytes.substr(0, lineEnd));
    bytes.remove_prefix(std::min(lineEnd + 1, bytes.size()));
    while (!bytes.empty()) {
        // The explicit length 2 is needed, because a view made from the bare literal would end at
        // its first NUL. A last answer without its two NUL bytes is kept, and two terminators in a
        // row give an empty answer.
        const std::size_t end = std::min(bytes.find(std::string_view("\0\0", 2)), bytes.size());
        download.answers.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 2, bytes.size()));
    }
    return download;
}
