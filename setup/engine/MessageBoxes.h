#pragma once
// The engine's message boxes, questions and folder picker: UTF-8 texts, the Windows button
// and answer numbers for boxes, named answers for questions. The headless implementation
// records every box, question and picker and answers from queues (IDOK, the default button,
// or a cancelled picker, when empty).

#include "platform/win32/MessageBoxCodes.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class Answer { Ok, Cancel, Yes, No, Retry, Ignore, Abort, NoToAll, YesToAll };
enum class QuestionIcon { Error, Warning, Information, Confirmation };

// What a folder picker is opened with.
struct FolderRequest {
    std::string caption;
    std::string prompt;      // shown above the folders, none when empty
    std::string startFolder; // the picker opens at it, or at the nearest folder above it that exists
    // A target to install to: the setup's own folder (its drive) is not offered.
    bool forTarget = false;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const std::string& text, const std::string& caption, unsigned style) = 0;
    // A modal question with the buttons in their order; `defaultButton` is one of them.
    virtual Answer ask(const std::string& text, const std::string& caption, QuestionIcon icon, const std::vector<Answer>& buttons,
        Answer defaultButton) = 0;
    // A modal folder picker; nothing when it was cancelled.
    virtual std::optional<std::string> pickFolder(const FolderRequest& request) = 0;
};

class HeadlessMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style = 0;
    };

    struct Asked {
        std::string text;
        std::string caption;
        QuestionIcon icon = QuestionIcon::Error;
        std::vector<Answer> buttons;
        Answer defaultButton = Answer::Ok;
    };

    int show(const std::string& text, const std::string& caption, unsigned style) override;
    Answer ask(const std::string& text, const std::string& caption, QuestionIcon icon, const std::vector<Answer>& buttons,
        Answer defaultButton) override;
    std::optional<std::string> pickFolder(const FolderRequest& request) override;

    std::vector<Shown> shown;
    std::deque<int> answers;
    std::vector<Asked> asked;
    std::deque<Answer> questionAnswers;
    std::vector<FolderRequest> pickerRequests;
    std::deque<std::string> pickedFolders;
};

// The engine's boxes; headless until a windowed implementation is installed.
MessageBoxes& TheMessageBoxes();
void SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);
