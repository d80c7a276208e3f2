/*
 * Plays the user from a text file. StartUiDriver reads and checks the whole file, then a timer on
 * the main queue carries out its lines in order. A line is finished at once, tried again on a
 * later tick, or posts mouse and key events, after which the next line waits until Qt has
 * delivered them. An answer line just stores its text, and a later tick presses the matching
 * button of the open message box. A line that cannot be carried out ends the process with code 2,
 * and StopUiDriver returns the same code when lines are left over.
 */
#include "setup/ui/UiDriver.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/MessageLoop.h"
#include "setup/base/TextCase.h"
#include "setup/engine/MainQueue.h"
#include "setup/wizard/DialogEngine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr std::int64_t DriverTickMs = 10;
// Applies to each line by itself: the time is counted from the moment the line before it was
// finished.
constexpr std::int64_t WaitLimitMs = 30000;
const char* const DriverTimer = "ui driver";

// For "type Name John Smith" the verb is "type" and the argument "Name John Smith". The number
// counts from 1 and includes blank and comment lines, so it matches the file as an editor shows
// it.
struct DriverLine {
    int number = 0;
    std::string text;
    std::string verb;
    std::string argument; // the rest after the verb
};

// Ends the run at once, leaving the machine as it stands.
[[noreturn]] void Abort(const std::string& message)
{
    std::fprintf(stderr, "ui driver: %s\n", message.c_str());
    // _Exit runs no destructors or exit handlers and may leave streams unflushed, so the message
    // is flushed by hand.
    std::fflush(stderr);
    std::_Exit(2);
}

[[noreturn]] void Fail(const DriverLine& line, const std::string& why)
{
    Abort("line " + std::to_string(line.number) + ": " + line.text + " (" + why + ")");
}

QWidget* WidgetOf(HWND window)
{
    return static_cast<QWidget*>(GetClientWidget(window));
}

// The wizard window's top-level widget, its frame included.
QWidget* TopLevelOf(HWND window)
{
    QWidget* client = WidgetOf(window);
    return client != nullptr ? client->window() : nullptr;
}

// Turns a hint such as "Welcome.dfm" into "Welcome", whatever the case of the ending. A hint of
// just ".dfm" is kept, so the name does not become empty.
std::string DialogNameOf(TPoolTemplate& dialog)
{
    std::string name = dialog.form().hint();
    if (name.size() > 4 && SameText(name.substr(name.size() - 4), ".dfm"))
        name.resize(name.size() - 4);
    return name;
}

