/*
 * Turns the installer's messages into answers, with the progress state, the run's settings and the
 * last error text kept behind one mutex. A message type is split into its kind and its box style,
 * and the kind decides whether a box is shown, progress is updated or a fixed answer is given.
 * When reporting is on, the updated state is then copied into the wizard's variables, and a cancel
 * found there replaces the answer. Files-in-use messages can also arrive as records, which get
 * their own box.
 */
#include "setup/operations/MsiMessages.h"

#include "platform/win32/MessageBoxCodes.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/Taskbar.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace {

// These are UiText lines shown above the message. box() takes 0 to mean no such line, so 0 cannot
// be used for one of them.
constexpr int FatalErrorLine = 43;
constexpr int ErrorLine = 44;
constexpr int WarningLine = 45;
constexpr int FilesInUseLine = 47;
constexpr int OutOfDiskSpaceLine = 48;
// The low 24 bits are the message box style and the top byte is the kind: 0x01000010 splits into
// Error and 0x10, the error icon.
constexpr std::uint32_t StyleBits = 0x00FFFFFF;
// Limits the record's text and each of its fields separately, not the joined message.
constexpr std::size_t RecordTextLimit = 26100;

// Guards the three variables below. It is not recursive, so code holding it must not call box(),
// currentSettings() or MsiProgress().
std::mutex messagesMutex;
MsiProgressState progress;
MsiMessageSettings settings;
std::string lastMessageText;

// Returns a copy, so the lock is already released while a message box waits for the user.
MsiMessageSettings currentSettings()
{
    const std::lock_guard lock(messagesMutex);
    return settings;
}

// The taskbar button paused or in error for the life of the object, then as it was.
class TaskbarInterrupted {
public:
    explicit TaskbarInterrupted(bool error) { SetTaskbarProgressState(true, error, false); }
    ~TaskbarInterrupted() { SetTaskbarProgressState(false, false, false); }
    TaskbarInterrupted(const TaskbarInterrupted&) = delete;
    TaskbarInterrupted& operator=(const TaskbarInterrupted&) = delete;
};

int box(int prefixLine, std::string_view message, std::uint32_t style)
{
    const std::string text = prefixLine == 0 ? std::string(message) : UiText(prefixLine) + "\r\r" + std::string(message);
    return TheMessageBoxes().show(text, currentSettings().caption, style);
}

// Yes continues, No ignores the files, Cancel cancels.
int filesInUseAnswer(int result)
{
    switch (result) {
    case IDYES:
        return IDOK;
    case IDNO:
        return IDIGNORE;
    // IDCANCEL arrives here and is passed on unchanged.
    default:
        return result;
    }
}

// Accepts one optional sign followed by digits only: "1234" and "-5" pass, while "", "-" and "1.5"
// do not. The number's size does not matter, as nothing is converted.
bool isInteger(std::string_view text)
{
    std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size())
        return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// The first field selects the operation on the shared state. For example, "1: 0 2: 100 3: 0"
// starts a bar of 100 moving forward, and "1: 2 2: 25" then moves it to 25.
void applyProgressRecord(std::string_view message)
{
    if (message.empty())
        return;
    const std::array<std::int64_t, 4> field = ParseProgressRecord(message);
    const std::lock_guard lock(messagesMutex);
    switch (field[0]) {
    case 0:
        progress.minimum = 0;
        // A total of 0 keeps the earlier maximum, while position and step are still reset.
        if (field[1] != 0)
            progress.maximum = std::llabs(field[1]);
        progress.position = 0;
        progress.step = 0;
        if (field[2] == 0)
            progress.direction = 1;
        else if (field[2] == 1)
            progress.direction = -1;
        break;
    case 1:
        // Sets what each later ActionData message adds: "1: 1 2: 500 3: 1" makes it 500, and a
        // third field of 0 turns it off.
        if (field[2] == 0)
            progress.step = 0;
        else if (field[2] == 1)
            progress.step = static_cast<std::int32_t>(static_cast<std::uint32_t>(field[1]));
        break;
    case 2:
        // The direction is 0 until a reset record sets it, so increments arriving before that
        // leave the position alone.
        progress.position += progress.direction * field[1];
        break;
    case 3:
        progress.maximum += std::llabs(field[1]);
        break;
    default:
        break;
    }
}

