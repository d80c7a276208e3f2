#pragma once
// One component of a dialog: its class, name and properties read and written by name as
// their text form, its event slots by handler name, and its window of the layer when its
// class has one. Caption, Text, Enabled, Visible, Checked, ItemIndex and the place are the
// window's while it exists; other properties are kept as written.

#include "setup/wizard/FormClasses.h"
#include "setup/wizard/FormObject.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CWnd;
class CDC;

class FormComponent {
public:
    FormComponent(const FormObject& object, FormControlKind kind, FormComponent* parent);
    ~FormComponent();
    FormComponent(const FormComponent&) = delete;
    FormComponent& operator=(const FormComponent&) = delete;

    const std::string& className() const { return className_; }
    const std::string& name() const { return name_; }
    FormControlKind kind() const { return kind_; }
    FormComponent* parent() const { return parent_; }
    const std::vector<std::unique_ptr<FormComponent>>& children() const { return children_; }
    void addChild(std::unique_ptr<FormComponent> child) { children_.push_back(std::move(child)); }

    int tag() const;
    std::string hint() const;
    // The text form of the property (case rule); nothing when the component has none.
    std::optional<std::string> property(std::string_view name) const;
    void setProperty(std::string_view name, const std::string& text);
    // The handler named for the slot ("OnClick"), empty when none.
    std::string eventHandler(std::string_view slot) const;
    void setEventHandler(std::string_view slot, const std::string& handler);

    // Left, Top, Width and Height as written.
    CRect bounds() const;
    CWnd* window() const { return window_.get(); }
    // Makes the component's window (none for drawn, windowless and placeholder classes).
    void createWindow(CWnd& parentWindow, unsigned id);
    // The lines of a list's entries, a memo's text as lines.
    std::vector<std::string> lines(std::string_view name) const;
    // Font.Name, Font.Height and Font.Style, each the nearest parent's when the component has
    // none; the dialog font at the root.
    CFont font() const;
    // A Font property ("Font.Color", "Font.Style") of the font the component shows, by the
    // same rule.
    std::optional<std::string> fontProperty(std::string_view name) const { return fontSource().storedProperty(name); }
    // Sets a Font property as a program does at run time: the component takes the font it
    // shows as its own first (ParentFont False), and its window shows the changed font.
    void setFontProperty(std::string_view name, const std::string& text);
    // Draws a drawn component on its parent's device: a shape, a gauge, a bevel, or an image's
    // PNG picture (at its place, centred or stretched).
    void draw(CDC& dc) const;
    // An image's picture from the bytes of a PNG file (none for other bytes).
    void setPicture(const std::string& png);
    void setBitmap(const CBitmap& picture) { picture_ = picture; }
    // A drawn component's place on its parent's window needs painting again.
    void invalidate() const;

private:
    std::optional<std::string> storedProperty(std::string_view name) const;
    // The component whose Font properties this one shows: itself, or under ParentFont and
    // without a face of its own its parent's.
    const FormComponent& fontSource() const;
    std::optional<std::string> windowProperty(std::string_view name) const;
    bool setWindowProperty(std::string_view name, const std::string& text);
    void fillWindow();
    void drawGauge(CDC& dc) const;
    void drawBevel(CDC& dc) const;
    void createGlassButton(CWnd& parentWindow, DWORD style, unsigned id);
    void createTabSheet(CWnd& tabsWindow, DWORD style, unsigned id);
    // A tab sheet's place among its page control's sheets.
    int sheetIndex() const;
    void setStoredBounds(const CRect& rect);
    // A glowing label's bounds after its glow changed: the included margin taken off, the
    // caption measured again under AutoSize, the margin of the glow added.
    void adjustGlowBounds();

    std::string className_;
    std::string name_;
    FormControlKind kind_;
    FormComponent* parent_;
    std::vector<std::pair<std::string, std::string>> properties_;
    std::vector<std::pair<std::string, std::string>> events_;
    std::vector<std::unique_ptr<FormComponent>> children_;
    std::unique_ptr<CWnd> window_;
    CWnd* host_ = nullptr; // the parent's window, which draws a drawn component
    CBitmap picture_;
    std::optional<int> glowIncluded_; // the glow size whose margin the bounds hold
};

// A bitmap of PNG bytes, which it keeps; empty for other bytes.
CBitmap PictureOfPng(std::string_view png);
// ceil(size / 2) + 1: what a glow of that size adds on every side of a glowing label.
int GlowMargin(int size);

// A combo box whose field takes typing: Style csDropDown (the default) or csSimple.
bool IsEditableCombo(const FormComponent& combo);

// The component of the tree (its root included) whose name is `name` by the case rule.
FormComponent* FindComponent(FormComponent& root, std::string_view name);
// The drawn component of the parent that shows at the point of the parent's client, the one
// made last on top; none when no visible, enabled one is there.
FormComponent* DrawnComponentAt(const FormComponent& parent, CPoint point);
// Every component below the root, parents before their children, in file order.
std::vector<FormComponent*> AllComponents(FormComponent& root);
