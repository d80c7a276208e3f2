#pragma once
// Custom balloon content: a form derived from TSxBalloonClientForm, handed to the balloon as its
// class. The balloon makes it as a child window below its text and sizes itself around it; the
// form paints the balloon's background under its controls. In setupClient a descendant makes
// its controls and decides whether the user may drag the balloon, work in the form (it then
// takes the focus), close the balloon with a click, open a popup menu from a button of the
// balloon, and whether the balloon stands centred on the screen or over a window of its own.

#include "platform/gdi/Rgn.h"
#include "platform/wnd/Wnd.h"

#include <functional>
#include <memory>
#include <string>

class TPopupMenu;
class TSxBalloonForm;
class TSxBalloonClientForm;

// Balloons never take activation from a click.
class TSxBalloonCustomForm : public CWnd {
protected:
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
};

// A client form class: its name and how one is made for a balloon (its owner).
struct TSxBalloonClientFormClass {
    std::string name;
    std::function<std::unique_ptr<TSxBalloonClientForm>(CWnd* owner)> create;
};
// The class that stands for no client form.
const TSxBalloonClientFormClass& DefaultBalloonClientFormClass();

class TSxBalloonClientForm : public TSxBalloonCustomForm {
public:
    // The owner must be a balloon ("Incorrect Owner for " and the class name otherwise); the
    // form's window is its child.
    TSxBalloonClientForm(CWnd* owner, const std::string& className);
    // Sets the start values, runs setupClient, prepares the controls and tells the balloon
    // what the form asks of it; the form then shows.
    void initialise();
    TSxBalloonForm& balloonForm() const { return balloon_; }
    // Pops the menu up at the screen point; the balloon then stays until the user closes it.
    void showClientMenu(CPoint point);
    bool menuUsed() const { return menuUsed_; }

    // A region (balloon window coordinates) to use instead of the balloon's; false for none.
    virtual bool getRegion(CRgn& region);
    virtual void beforeShow() {}
    virtual void beforeClose() {}

    bool movable = false;
    bool interactive = false;
    bool clickCloses = true;
    TPopupMenu* popupMenu = nullptr;
    bool centred = false;
    HWND anchorWindow = nullptr;
    // The top-level window the balloon watches (set by the balloon).
    HWND anchorTopLevel = nullptr;

protected:
    // Base: the form takes the size of its controls.
    virtual void setupClient() { autoSize = true; }
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;
    // Escape closes the balloon, and a click on a static control does as one on the balloon.
    BOOL PreTranslateMessage(MSG* msg) override;

    bool autoSize = false;

private:
    void prepareControls();
    void sizeToControls();

    TSxBalloonForm& balloon_;
    // Whether a click on a static text closes the balloon: as the form was set up, before a
    // popup menu turned the balloon's own clicks off.
    bool staticsClose_ = true;
    bool menuUsed_ = false;
};

// The class of a form type: made with its owner.
template <class Form>
TSxBalloonClientFormClass BalloonClientFormClassOf(std::string name)
{
    return {std::move(name), [](CWnd* owner) -> std::unique_ptr<TSxBalloonClientForm> { return std::make_unique<Form>(owner); }};
}
