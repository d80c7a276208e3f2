/*
 * Owns the wizard's dialog templates by key and puts them on screen. createDialogHost empties the
 * lists, loadDialog then adds entries, and showDialog takes a template from getDialog, places it,
 * swaps it with the one on screen and, if modal, waits in a nested loop for a result code. The
 * dialog on screen is held as a plain pointer into a template the list owns, so it must be cleared
 * when that template is freed. The engine state's wizard window tells getDialog which template it
 * must not free to make room.
 */
#include "setup/wizard/DialogEngine.h"

#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/RecordedTextTable.h"
#include "setup/wizard/DialogFilling.h"
#include "setup/wizard/FormStreamReader.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/ScreenPlacement.h"
#include "setup/wizard/Transition.h"

#include <algorithm>
#include <charconv>

namespace {

std::int64_t HandleNumber(const CWnd& window)
{
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(window.GetSafeHwnd()));
}

} // namespace

// Message handlers run inside this call, so they can change the engine's state before it returns.
void LetMessagesRun()
{
    while (PumpMessage()) {
    }
}

namespace {

// "FXTIME" in milliseconds: 1000 when it is no integer, 0 for a negative one.
DWORD TransitionDuration()
{
    const std::string text = GetVariable("FXTIME");
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "1500" gives 1500, while "1500ms" stops early and
    // gives 1000.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 1000;
    return static_cast<DWORD>(std::clamp<long long>(value, 0, 0xFFFFFFFF));
}

} // namespace

DialogEngine& TheDialogEngine()
{
    static DialogEngine engine;
    return engine;
}

void ResetDialogEngine()
{
    // Freed through freeDialogs first, because that also clears the recorded text table, which the
    // assignment below would leave alone.
    TheDialogEngine().freeDialogs();
    TheDialogEngine() = DialogEngine();
}

void DialogEngine::createDialogHost(const std::string& supportFolder)
{
    dialogFolder_ = IncludeTrailingBackslash(supportFolder);
    recentre_ = true;
    dialogList_.clear();
    dialogPathList_.clear();
    currentDialogName_.clear();
    SetVariableGuarded("VESK_IsCancelled", "FALSE", "ShowDesign");
}

// The pointer leads into the vector and is good only until an entry is added or the list is
// cleared.
DialogEngine::Entry* DialogEngine::find(const std::string& key)
{
    const std::string upper = UpperCase(key);
    for (Entry& entry : dialogList_)
        if (entry.key == upper)
            return &entry;
    return nullptr;
}

void DialogEngine::makeTemplate(Entry& entry, const std::string& path)
{
    // When construction throws, the assignment never happens, so the entry is reset here to be
    // sure it holds no dialog. Exceptions other than the two caught below pass on to the caller.
    const auto failed = [&](const std::exception& error) {
        entry.dialog.reset();
        entry.loadFailure = error.what();
        WriteSetupLogItem(8, "Dialog " + path + " could not be loaded: " + entry.loadFailure);
    };
    try {
        entry.dialog = std::make_unique<TPoolTemplate>(path);
        entry.loadFailure.clear();
    } catch (const FormStreamError& error) {
        failed(error);
    } catch (const DialogLoadError& error) {
        failed(error);
    }
}

std::string DialogEngine::loadFailureOf(const std::string& key)
{
    const Entry* entry = find(key);
    return entry != nullptr ? entry->loadFailure : std::string();
}

void DialogEngine::freeTemplate(Entry& entry)
{
    if (entry.dialog == nullptr)
        return;
    // Cleared before the template is destroyed, or the next show would use a dangling pointer to
    // hide the old dialog.
    if (onScreen_ == entry.dialog.get())
        onScreen_ = nullptr;
    entry.dialog->ShowWindow(SW_HIDE);
    entry.dialog.reset();
    LetMessagesRun();
}

std::int64_t DialogEngine::loadDialog(const std::string& key, const std::string& path)
{
    Entry* entry = find(key);
    if (entry == nullptr) {
        dialogList_.push_back({UpperCase(key), nullptr, {}});
        entry = &dialogList_.back();
    } else {
        freeTemplate(*entry);
    }
    const std::size_t position = static_cast<std::size_t>(entry - dialogList_.data());
    // The path list holds pairs of entry position and path, both as text: the second key's file is
    // stored as "1" and its path. Positions stay valid because entries are never removed singly.
    dialogPathList_.push_back(std::to_string(position));
    dialogPathList_.push_back(path);
    makeTemplate(*entry, path);
    return entry->dialog != nullptr ? HandleNumber(*entry->dialog) : -1;
}

