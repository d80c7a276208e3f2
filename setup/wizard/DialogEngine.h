#pragma once
// The dialog engine: the wizard's dialogs loaded at start-up, kept by the key of the statement
// that shows them, shown and hidden for "Display Dialog" and "Hide Dialog", and the state of
// the wizard window on screen. Main thread only.

#include "setup/wizard/PoolTemplate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DialogEngine {
public:
    void createDialogHost(const std::string& supportFolder);
    // The loaded dialog's window handle as a number, -1 when the file could not be loaded.
    std::int64_t loadDialog(const std::string& key, const std::string& path);
    // The key's template, made again from its file when it was freed; nothing when none can be.
    TPoolTemplate* getDialog(const std::string& key, bool extraRoom);
    const std::string& currentDialogName() const { return currentDialogName_; }
    // The support folder the dialogs come from, with a trailing backslash.
    const std::string& dialogFolder() const { return dialogFolder_; }
    // Modal: the result code (2, 6, 7, 12, ...), with the result text for 12; modeless: the
    // window handle. 6 in a silent run. -1 when the dialog cannot be shown.
    std::int64_t showDialog(const std::string& key, std::string& resultText, bool modal);
    void hideDialog(const std::string& key);
    void freeDialogs();

    struct Entry {
        std::string key; // upper case
        std::unique_ptr<TPoolTemplate> dialog;
        std::string loadFailure; // why the last load failed
    };
    // Why the key's dialog could not be loaded the last time it was tried; "" when it was.
    std::string loadFailureOf(const std::string& key);
    const std::vector<Entry>& dialogList() const { return dialogList_; }
    TPoolTemplate* dialogOnScreen() const { return onScreen_; }

private:
    Entry* find(const std::string& key);
    // The entry's template made from the file; a file that is no dialog leaves the entry
    // without one, the reason kept and written to the setup log.
    void makeTemplate(Entry& entry, const std::string& path);
    void place(TPoolTemplate& dialog);
    // Shows the dialog in place of the one on screen, with the transition "FX" asks for.
    void showNow(TPoolTemplate& dialog);
    static bool transitionsOn();
    void freeTemplate(Entry& entry);

    std::string dialogFolder_;
    std::string currentDialogName_;
    std::vector<Entry> dialogList_;
    std::vector<std::string> dialogPathList_;
    TPoolTemplate* onScreen_ = nullptr;
    CPoint rememberedPosition_;
    CSize rememberedSize_;
    bool recentre_ = true;
};

DialogEngine& TheDialogEngine();
// Does the work waiting in the loop (posted messages, paints, due timers), without idle work.
void LetMessagesRun();
void ResetDialogEngine();

// The interpreter's word for a show's result: "NOTMODAL", "CANCEL", "NEXT", "BACK" or the
// result text in upper case; the code as decimal text otherwise.
std::string DialogResultWord(std::int64_t code, const std::string& resultText);
