#pragma once
// The setup's own fixed forms: the three questions asked when web media fail (`TzubExtract`,
// `TzubProxy`, `TzubProxyEx`), the language choice (`TSetLanguage`) and the two start-up
// windows (`TSetupSplash`, `TSetupInit`). Each is a fixed layout of the window layer whose
// texts come from the user-interface text table when it is shown. Main thread only.

#include "setup/wizard/FormComponent.h"
#include "setup/wizard/GlassFrame.h"

#include "platform/wnd/Wnd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The modal results of the forms' buttons.
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;
inline constexpr int kModalYes = 6;
inline constexpr int kModalNo = 7;

class TFixedForm : public CWnd {
public:
    // The form of the text (the form's class, its client size, colour and controls); its window
    // is made hidden, owned by `owner` (none: the screen).
    TFixedForm(const std::string& formText, CWnd* owner);
    ~TFixedForm() override;

    FormComponent& form() { return *form_; }
    FormComponent& control(std::string_view name);
    bool checked(std::string_view name);
    std::string text(std::string_view name);

    // Shows the form centred on its owner (or the screen) and waits for a button's result;
    // the window's close box counts as Cancel.
    int ShowModal();
    // Shows the form with its texts without waiting (the start-up windows).
    void ShowModeless();

protected:
    virtual void formShow() {}
    virtual void formHide() {}
    // The caption and texts of the text table, by control name (the form itself: "").
    void setTexts(const std::vector<std::pair<std::string, int>>& lines);
    void endModal(int result);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnClose() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The form's surface and its drawn controls (also into a device given by WM_PRINTCLIENT).
    virtual void paintClient(CDC& dc);

    std::unique_ptr<FormComponent> form_;
    std::vector<FormComponent*> byId_;
    CWnd* owner_;
    CBrush brush_;
};

// A web media question: the texts of the table, the taskbar progress paused while it is shown
// and, for one that answers itself, a 60-second timer on the engine's clock.
class TRetryQuestion : public TFixedForm {
protected:
    TRetryQuestion(const std::string& formText, CWnd* owner, std::vector<std::pair<std::string, int>> texts, bool answersItself);
    // The answer after 60 s without one.
    virtual void answerAlone() {}
    void formShow() override;
    void formHide() override;
    void OnTimer(UINT_PTR id) override;

private:
    std::vector<std::pair<std::string, int>> texts_;
    bool answersItself_;
};

// "Retry Extraction?": OK with Download (fetch again) or Extract (extract again), or Cancel.
// Left alone for 60 s it closes with OK and Download checked.
class TzubExtract : public TRetryQuestion {
public:
    explicit TzubExtract(CWnd* owner);

protected:
    void answerAlone() override;
};

// "Retry Download?" with the built-in HTTP client: Yes with the proxy's server, port, user and
// password (masked), or No. It waits for an answer.
class TzubProxy : public TRetryQuestion {
public:
    explicit TzubProxy(CWnd* owner);
};

// "Retry Download?" with the light downloader: OK with Resume or NewCopy, or Cancel. Left
// alone for 60 s it closes with OK and keeps the choice.
class TzubProxyEx : public TRetryQuestion {
public:
    explicit TzubProxyEx(CWnd* owner);

protected:
    void answerAlone() override;
};

// Of the form's two pictures Image1 shows from Windows XP on, Image2 on older systems; true for
// Windows XP and later.
bool ShowPictureOfTheWindowsVersion(TFixedForm& form);

// "Select Setup Language": OK with the language chosen in LangCombo, or Cancel.
class TSetLanguage : public TFixedForm {
public:
    TSetLanguage();

protected:
    void formShow() override;
};

// The language chosen among the names (the preselected one selected first); nothing for Cancel.
std::optional<std::string> ChooseSetupLanguage(const std::vector<std::string>& names, const std::string& preselected);

// The splash: the product's picture, the window its size.
class TSetupSplash : public TFixedForm {
public:
    TSetupSplash();
    // Loads the picture (a bitmap or PNG file's bytes); false, and nothing shown, when it does
    // not decode.
    bool loadPicture(const std::string& bytes);
};

// The preparing window: a sheet of glass with the glowing text and the logo, and a progress bar.
class TSetupInit : public TFixedForm, public TGlassFrameHolder {
public:
    TSetupInit();
    // Writes the logo into the support folder as "varnoset.png" and shows that file.
    void loadLogo(const std::string& supportFolder);
    // Shows "varnoset.png" of the support folder again (a copy that does not decode: none).
    void reloadLogo(const std::string& supportFolder);

protected:
    void formShow() override;
    void paintClient(CDC& dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;
};

// The splash and the preparing window while the dialogs load: the splash (when the picture
// decodes) centred on the screen, the preparing window beside it or centred, its bar from 1 to
// the number of dialogs, one step a loaded dialog. Both go when the object does.
class StartupWindows {
public:
    StartupWindows(int dialogCount, const std::string& splashPicturePath, const std::string& supportFolder);
    ~StartupWindows();
    void dialogLoaded();
    TSetupSplash* splash() { return splash_.get(); }
    TSetupInit& preparing() { return *preparing_; }

private:
    std::unique_ptr<TSetupSplash> splash_;
    std::unique_ptr<TSetupInit> preparing_;
};

// Writes the logo picture of the program to the file; raises InputOutputError when it cannot.
bool WriteLogoFile(const std::string& path);
// Where the preparing window of that size stands: its left at the splash's middle + 50, its top
// 25 below the splash, moved back to keep 25 pixels to the screen's right and 45 to its bottom;
// centred without a splash (an empty rectangle).
CPoint PreparingWindowPlace(const CRect& splash, CSize window, CSize screen);
