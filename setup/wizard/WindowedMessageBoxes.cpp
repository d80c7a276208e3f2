/*
 * Answers the engine's requests for boxes, questions and folders with real windows. For a
 * question, ask turns the wanted buttons into one of the message box's fixed sets, puts icon and
 * default button into the style bits, and maps the returned id back to an Answer. A button added
 * to kButtonSets needs its id in kAnswers too, or a click on it is taken for the default button.
 */
#include "setup/wizard/WindowedMessageBoxes.h"

#include "platform/ui/UserInterface.h"
#include "setup/engine/EngineState.h"
#include "setup/wizard/FolderPicker.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct ButtonSet {
    UINT type;
    std::vector<Answer> buttons; // in the box's order
};

const std::array<ButtonSet, 7> kButtonSets{{
    {MB_OK, {Answer::Ok}},
    {MB_OKCANCEL, {Answer::Ok, Answer::Cancel}},
    {MB_ABORTRETRYIGNORE, {Answer::Abort, Answer::Retry, Answer::Ignore}},
    {MB_YESNOCANCEL, {Answer::Yes, Answer::No, Answer::Cancel}},
    {MB_YESNO, {Answer::Yes, Answer::No}},
    {MB_RETRYCANCEL, {Answer::Retry, Answer::Cancel}},
    {MB_YESNOCANCELTOALL, {Answer::Yes, Answer::No, Answer::Cancel, Answer::NoToAll, Answer::YesToAll}},
}};

const std::array<std::pair<int, Answer>, 9> kAnswers{{
    {IDOK, Answer::Ok},
    {IDCANCEL, Answer::Cancel},
    {IDABORT, Answer::Abort},
    {IDRETRY, Answer::Retry},
    {IDIGNORE, Answer::Ignore},
    {IDYES, Answer::Yes},
    {IDNO, Answer::No},
    {IDNOTOALL, Answer::NoToAll},
    {IDYESTOALL, Answer::YesToAll},
}};

UINT IconStyle(QuestionIcon icon)
{
    switch (icon) {
    case QuestionIcon::Error:
        return MB_ICONERROR;
    case QuestionIcon::Warning:
        return MB_ICONWARNING;
    case QuestionIcon::Information:
        return MB_ICONINFORMATION;
    case QuestionIcon::Confirmation:
        return MB_ICONQUESTION;
    }
    // Reached by a value outside the cases above; the box then has no icon.
    return 0;
}

// The smallest set holding every button asked for.
const ButtonSet& SetHolding(const std::vector<Answer>& buttons)
{
    // The first set in table order that holds the buttons wins, so the order of kButtonSets
    // matters, and the box may offer more buttons than were asked for. An empty list matches
    // MB_OK. Ok together with Yes is in no set and falls to the last one.
    for (const ButtonSet& set : kButtonSets)
        if (std::all_of(buttons.begin(), buttons.end(),
                [&](Answer button) { return std::find(set.buttons.begin(), set.buttons.end(), button) != set.buttons.end(); }))
            return set;
    return kButtonSets.back();
}

} // namespace

int WindowedMessageBoxes::show(const std::string& text, const std::string& caption, unsigned style)
{
    return GetUserInterface().MessageBox(ToWindowText(text), ToWindowText(caption), style);
}

Answer WindowedMessageBoxes::ask(const std::string& text, const std::string& caption, QuestionIcon icon,
    const std::vector<Answer>& buttons, Answer defaultButton)
{
    const ButtonSet& set = SetHolding(buttons);
    const auto defaultAt = std::find(set.buttons.begin(), set.buttons.end(), defaultButton);
    // The button's position goes into the bits from 8 up: in Yes, No, Cancel the default Cancel is
    // at 2 and gives 0x200, the third button. A default outside the set gives 0, the first button.
    const UINT defaultStyle = defaultAt != set.buttons.end() ? static_cast<UINT>(defaultAt - set.buttons.begin()) << 8 : 0;
    const int answer = GetUserInterface().MessageBox(ToWindowText(text), ToWindowText(caption), set.type | IconStyle(icon) | defaultStyle);
    for (const auto& [id, named] : kAnswers)
        if (id == answer)
            return named;
    // An id outside kAnswers, such as 0 from a box that could not be shown, counts as the default
    // button.
    return defaultButton;
}

std::optional<std::string> WindowedMessageBoxes::pickFolder(const FolderRequest& request)
{
    return RunFolderPicker(request, TheEngineState().wizardWindow);
}
