#pragma once
// One comment's upload: an HTTP POST of its bytes to the configured endpoint, driven a step at
// a time so that the window that waits for it keeps answering. Only https addresses are used,
// and plain http only to this machine (for tests); redirects are not followed, TLS peers are
// verified, connecting may take 5 s and the whole transfer 20 s (tests shorten it). A 2xx answer
// is success.

#include "platform/mfc/String.h"

#include <memory>
#include <string>

class CFeedbackUpload {
public:
    CFeedbackUpload();
    ~CFeedbackUpload();
    CFeedbackUpload(const CFeedbackUpload&) = delete;
    CFeedbackUpload& operator=(const CFeedbackUpload&) = delete;

    // Whether the address may receive feedback: https, or http to a loopback host.
    static bool IsAllowedEndpoint(const CString& url);
    // The whole transfer's time limit for uploads started from now on.
    static void SetTransferLimitSeconds(long seconds);

    // False, and finished without success, for an address that may not be used.
    bool Start(const CString& url, const std::string& body, const CString& fileName);
    // Moves the transfer on without waiting; true while it is still running.
    bool Step();
    // Steps until the transfer ends, waiting on its sockets in between.
    void RunToEnd();
    // Stops a running transfer; it ends without success.
    void Cancel();
    bool IsRunning() const { return m_running; }
    bool Succeeded() const { return m_succeeded; }

private:
    struct TTransfer;

    void Finish();

    std::unique_ptr<TTransfer> m_transfer;
    bool m_running = false;
    bool m_succeeded = false;
};

// Sets the transfer library up for the whole run; the first call does it, later ones nothing.
void InitFeedbackUploads();
