/*
 * Answers the web media flow's questions from a queue of prepared replies, and hands out the one
 * object that other code asks. The download and extraction questions first look for a reply that
 * leaves them alone, then take the next reply; the proxy question goes straight to the next one. A
 * question uses up at most one reply and is noted in the asked list.
 */
#include "setup/operations/WebMediaQuestions.h"

#include "setup/engine/MainQueue.h"

#include <mutex>

namespace {

std::mutex questionsMutex;
std::unique_ptr<WebMediaQuestions> questions = std::make_unique<HeadlessWebMediaQuestions>();

// The engine's queue runs on while the question waits for its minute.
void waitOutSelfAnswerTime()
{
    MainQueue& queue = TheMainQueue();
    bool elapsed = false;
    queue.addTimer("retry question", RetryQuestionSelfAnswerMs, [&elapsed] { elapsed = true; });
    queue.enableTimer("retry question");
    while (!elapsed)
        queue.handleOne();
    // The callback refers to a local variable, so the timer must be gone before this returns.
    queue.removeTimer("retry question");
}

}

// A refusing reply is used up like an accepting one; an empty queue refuses as well.
std::optional<HeadlessWebMediaQuestions::Reply> HeadlessWebMediaQuestions::next(const char* question)
{
    asked.emplace_back(question);
    if (replies.empty() || !replies.front().accept) {
        if (!replies.empty())
            replies.pop_front();
        return std::nullopt;
    }
    const Reply reply = replies.front();
    replies.pop_front();
    return reply;
}

std::optional<HeadlessWebMediaQuestions::Reply> HeadlessWebMediaQuestions::leftAlone(const char* question)
{
    if (replies.empty() || !replies.front().leftAlone)
        return std::nullopt;
    // The reply is taken and noted before the wait, because the main queue handles other work
    // meanwhile.
    const Reply reply = replies.front();
    replies.pop_front();
    asked.emplace_back(question);
    waitOutSelfAnswerTime();
    return reply;
}

std::optional<bool> HeadlessWebMediaQuestions::retryLightDownload(bool)
{
    if (const std::optional<Reply> alone = leftAlone("download"))
        return alone->choice;
    const std::optional<Reply> reply = next("download");
    return reply ? std::optional<bool>(reply->choice) : std::nullopt;
}

std::optional<ProxySettings> HeadlessWebMediaQuestions::retryHttpDownload(const ProxySettings& proxy)
{
    const std::optional<Reply> reply = next("proxy");
    return reply ? std::optional<ProxySettings>(reply->proxy.value_or(proxy)) : std::nullopt;
}

std::optional<bool> HeadlessWebMediaQuestions::retryExtraction()
{
    if (leftAlone("extraction"))
        return true; // a fresh copy, whatever was chosen
    const std::optional<Reply> reply = next("extraction");
    return reply ? std::optional<bool>(reply->choice) : std::nullopt;
}

WebMediaQuestions& TheWebMediaQuestions()
{
    const std::lock_guard lock(questionsMutex);
    return *questions;
}

void SetWebMediaQuestions(std::unique_ptr<WebMediaQuestions> replacement)
{
    const std::lock_guard lock(questionsMutex);
    questions = std::move(replacement);
}
