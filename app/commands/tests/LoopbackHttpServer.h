/*
 * Handles one connection at a time: Serve accepts it, reads one request to its end, records it,
 * and then answers or stalls before closing. Recording comes before the answer, so a client that
 * has its answer will find the request in Requests. The mutex guards the list, which the test's
 * thread copies while the server's thread appends, and the atomic stop flag ends the waits of the
 * server's thread.
 */
#pragma once
// A web server on 127.0.0.1 at a port the system chooses, on a thread of its own, for the
// feedback upload's tests: it records each request (headers and body) and answers every one
// with the status it is given, or, told to stall, reads the request and never answers until it
// is stopped.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CLoopbackHttpServer {
public:
    struct TRequest {
        std::string head;
        std::string body;

        // The value of a header, case-insensitive by name; empty when absent.
        std::string Header(const std::string& name) const
        {
            // Only this copy is searched; the positions are the same in head, from which the value
            // is cut with its case unchanged.
            std::string lower = Lowered(head);
            // The CR LF in front and the colon behind force a whole name to match, so "Length" is
            // not found inside "Content-Length".
            const std::string key = "\r\n" + Lowered(name) + ":";
            const std::size_t at = lower.find(key);
            if (at == std::string::npos)
                return {};
            std::size_t start = at + key.size();
            while (start < head.size() && head[start] == ' ')
                ++start;
            return head.substr(start, head.find("\r\n", start) - start);
        }
    };

    explicit CLoopbackHttpServer(int status = 200, bool stall = false) : m_status(status), m_stall(stall)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        // The bind was asked for port 0, so the number the system picked has to be read back
        // before Url can name it.
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Started last, when the listener is open and every member that Serve uses has been
        // initialized.
        m_thread = std::thread([this] { Serve(); });
    }
    ~CLoopbackHttpServer()
    {
        // Has to come before the join, which would otherwise wait for a thread that never leaves
        // its loop.
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/feedback"; }
    std::vector<TRequest> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    static std::string Lowered(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // Waits for the socket, in short slices so that a stop is noticed; false on stop.
    bool WaitReadable(int socket) const
    {
        pollfd waiting{socket, POLLIN, 0};
        while (!m_stop) {
            if (::poll(&waiting, 1, 50) > 0)
                return true;
        }
        return false;
    }

    void Serve()
    {
        while (WaitReadable(m_listener)) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            TRequest request;
            std::string received;
            std::size_t headEnd = std::string::npos;
            std::size_t wanted = 0;
            char buffer[4096];
            while (WaitReadable(connection)) {
                const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                received.append(buffer, static_cast<std::size_t>(count));
                // A request may arrive in several pieces, so the end of the head is looked for in
                // all that has been received, and only until it is found.
                if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
                    request.head = received.substr(0, headEnd + 2);
                    // The "0" in front makes an absent header, which reads as empty, count as 0
                    // where stoul would throw; "217" becomes "0217", still 217 in base 10.
                    wanted = std::stoul("0" + request.Header("Content-Length"));
                }
                // The 4 is the CR LF CR LF itself: with the head ending at 100 and a body of 20
                // bytes, reading stops at 124.
                if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted)
                    break;
            }
            if (headEnd != std::string::npos)
                request.body = received.substr(headEnd + 4, wanted);
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
            }
            // The connection stays open, so the client sees neither an answer nor a close until
            // the destructor sets the flag.
            if (m_stall) {
                while (!m_stop)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            } else {
                // The zero length and the announced close let the client finish without waiting
                // for more. MSG_NOSIGNAL keeps a client that has already gone from raising SIGPIPE
                // in the test.
                const std::string answer = "HTTP/1.1 " + std::to_string(m_status) + " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(connection);
        }
    }

    int m_status;
    bool m_stall;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<TRequest> m_requests;
    std::thread m_thread;
};