TPoolTemplate* DialogEngine::getDialog(const std::string& key, bool extraRoom)
{
    Entry* entry = find(key);
    if (entry == nullptr)
        return nullptr;
    if (entry->dialog != nullptr)
        return entry->dialog.get();
    const HWND wizardWindow = TheEngineState().wizardWindow;
    Entry* victim = nullptr;
    // The wanted entry has no dialog at this point, so it cannot be its own victim. The first
    // other loaded template that is not the wizard window is given up.
    for (Entry& other : dialogList_)
        if (other.dialog != nullptr && other.dialog->GetSafeHwnd() != wizardWindow) {
            victim = &other;
            break;
        }
    if (victim == nullptr)
        return nullptr;
    freeTemplate(*victim);
    // The inner call frees a second victim before it makes the template. If there is no second one
    // it returns nothing, and the template is made below with the room already gained.
    if (extraRoom)
        if (TPoolTemplate* made = getDialog(key, false))
            return made;
    const std::string position = std::to_string(entry - dialogList_.data());
    std::string path;
    // No early exit: a key loaded again has several pairs, and the last one holds its current
    // path.
    for (std::size_t i = 0; i + 1 < dialogPathList_.size(); i += 2)
        if (dialogPathList_[i] == position)
            path = dialogPathList_[i + 1];
    makeTemplate(*entry, path);
    // Tries again with more room. This ends, because each round frees another template and returns
    // nothing once no victim is left.
    if (entry->dialog == nullptr)
        return getDialog(key, true);
    return entry->dialog.get();
}

