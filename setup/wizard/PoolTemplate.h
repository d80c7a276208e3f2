#pragma once
// TPoolTemplate: the window of one wizard dialog, made from its dialog file. Its components'
// events reach the handlers their slots name ("Button1Click", "Edit1Change", ...): buttons end
// the dialog by their Tag, value controls write the variable their Hint names, and after each
// event the dialog's action lines run.

#include "setup/wizard/FormComponent.h"
#include "setup/wizard/GlassFrame.h"

#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/Wnd.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The MaxLength that marks a memo's text as read to its end.
inline constexpr int kMaxLengthReadToEnd = 2147483647;

class TPoolTemplate : public CWnd, public TGlassFrameHolder {
public:
    // Reads the dialog file and its action file (the path with ".zubf") and makes the hidden
    // window; raises FormStreamError or DialogLoadError when the dialog cannot be made, and
    // InputOutputError when its action file cannot be read.
    explicit TPoolTemplate(const std::string& path);
    ~TPoolTemplate() override;

    FormComponent& form() { return *form_; }
    FormComponent* component(std::string_view name) { return FindComponent(*form_, name); }

    // Runs the published handler of that name for the component; false for an unknown name.
    bool runHandler(const std::string& handler, FormComponent& sender);
    std::string getComponentPropertyText(std::string_view componentName, std::string_view propertyName);
    void setComponentPropertyText(std::string_view componentName, std::string_view propertyName, const std::string& value);
    void applyDialogActions();
    void setTargetFolder(const std::string& folder);
    void setFolderVariable(const std::string& folder, const std::string& controlName);
    void refreshBoundControls();
    void refreshInfoTexts();
    // The progress timer's tick.
    void timer1Timer();
    // The page a web page's meta refresh last led to (PoolTemplatePages.cpp).
    std::string lastRefreshedPage;

    int resultCode = -1;
    std::string resultText;
    bool modeless = false;
    bool hiddenByEngine = false;
    std::vector<std::string> actionLines;
    std::string currentComponent;
    bool windowIsActive = false;
    bool doubleBuffered = false;
    // While set, paints the client instead of the dialog (a transition's frames).
    std::function<void(CDC&)> paintOverride;

    // The window's side (PoolTemplateWindow.cpp). Runs the window's creation steps again
    // (styles, composition, glass effects, corners), as the engine does before every show.
    void recreateWindow();
    // What every show prepares: the system menu, the glass margins scaled to the screen on the
    // first show, the caption hidden on glass, folder completion, memos counted as read,
    // double buffering.
    void prepareShow();
    // HTCAPTION for a point of the client on glass, else HTCLIENT.
    LRESULT hitTest(CPoint screen);
    // The system menu of a borderless sheet of glass at the screen point: Restore greyed,
    // Move, Minimize, Close and the items the dialog appended; the choice is carried out.
    void showGlassSystemMenu(CPoint screen);
    BYTE cornerPreference = 0;
    bool glassScaled = false;
    // Scales the glass margins from 96 DPI to the screen's, once per template.
    void scaleGlassOnce();
    // The fill's adaptations of a dialog with glass where the glass is painted by the dialog or
    // there are no visual styles: a sizeable border, scaled margins, a separator line, no white.
    void adaptToGlass();
    // The edits that complete folder names.
    std::vector<std::string> folderCompletion;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnMove(int x, int y) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnClose() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;

private:
    using Handler = std::function<void(FormComponent&)>;

    void createWindows(FormComponent& parent, CWnd& parentWindow);
    static constexpr UINT_PTR kTimerWin11 = 2;
    bool hasBorder() const;
    void formKeyDown(UINT key);
    // The surface, its drawn components and the glass (or a transition's frame).
    void paintClient(CDC& dc);
    // Glass painted by the dialog where there is no composition.
    void paintGlass(CDC& dc);
    void resetGlassFrame();
    void registerHandlers();
    // The web pages' side (PoolTemplatePages.cpp): link clicks and meta refreshes of viewers.
    void registerPageHandlers();
    BOOL pageNotify(FormComponent& viewer, const NMHDR& header, LRESULT* result);
    void startMetaRefresh(FormComponent& sender);
    void metaTimerTimer();
    static constexpr UINT_PTR kMetaTimer = 3;
    struct PageEvent {
        std::string url;
        int delay = 0;
        bool handled = false;
    };
    PageEvent pageEvent_; // the link or refresh whose handler runs
    struct MetaRefresh {
        FormComponent* viewer = nullptr;
        std::string refreshPage; // the page that asked
        std::string target;
    };
    MetaRefresh metaRefresh_;
    // The change handlers of the folder classes (PoolTemplateFolders.cpp).
    void registerFolderHandlers();
    // The event of the slot of the component, when a handler is named for it.
    void raise(FormComponent& component, std::string_view slot);
    void click(FormComponent& sender, bool passEmptyFolder);
    // A drawn component is clicked as a control without a window is: a left press on it holds
    // the mouse for the window it is drawn on, and the release over it raises its OnClick.
    void trackDrawnClick(const MSG& msg);
    // The component whose window that is, the dialog itself included; none for other windows.
    FormComponent* surfaceOf(HWND window);
    // A read-only memo whose last line has been in view (its toolkit's report) is marked read
    // to its end, MaxLength 2147483647, for dialog actions to test; only while the dialog shows.
    void watchReadToEnd(FormComponent& memo);
    void confirmCancel(FormComponent& sender);
    // The folder picker of a browse control: titled with the dialog's caption, the control's
    // Hint (its variables expanded) as the prompt, opened at `startFolder`.
    std::optional<std::string> browseFrom(const FormComponent& control, const std::string& startFolder);
    void writeValue(FormComponent& sender, const std::string& value, const std::string& source);
    void focusNextAfter(FormComponent& sender);
    std::string resolveActionValue(const std::string& value);
    // A glass sheet component's margin setting in the form's glass frame; none for other names.
    int* glassSetting(std::string_view propertyName);
    void setGlass(std::string_view propertyName, const std::string& value);
    // The page control shows the sheet of its chosen tab and hides the others.
    void showChosenSheet(FormComponent& pages);
    // A track bar's move raises its OnChange.
    LRESULT scrolled(HWND control);
    void addSeparatorShape(COLORREF colour);
    // The component popup of a Tag-1 tree for the node.
    void openComponentPopup(FormComponent& sender, HTREEITEM node);

    std::unique_ptr<FormComponent> form_;
    std::map<unsigned, FormComponent*> byId_;
    std::map<std::string, Handler> handlers_;
    CBrush controlBrush_;
    CBrush listBrush_;
    HTREEITEM clickedTreeNode_ = nullptr; // the node whose icon a click hit, while it is raised
    FormComponent* pressedDrawn_ = nullptr; // the drawn component a left press is held on
    FormComponent* separatorShape_ = nullptr; // "VeskSmartShape", made once
};

// The corner preference "#ROUNDING#" asks for: "TRUE" 2, "FALSE" 1, "SMALL" 3, else 0.
BYTE CornerPreferenceOf(const std::string& rounding);
// The accent blur behind a window, on Windows 10 and later.
void ApplyAccentBlur(HWND window);

class DialogLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
