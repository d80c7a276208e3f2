#pragma once
// The questions of the web media flow ("Retry Download?" in its two forms, "Retry
// Extraction?"), behind an interface of the engine; headless, they answer from a queue and
// an empty queue cancels. A question left alone for a minute of the engine's clock answers
// itself: "Retry Extraction?" downloads a fresh copy, the light downloader's "Retry
// Download?" keeps its choice; the proxy question has no time limit.

#include "setup/operations/HttpTransfer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr std::int64_t RetryQuestionSelfAnswerMs = 60000;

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
        bool leftAlone = false;      // no answer: the question waits out its minute
    };

    std::optional<bool> retryLightDownload(bool resume) override;
    std::optional<ProxySettings> retryHttpDownload(const ProxySettings& proxy) override;
    std::optional<bool> retryExtraction() override;

    std::deque<Reply> replies;
    std::vector<std::string> asked; // "download", "proxy" or "extraction", in order

private:
    std::optional<Reply> next(const char* question);
    // The next reply when it leaves a self-answering question alone, once its minute passed.
    std::optional<Reply> leftAlone(const char* question);
};

WebMediaQuestions& TheWebMediaQuestions();
void SetWebMediaQuestions(std::unique_ptr<WebMediaQuestions> questions);
