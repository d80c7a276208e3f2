#include "setup/engine/MessageBoxes.h"

int HeadlessMessageBoxes::show(const std::string& text, const std::string& caption, unsigned style)
{
    shown.push_back({text, caption, style});
    if (answers.empty())
        return IDOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

namespace {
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
    installedBoxes() = std::move(boxes);
}