// Input goes to the control's top-level window, which hands it on as it does a user's: the
// widget under the point gets the click (and the focus), the focus widget the keys.
void PostClick(QWidget& control)
{
    QWidget* top = control.window();
    const QPoint middle(control.width() / 2, control.height() / 2);
    // The middle is given in the control's own coordinates and has to be moved into the window's.
    // For an 80 by 24 button at (100, 50), the middle (40, 12) becomes (140, 62).
    const QPointF local = control.mapTo(top, middle);
    const QPointF global = control.mapToGlobal(middle);
    // postEvent takes ownership of the events, so they are created with new and not deleted here.
    // The release names no held buttons, because the left one is up by then.
    QCoreApplication::postEvent(top->windowHandle(), new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(top->windowHandle(), new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The control just selects the window. The keys go to whichever widget has the focus when they
// arrive, so callers click the control first or pass the focus widget itself.
void PostKey(QWidget& control, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QWindow* window = control.window()->windowHandle();
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// The key and modifiers a character is typed with on a US keyboard.
std::pair<int, Qt::KeyboardModifiers> KeyOfCharacter(QChar character)
{
    // "a" gives key 65 without a modifier and "A" gives key 65 with Shift.
    if (character.isLetter() && character.unicode() < 128)
        return {character.toUpper().unicode(), character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier};
    // Other ASCII characters use their own code as the key, and the rest count as unknown. The
    // character itself still arrives, as it is passed as the event's text.
    return {character.unicode() < 128 ? static_cast<int>(character.unicode()) : static_cast<int>(Qt::Key_unknown), Qt::NoModifier};
}

// The names are in upper case because the lookup converts the line's argument to upper case first.
const std::map<std::string, int>& KeyNames()
{
    static const std::map<std::string, int> names = {
        {"RETURN", Qt::Key_Return}, {"ENTER", Qt::Key_Return}, {"ESCAPE", Qt::Key_Escape}, {"TAB", Qt::Key_Tab},
        {"SPACE", Qt::Key_Space}, {"HOME", Qt::Key_Home}, {"END", Qt::Key_End}, {"UP", Qt::Key_Up}, {"DOWN", Qt::Key_Down},
        {"PAGEUP", Qt::Key_PageUp}, {"PAGEDOWN", Qt::Key_PageDown}};
    return names;
}

// Button texts carry a mnemonic mark, so "&Yes" has to become "Yes" before it is compared with an
// answer.
QString WithoutMnemonic(QString text)
{
    return text.remove('&');
}

// Both the timer and the queued call in settle() hold this object's address, so it must stay where
// it is while they can run.
class UiDriver {
public:
    explicit UiDriver(std::vector<DriverLine> lines) : lines_(std::move(lines)) {}

    void start()
    {
        MainQueue& queue = TheMainQueue();
        lineStarted_ = queue.nowMs();
        queue.addTimer(DriverTimer, DriverTickMs, [this] { tick(); });
        queue.enableTimer(DriverTimer);
    }

    // Returns 0 when every line was carried out. Otherwise it reports the first one that was not
    // and returns 2, so a run that ended early does not look like a success.
    int stop()
    {
        TheMainQueue().removeTimer(DriverTimer);
        if (next_ >= lines_.size())
            return 0;
        const DriverLine& line = lines_[next_];
        std::fprintf(stderr, "ui driver: line %d: %s (the run ended before it)\n", line.number, line.text.c_str());
        return 2;
    }

private:
    // Done lets the next line run within the same tick, Waiting tries the same line again on a
    // later tick, and InputPosted moves on but holds the next line back until settle() is through.
    enum class Outcome { Done, Waiting, InputPosted };

    void tick()
    {
        // While a message box is open only an answer can go on; the lines after it wait.
        const bool boxOpen = answerOpenMessageBox();
        // One tick can carry out several lines. The loop stops at a line that has to wait, or as
        // soon as posted input has cleared settled_.
        while (next_ < lines_.size() && settled_) {
            const DriverLine& line = lines_[next_];
            const Outcome outcome = boxOpen && line.verb != "answer" ? Outcome::Waiting : carryOut(line);
            if (outcome == Outcome::Waiting) {
                // Checked just for a waiting line, and exactly 30000 ms still passes.
                if (TheMainQueue().nowMs() - lineStarted_ > WaitLimitMs)
                    Fail(line, "timed out");
                return;
            }
            ++next_;
            lineStarted_ = TheMainQueue().nowMs();
            if (outcome == Outcome::InputPosted)
                settle();
        }
    }

    Outcome carryOut(const DriverLine& line)
    {
        // The sole verb that waits for a dialog. The verbs for controls fail at once if theirs is
        // missing, so a script needs a wait line before them.
        if (line.verb == "wait")
            return dialogOnScreen(line.argument) ? Outcome::Done : Outcome::Waiting;
        if (line.verb == "answer") {
            // An answer waits until the box before it took the one before.
            if (pendingAnswer_)
                return Outcome::Waiting;
            pendingAnswer_ = QString::fromStdString(line.argument);
            return Outcome::Done;
        }
        if (line.verb == "screenshot") {
            screenshot(line);
            return Outcome::Done;
        }
        if (line.verb == "key") {
            const auto key = KeyNames().find(UpperCase(line.argument));
            QWidget* focus = QApplication::focusWidget();
            if (key == KeyNames().end())
                Fail(line, "unknown key");
            if (focus == nullptr)
                Fail(line, "no control has the focus");
            // Space carries its character as text, so that a text field with the focus receives a
            // blank. The other named keys have no text.
            PostKey(*focus, key->second, Qt::NoModifier, key->second == Qt::Key_Space ? QString(" ") : QString());
            return Outcome::InputPosted;
        }
        std::string controlName = line.argument;
        std::string text;
        if (line.verb == "type") {
            // The first blank ends the control's name, so "Name John Smith" types "John Smith"
            // into Name. Without a blank the whole argument is the name and the text is empty.
            const std::size_t blank = line.argument.find(' ');
            controlName = line.argument.substr(0, blank);
            text = blank == std::string::npos ? "" : line.argument.substr(blank + 1);
        }
        FormComponent& component = control(line, controlName);
        QWidget* widget = WidgetOf(component.window()->GetSafeHwnd());
        if (widget == nullptr)
            Fail(line, "the control has no window on screen");
        if (line.verb == "click") {
            PostClick(*widget);
        } else if (line.verb == "check") {
            // A click toggles the box, so one that is already checked is left alone.
            if (SameText(component.property("Checked").value_or("False"), "True"))
                return Outcome::Done;
            PostClick(*widget);
        } else if (line.verb == "type") {
            PostClick(*widget);
            // The click gives the field the focus and Ctrl+A selects the old text, so the first
            // character typed replaces it.
            PostKey(*widget, Qt::Key_A, Qt::ControlModifier);
            for (const QChar character : QString::fromStdString(text)) {
                const auto [key, modifiers] = KeyOfCharacter(character);
                PostKey(*widget, key, modifiers, QString(character));
            }

        } else if (line.verb == "scroll-end") {
            PostClick(*widget);
            // Ctrl+End moves through an editable text; a read-only one scrolls on End.
            PostKey(*widget, Qt::Key_End, Qt::ControlModifier);
            PostKey(*widget, Qt::Key_End, Qt::NoModifier);
        } else {
            Fail(line, "unknown line");
        }
        return Outcome::InputPosted;
    }

    static bool dialogOnScreen(const std::string& name)
    {
        TPoolTemplate* dialog = TheDialogEngine().dialogOnScreen();
        if (dialog == nullptr || !dialog->IsWindowVisible() || !SameText(DialogNameOf(*dialog), name))
            return false;
        // Current means active too, as the window a user works in: input goes to its focus.
        QWidget* top = TopLevelOf(dialog->GetSafeHwnd());
        if (top == nullptr || !top->isVisible())
            return false;
        // Activation may take effect later. Until the window is active this returns false and the
        // wait line is tried again on the next tick.
        if (!top->isActiveWindow())
            top->activateWindow();
        return top->isActiveWindow();
    }

    // Fail does not return, so the reference handed back is valid and its component has a window
    // object. Whether that window has a widget is for the caller to check.
    static FormComponent& control(const DriverLine& line, const std::string& name)
    {
        TPoolTemplate* dialog = TheDialogEngine().dialogOnScreen();
        FormComponent* component = dialog != nullptr && !name.empty() ? dialog->component(name) : nullptr;
        if (component == nullptr || component->window() == nullptr)
            Fail(line, "no such control on the dialog on screen");
        return *component;
    }

    static void screenshot(const DriverLine& line)
    {
        TPoolTemplate* dialog = TheDialogEngine().dialogOnScreen();
        QWidget* top = dialog != nullptr ? TopLevelOf(dialog->GetSafeHwnd()) : nullptr;
        if (top == nullptr || line.argument.empty())
            Fail(line, "no wizard window on screen");
        // The layer's paints that wait are done first, as the screen would show them.
        RunUntilIdle();
        if (!top->grab().save(QString::fromStdString(line.argument), "PNG"))
            Fail(line, "the picture could not be written");
    }

    // Answers whether a message box is open.
    bool answerOpenMessageBox()
    {
        // Other modal widgets do not count as a message box and so do not hold the lines back.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return false;
        // An open box is reported even when there is no answer yet or earlier input is still on
        // its way, so that tick() holds back the lines that are not answers.
        if (!pendingAnswer_ || !settled_)
            return true;
        for (QAbstractButton* button : box->buttons()) {
            if (WithoutMnemonic(button->text()).compare(*pendingAnswer_, Qt::CaseInsensitive) == 0) {
                // Cleared before the click is posted, so the answer is used once and the next
                // answer line can store its own.
                pendingAnswer_.reset();
                PostClick(*button);
                settle();
                return true;
            }
        }
        Abort("the message box has no button " + pendingAnswer_->toStdString());
    }

    // The next line waits until Qt has delivered the input posted so far.
    void settle()
    {
        // The queued call is posted after the input events, and Qt delivers posted events of equal
        // priority in order. By the time it sets the flag again, those events have been delivered.
        settled_ = false;
        QMetaObject::invokeMethod(qApp, [this] { settled_ = true; }, Qt::QueuedConnection);
    }

    std::vector<DriverLine> lines_;
    // Index of the first line not yet carried out; it equals the number of lines once the script
    // is finished.
    std::size_t next_ = 0;
    std::int64_t lineStarted_ = 0;
    bool settled_ = true;
    // Holds at most one answer. A second answer line waits until this one has been used.
    std::optional<QString> pendingAnswer_;
};

std::unique_ptr<UiDriver>& TheUiDriver()
{
    static std::unique_ptr<UiDriver> driver;
    return driver;
}

// The whole file is checked before the first line runs, so a misspelled verb or a missing argument
// ends the run before any input is sent.
std::vector<DriverLine> ReadDriverLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        Abort("cannot read " + path);
    std::vector<DriverLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // getline leaves the carriage return of a Windows line ending, which would otherwise
        // become part of the argument.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text.front() == '#')
            continue;
        // A line without a blank is all verb, and its empty argument makes it fail the check
        // below.
        DriverLine line{number, text, text, ""};
        if (const std::size_t blank = text.find(' '); blank != std::string::npos) {
            line.verb = text.substr(0, blank);
            line.argument = text.substr(blank + 1);
        }
        static const std::set<std::string> verbs = {"wait", "click", "type", "check", "scroll-end", "key", "answer", "screenshot"};
        if (verbs.count(line.verb) == 0 || line.argument.empty())
            Fail(line, "unknown line");
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

void StartUiDriver(const std::string& path)
{
    TheUiDriver() = std::make_unique<UiDriver>(ReadDriverLines(path));
    TheUiDriver()->start();
}

int StopUiDriver()
{
    if (TheUiDriver() == nullptr)
        return 0;
    // stop() removes the timer, whose callback points at the driver, so it has to come before the
    // driver is destroyed.
    const int code = TheUiDriver()->stop();
    TheUiDriver().reset();
    return code;
}
