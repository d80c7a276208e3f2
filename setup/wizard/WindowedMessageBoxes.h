#pragma once
// The engine's boxes, questions and folder picker as windows: boxes and questions through the
// user interface's message boxes (a question's buttons as the set that holds them), the
// folder picker owned by the wizard window.

#include "setup/engine/MessageBoxes.h"

class WindowedMessageBoxes : public MessageBoxes {
public:
    int show(const std::string& text, const std::string& caption, unsigned style) override;
    Answer ask(const std::string& text, const std::string& caption, QuestionIcon icon, const std::vector<Answer>& buttons,
        Answer defaultButton) override;
    std::optional<std::string> pickFolder(const FolderRequest& request) override;
};
