#pragma once
// CWindowSwitcher: a titled window that keeps child windows under integer keys and shows one
// of them at a time, each fitted to its content area. A window may be stored under several
// keys; the switcher deletes the windows it was given to own when their records go.

#include "framework/ui/TitledWnd.h"

#include <map>
#include <memory>

class CWindowSwitcher : public CTitledWnd {
public:
    struct TChildInfo {
        CString title;
        CWnd* window = nullptr;
        std::unique_ptr<CWnd> owned;  // the window, when the switcher owns it
    };

    CWindowSwitcher() : CTitledWnd(FALSE) {}
    ~CWindowSwitcher() override;

    // FALSE for a null window, a key taken, or a window to make that cannot be made; with
    // create the window is made as a visible child whose control id is the key. The window is
    // fitted to the content area, and shown at once with show.
    BOOL AddWindow(int key, CWnd* window, BOOL owns, const CString& title, BOOL show, BOOL create);
    // Shows the window of the key and hides every other stored one; its title becomes the
    // title. FALSE for an unknown key. (Hides CWnd::ShowWindow: call that one through a CWnd.)
    BOOL ShowWindow(int key);
    // Deletes an owned window; FALSE for an unknown key.
    BOOL RemoveWindow(int key);
    void RemoveAll();
    // A record to a free key; FALSE when there is none under the first or the second is taken.
    BOOL MoveKey(int from, int to);
    CWnd* GetWindow(int key) const;
    // The first stored window that is visible, or NULL.
    CWnd* GetCurrentWindow() const;
    int GetCount() const { return static_cast<int>(m_children.size()); }
    // Whether the switcher owns the window under some key.
    bool Owns(const CWnd* window) const;

protected:
    void OnWindowPosChanged(WINDOWPOS* windowPos) override;

private:
    std::map<int, TChildInfo> m_children;
};
