#pragma once
// Menus: a menu is a handle (HMENU) to a list of items (commands, separators, popups), made
// empty, built from a registered menu resource, or filled item by item. A popup appended to a
// menu becomes part of it and goes with it. CMenu owns the menu it created or attached and
// destroys it with itself. TrackPopupMenu shows a popup at a screen point through the backend.

#include "platform/mfc/String.h"

#include <utility>
#include <vector>

class CWnd;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_SEPARATOR = 0x0800;

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// One item of a menu resource: a command, a separator or a popup with its items. Texts carry
// "&" before the mnemonic and "\t" before the accelerator text.
struct TMenuTemplateItem {
    UINT flags = MF_STRING;
    UINT id = 0;
    const char* text = "";
    std::vector<TMenuTemplateItem> items;
};

// A command; flags MF_GRAYED or MF_CHECKED.
inline TMenuTemplateItem MenuCommand(UINT id, const char* text, UINT flags = MF_STRING)
{
    return {flags, id, text, {}};
}
inline TMenuTemplateItem MenuSeparator()
{
    return {MF_SEPARATOR, 0, "", {}};
}
inline TMenuTemplateItem MenuPopup(const char* text, std::vector<TMenuTemplateItem> items)
{
    return {MF_POPUP, 0, text, std::move(items)};
}

// Registers the items of a menu resource under its id (a second registration replaces the
// first). Answers true, for use in a static initialiser of the library that owns the menu.
bool RegisterMenuResource(UINT id, std::vector<TMenuTemplateItem> items);

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The menu's own object, which the menu keeps (never delete it); NULL for a dead handle.
    static CMenu* FromHandle(HMENU menu);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // The menu of a registered resource; FALSE for an id no library registered.
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach() { const HMENU menu = m_hMenu; m_hMenu = nullptr; return menu; }

    // With MF_POPUP the item is the handle of a popup, which becomes part of this menu.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    // A command or separator before the item at the position (MF_BYPOSITION; at the end for a
    // position past the last).
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    // Removes the item (a popup with its items).
    BOOL DeleteMenu(UINT item, UINT flags);
    // Answer the item's previous state (MF_GRAYED or MF_CHECKED bits), or (UINT)-1 when the
    // item is not found; by command the popups are searched too.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;

    // The owner gets WM_INITMENUPOPUP first and WM_MENUSELECT (0xFFFF, no menu) when the menu
    // closes; a chosen command is posted to it as WM_COMMAND, or answered with TPM_RETURNCMD
    // (then nothing is posted; 0 when nothing was chosen).
    // FALSE for an empty menu or a dead owner, and nothing shows.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

private:
    friend class CMenuStore;
    bool m_ownsMenu = true;
};

// WM_MENUSELECT to the owner for the item at the position of the menu, as a backend tells of the
// item the user highlights: the item's command (its position for a popup) and its MF_ state
// with MF_HILITE.
void NotifyMenuItemHighlighted(HWND owner, HMENU menu, int position);

// The same reads by handle, as the backends show a menu. -1, 0 or NULL for a dead handle or a
// position outside the items.
BOOL IsMenu(HMENU menu);
int GetMenuItemCount(HMENU menu);
// The command id at a position; 0 for a separator, -1 for a popup.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// MF_GRAYED, MF_CHECKED, MF_POPUP and MF_SEPARATOR bits; (UINT)-1 when not found.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, CString& text, UINT flags);
BOOL DestroyMenu(HMENU menu);
