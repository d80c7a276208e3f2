/*
 * Answers boxes, questions and folder pickers from prepared queues, logging each request, and
 * holds the one installed implementation that callers reach through TheMessageBoxes().
 */
#include "setup/engine/MessageBoxes.h"

int HeadlessMessageBoxes::show(const std::string& text, const std::string& caption, unsigned style)
{
    // Recorded before the answer is chosen, so a box answered by the default is logged too.
    shown.push_back({text, caption, style});
    if (answers.empty())
        return IDOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

Answer HeadlessMessageBoxes::ask(const std::string& text, const std::string& caption, QuestionIcon icon, const std::vector<Answer>& buttons,
    Answer defaultButton)
{
    asked.push_back({text, caption, icon, buttons, defaultButton});
    if (questionAnswers.empty())
        return defaultButton;
    const Answer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<std::string> HeadlessMessageBoxes::pickFolder(const FolderRequest& request)
{
    pickerRequests.push_back(request);
    if (pickedFolders.empty())
        return std::nullopt;
    std::string folder = pickedFolders.front();
    pickedFolders.pop_front();
    return folder;
}

namespace {
// The function-local static creates the headless boxes on first use, whichever accessor comes
// first.
std::unique_ptr<MessageBoxes>& installedBoxes()
{
    static std::unique_ptr<MessageBoxes> boxes = std::make_unique<HeadlessMessageBoxes>();
    return boxes;
}
}

MessageBoxes& TheMessageBoxes()
{
    return *installedBoxes();
}

void SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes)
{
    // Destroys the previous implementation, so references obtained earlier from TheMessageBoxes()
    // must no longer be used.
    installedBoxes() = std::move(boxes);
}