void DialogEngine::place(TPoolTemplate& dialog)
{
    CRect rect;
    dialog.GetWindowRect(&rect);
    // A dialog of the same size opens where the previous one was left; one of another size is
    // centred afresh, since the old corner would not suit it.
    if (!recentre_ && rect.Size() != rememberedSize_)
        recentre_ = true;
    if (recentre_) {
        const CPoint corner = CentredInWorkArea(rect, dialog.GetSafeHwnd());
        dialog.SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        rememberedSize_ = rect.Size();
    } else {
        dialog.SetWindowPos(nullptr, rememberedPosition_.x, rememberedPosition_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    recentre_ = false;
}

bool DialogEngine::transitionsOn()
{
    const std::string effect = GetVariable("FX");
    return SameText(effect, "SLIDE") || SameText(effect, "FADE");
}

void DialogEngine::showNow(TPoolTemplate& dialog)
{
    // While the wizard is hidden in the notification area the dialog waits for its return.
    TrayState& tray = TheTrayState();
    if (tray.wizardHidden) {
        tray.pendingDialog = dialog.GetSafeHwnd();
        return;
    }
    tray.pendingDialog = nullptr;
    dialog.hiddenByEngine = false;
    TPoolTemplate* old = onScreen_;
    // Shown directly when there is no other dialog to change from or "FX" names neither effect.
    if (old == nullptr || old == &dialog || !transitionsOn()) {
        dialog.ShowWindow(SW_SHOW);
        dialog.SetFocus();
        TheEngineState().wizardWindow = dialog.GetSafeHwnd();
        StartThumbnailTimer();
        return;
    }
    const BYTE kind = SameText(GetVariable("FX"), "FADE") ? kTransitionFade
                                                          : (SameText(GetVariable("WIZARD"), "BACK") ? kTransitionSlideRight : kTransitionSlideLeft);
    DisableWindowTransitions(old->GetSafeHwnd());
    DisableWindowTransitions(dialog.GetSafeHwnd());
    CRect oldRect;
    old->GetWindowRect(&oldRect);
    // Made fully transparent before it is shown, so the new dialog can paint in the message run
    // below without being seen ahead of the transition.
    SetWindowLayeredAlpha(dialog.GetSafeHwnd(), 0);
    HideCaptionOnGlass(dialog);
    if (SameText(GetVariable("FXGROUND"), "BACKGROUND"))
        ShowFormInBackground(dialog);
    else
        dialog.ShowWindow(SW_SHOW);
    LetMessagesRun();
    CRect area;
    old->GetClientRect(&area);
    RunFormTransition(*old, dialog, TransitionDuration(), true, {}, area, kEaseHermite, kind);
    // Takes over the old dialog's corner, so the wizard appears to stay in place whatever position
    // place() chose.
    dialog.SetWindowPos(nullptr, oldRect.left, oldRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowLayeredAlpha(dialog.GetSafeHwnd(), std::nullopt);
    dialog.SetFocus();
    TheEngineState().wizardWindow = dialog.GetSafeHwnd();
    EnableWindowTransitions(dialog.GetSafeHwnd());
    StartThumbnailTimer();
}

std::int64_t DialogEngine::showDialog(const std::string& key, std::string& resultText, bool modal)
{
    SetVariableGuarded("VESK_IsCancelled", "FALSE", "ShowDesign");
    currentDialogName_ = key;
    // A silent run answers 6, the code for NEXT, before any template is fetched.
    if (TheEngineState().silentRun)
        return 6;
    TPoolTemplate* dialog = getDialog(key, true);
    if (dialog == nullptr) {
        currentDialogName_.clear();
        return -1;
    }
    ComputeTargetFolder();
    place(*dialog);
    dialog->recreateWindow();
    dialog->prepareShow();
    SetVariableGuarded("VESK_IsCancelled", "FALSE", "ShowDesign");
    dialog->modeless = !modal;
    std::int64_t result = 0;
    // Set before the dialog is shown, because the loop below runs for as long as the code is -1.
    if (modal)
        dialog->resultCode = -1;
    else
        result = HandleNumber(*dialog);
    showNow(*dialog);
    // The old dialog is hidden only after showNow has dealt with the new one, which avoids a gap
    // between them.
    if (onScreen_ != nullptr && onScreen_ != dialog) {
        const bool effects = transitionsOn();
        if (effects) {
            SetWindowLayeredAlpha(onScreen_->GetSafeHwnd(), 0);
            LetMessagesRun();
        }
        onScreen_->hiddenByEngine = true;
        onScreen_->ShowWindow(SW_HIDE);
        // The alpha set to 0 for the hiding is undone, or this dialog would be invisible at its
        // next show.
        if (effects)
            SetWindowLayeredAlpha(onScreen_->GetSafeHwnd(), std::nullopt);
    }
    onScreen_ = dialog;
    const HWND window = dialog->GetSafeHwnd();
    if (modal) {
        // The window handle is copied beforehand so that the loop also ends when the window is
        // destroyed without a result.
        RunNestedLoop([&] { return ::IsWindow(window) && dialog->resultCode == -1; });
        result = dialog->resultCode;
        resultText = result == 12 ? dialog->resultText : "";
        currentDialogName_.clear();
    }
    CRect rect;
    dialog->GetWindowRect(&rect);
    // Remembered after a modal dialog has ended, so a move by the user carries over to the next
    // dialog.
    rememberedPosition_ = rect.TopLeft();
    return result;
}

void DialogEngine::hideDialog(const std::string& key)
{
    // The braces copy both names, so clearing the current name inside the loop does not disturb
    // the second pass. An empty or unknown name is passed over.
    for (const std::string& name : {currentDialogName_, key}) {
        TPoolTemplate* dialog = name.empty() ? nullptr : getDialog(name, true);
        if (dialog == nullptr)
            continue;
        dialog->hiddenByEngine = true;
        dialog->ShowWindow(SW_HIDE);
        TheEngineState().wizardWindow = nullptr;
        if (onScreen_ != nullptr)
            onScreen_->ShowWindow(SW_HIDE);
        LetMessagesRun();
        if (onScreen_ == dialog)
            onScreen_ = nullptr;
        currentDialogName_.clear();
        CRect rect;
        dialog->GetWindowRect(&rect);
        rememberedPosition_ = rect.TopLeft();
    }
}

void DialogEngine::freeDialogs()
{
    for (Entry& entry : dialogList_)
        entry.dialog.reset();
    dialogList_.clear();
    dialogPathList_.clear();
    // The templates are gone by now, so the pointer must not outlive them.
    onScreen_ = nullptr;
    currentDialogName_.clear();
    TheRecordedTextTable().clear();
}

std::string DialogResultWord(std::int64_t code, const std::string& resultText)
{
    switch (code) {
    case 0:
        return "NOTMODAL";
    case 2:
        return "CANCEL";
    case 6:
        return "NEXT";
    case 7:
        return "BACK";
    case 12:
        // Code 12 carries its own word: "Repair" becomes "REPAIR".
        return UpperCase(resultText);
    default:
        // Codes without a word stay numbers, such as "-1" for a dialog that could not be shown.
        return std::to_string(code);
    }
}
