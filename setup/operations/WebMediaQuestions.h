#pragma once
// The questions of the web media flow ("Retry Download?" in its two forms, "Retry
// Extraction?"), behind an interface of the engine; headless, they answer from a queue and
// an empty queue cancels.

#include "setup/operations/HttpTransfer.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WebMediaQuestions {
public:
    virtual ~WebMediaQuestions() = default;
    // While the light downloader is in use: nothing for Cancel, else the Resume choice.
    virtual std::optional<bool> retryLightDownload(bool resume) = 0;
    // With the HTTP client: nothing for No, else the proxy fields as the user left them.
    virtual std::optional<ProxySettings> retryHttpDownload(const ProxySettings& proxy) = 0;
    // Nothing for Cancel; true to download the block again, false to extract again.
    virtual std::optional<bool> retryExtraction() = 0;
};

class HeadlessWebMediaQuestions : public WebMediaQuestions {
public:
    struct Reply {
        bool accept = false;
        bool choice = false;         // Resume, or Download
        std::optional<ProxySettings> proxy; // fields changed by the user
    };

    std::optional<bool> retryLightDownload(bool resume) override;
    std::optional<ProxySettings> retryHttpDownload(const ProxySettings& proxy) override;
    std::optional<bool> retryExtraction() override;

    std::deque<Reply> replies;
    std::vector<std::string> asked; // "download", "proxy" or "extraction", in order

private:
    std::optional<Reply> next(const char* question);
};

WebMediaQuestions& TheWebMediaQuestions();
void SetWebMediaQuestions(std::unique_ptr<WebMediaQuestions> questions);