// The kind's own answer and work.
int answerKind(std::uint32_t kind, std::uint32_t style, std::string_view message)
{
    const bool silent = currentSettings().silent;
    switch (kind) {
    case MsiMessage::FatalExit: {
        {
            // The inner block ends the lock before box() runs, because box() takes the same mutex
            // through currentSettings(). The text is stored before the silent check, so a silent
            // run keeps it too.
            const std::lock_guard lock(messagesMutex);
            lastMessageText = message;
        }
        if (silent)
            return 0;
        const TaskbarInterrupted error(true);
        // The taskbar object is destroyed only after box() has returned, so the button stays in
        // error while the box is open.
        return box(FatalErrorLine, message, style | MB_ICONERROR);
    }
    case MsiMessage::Error:
        {
            const std::lock_guard lock(messagesMutex);
            lastMessageText = message;
        }
        return silent ? IDOK : box(ErrorLine, message, style | MB_ICONERROR);
    case MsiMessage::Warning:
    case MsiMessage::User:
    case MsiMessage::FilesInUse: {
        if (silent)
            return IDOK;
        const TaskbarInterrupted paused(false);
        if (kind == MsiMessage::User)
            return box(0, message, style | MB_ICONQUESTION);
        return box(kind == MsiMessage::Warning ? WarningLine : FilesInUseLine, message, style | MB_ICONEXCLAMATION);
    }
    case MsiMessage::OutOfDiskSpace: {
        if (silent)
            return IDOK;
        const TaskbarInterrupted error(true);
        return box(OutOfDiskSpaceLine, message, style | MB_ICONERROR);
    }
    case MsiMessage::RmFilesInUse: {
        if (silent)
            return IDOK;
        const TaskbarInterrupted paused(false);
        // The message's own style is dropped here, because filesInUseAnswer() relies on the Yes,
        // No and Cancel buttons.
        return filesInUseAnswer(box(FilesInUseLine, message, MB_YESNOCANCEL | MB_ICONEXCLAMATION));
    }
    case MsiMessage::ResolveSource:
        return 0;
    case MsiMessage::ActionStart: {
        const std::size_t dot = message.find('.');
        const std::lock_guard lock(messagesMutex);
        // Keeps what follows the first period and the blank after it: "InstallFiles. Copying"
        // gives "Copying". The min() covers a text ending in the period, where dot + 2 would lie
        // past the end and substr would throw.
        progress.actionText = dot == std::string_view::npos ? std::string(message) : std::string(message.substr(std::min(message.size(), dot + 2)));
        return IDOK;
    }
    case MsiMessage::ActionData: {
        const std::lock_guard lock(messagesMutex);
        progress.actionText = message;
        progress.position += progress.step;
        return IDOK;
    }
    case MsiMessage::Progress:
        applyProgressRecord(message);
        return IDOK;
    default:
        return kind >= MsiMessage::Info && kind <= 0x0E000000 ? IDOK : 0;
    }
}

}

void SetMsiMessageSettings(const MsiMessageSettings& newSettings)
{
    const std::lock_guard lock(messagesMutex);
    settings = newSettings;
}

MsiProgressState MsiProgress()
{
    const std::lock_guard lock(messagesMutex);
    return progress;
}

std::string LastMsiMessageText()
{
    const std::lock_guard lock(messagesMutex);
    return lastMessageText;
}

void ClearLastMsiMessageText()
{
    const std::lock_guard lock(messagesMutex);
    lastMessageText.clear();
}

void ResetMsiMessages()
{
    const std::lock_guard lock(messagesMutex);
    progress = {};
    settings = {};
    lastMessageText.clear();
}

// Fields are stored in the order they appear; the label must be a digit from 1 to 4 but is not
// compared with the position. Parsing stops at the first piece that does not fit, leaving the
// remaining fields 0.
std::array<std::int64_t, 4> ParseProgressRecord(std::string_view text)
{
    std::array<std::int64_t, 4> fields{};
    std::size_t at = 0;
    for (std::int64_t& field : fields) {
        if (at + 3 > text.size() || text[at] < '1' || text[at] > '4' || text[at + 1] != ':' || text[at + 2] != ' ')
            break;
        at += 3;
        // Unsigned, so an overlong number wraps instead of causing signed overflow.
        std::uint64_t value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
        field = static_cast<std::int64_t>(value);
        ++at; // the character that ended the number
    }
    return fields;
}

int ExternalUiHandler(bool reportProgress, std::uint32_t messageType, std::string_view message)
{
    // The message is handled first, so the progress published below already includes it.
    int answer = answerKind(messageType & ~StyleBits, messageType & StyleBits, message);
    if (reportProgress) {
        const MsiProgressState state = MsiProgress();
        if (!ReportMsiProgress(state.actionText, state.minimum, state.maximum, state.position))
            answer = IDCANCEL;
    }
    return answer;
}

int ExternalUiRecordHandler(std::uint32_t messageType, std::string_view formatted, const std::vector<std::string>& fields)
{
    const std::uint32_t kind = messageType & ~StyleBits;
    if (kind != MsiMessage::FilesInUse && kind != MsiMessage::RmFilesInUse)
        return 0;
    if (currentSettings().silent)
        return IDOK;
    const TaskbarInterrupted paused(false);
    std::string text = std::string(formatted.substr(0, RecordTextLimit)) + "\r";
    for (const std::string& field : fields) {
        const std::string value = field.substr(0, RecordTextLimit);
        // Plain numbers and empty fields are left out, so only descriptive fields are listed, one
        // per line.
        if (!value.empty() && !isInteger(value))
            text += "\r" + value;
    }
    return filesInUseAnswer(box(FilesInUseLine, text, MB_YESNOCANCEL | MB_ICONEXCLAMATION));
}

bool ReportMsiProgress(std::string_view actionText, std::int64_t minimum, std::int64_t maximum, std::int64_t position)
{
    TVariableManager& variables = Variables();
    variables.SetItem("VESK_thProgress", std::to_string(position));
    variables.SetItem("VESK_thMax", std::to_string(maximum));
    variables.SetItem("VESK_thMin", std::to_string(minimum));
    variables.SetItem("VESK_thProgressText", actionText);
    // Only the exact text "FALSE" lets the run go on; an empty value counts as a cancel.
    return variables.GetItem("VESK_thCancelled") == "FALSE";
}
