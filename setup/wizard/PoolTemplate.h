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

class TPoolTemplate : public CWnd {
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

    int resultCode = -1;
    std::string resultText;
    bool modeless = false;
    bool hiddenByEngine = false;
    std::vector<std::string> actionLines;
    std::string currentComponent;
    TGlassFrame glassFrame;
    bool windowIsActive = false;
    bool doubleBuffered = false;
    // While set, paints the client instead of the dialog (a transition's frames).
    std::function<void(CDC&)> paintOverride;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnClose() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;

private:
    using Handler = std::function<void(FormComponent&)>;

    void createWindows(FormComponent& parent, CWnd& parentWindow);
    void registerHandlers();
    // The event of the slot of the component, when a handler is named for it.
    void raise(FormComponent& component, std::string_view slot);
    void click(FormComponent& sender, bool passEmptyFolder);
    void confirmCancel(FormComponent& sender);
    void writeValue(FormComponent& sender, const std::string& value, const std::string& source);
    void focusNextAfter(FormComponent& sender);
    std::string resolveActionValue(const std::string& value);
    // The component popup of a Tag-1 tree for the node.
    void openComponentPopup(FormComponent& sender, HTREEITEM node);

    std::unique_ptr<FormComponent> form_;
    std::map<unsigned, FormComponent*> byId_;
    std::map<std::string, Handler> handlers_;
    CBrush controlBrush_;
    HTREEITEM clickedTreeNode_ = nullptr; // the node whose icon a click hit, while it is raised
};

class DialogLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
