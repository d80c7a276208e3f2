/*
 * Keeps the program's menus in one store keyed by handle and builds the menu calls on it. A CMenu
 * holds just a handle, so the member functions and the free functions of the same names reach the
 * same record through the store. Menu templates are registered by id and turned into live menus by
 * LoadMenu, popups included. A popup belongs to the menu that lists it and is destroyed with it.
 * TrackPopupMenu hands a menu to the window backend and reports the choice to the owner window by
 * messages or as its result.
 */
#include "platform/wnd/Menu.h"

#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// One entry: a command with an id, a separator, or a popup whose handle names another menu in the
// store.
struct TMenuItem {
    UINT flags = MF_STRING;
    UINT id = 0;
    CString text;
    HMENU popup = nullptr;
};

// The map is built on first use, so a registration that runs during static initialisation finds it
// ready whatever the order of the source files.
std::map<UINT, std::vector<TMenuTemplateItem>>& MenuResources()
{
    static std::map<UINT, std::vector<TMenuTemplateItem>> resources;
    return resources;
}

} // namespace

// The live menus by handle; handles are never reused, so a dead one is recognised.
class CMenuStore {
public:
    struct TMenuRecord {
        std::vector<TMenuItem> items;
        CMenu object;  // what FromHandle answers; it does not own the menu
    };

    static CMenuStore& Instance()
    {
        static CMenuStore store;
        return store;
    }

    HMENU Create()
    {
        // Counting up from a nonzero start means that null is never a menu's handle.
        const auto menu = reinterpret_cast<HMENU>(m_nextHandle++);
        auto record = std::make_unique<TMenuRecord>();
        record->object.m_hMenu = menu;
        // The record owns the menu's items; its object only names them. Without this the object's
        // destructor would try to destroy the menu again.
        record->object.m_ownsMenu = false;
        m_menus.emplace(menu, std::move(record));
        return menu;
    }

    TMenuRecord* Find(HMENU menu) const
    {
        const auto found = m_menus.find(menu);
        return found != m_menus.end() ? found->second.get() : nullptr;
    }

    bool Destroy(HMENU menu)
    {
        const auto found = m_menus.find(menu);
        if (found == m_menus.end())
            return false;
        // The record leaves the map before its popups are destroyed. The local pointer keeps the
        // items alive for the loop, and a popup that leads back to this menu no longer finds it,
        // so the recursion ends.
        const std::unique_ptr<TMenuRecord> record = std::move(found->second);
        m_menus.erase(found);
        record->object.m_hMenu = nullptr;
        for (const TMenuItem& item : record->items) {
            if (item.popup != nullptr)
                Destroy(item.popup);
        }
        return true;
    }

    // The item at a position, or the first command of that id in the menu and its popups.
    TMenuItem* FindItem(HMENU menu, UINT item, UINT flags) const
    {
        TMenuRecord* record = Find(menu);
        if (record == nullptr)
            return nullptr;
        // Positions refer to this menu alone; only a search by id goes down into popups.
        if (flags & MF_BYPOSITION)
            return item < record->items.size() ? &record->items[item] : nullptr;
        for (TMenuItem& entry : record->items) {
            // Goes depth first in item order, so a command inside an earlier popup wins over a
            // later one with the same id in this menu. A popup entry itself is never matched by
            // id.
            if (entry.popup != nullptr) {
                if (TMenuItem* found = FindItem(entry.popup, item, flags))
                    return found;
            } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
                return &entry;
            }
        }
        return nullptr;
    }

    // Removes the item found as FindItem finds it, with its popup.
    bool Erase(HMENU menu, UINT item, UINT flags)
    {
        TMenuRecord* record = Find(menu);
        if (record == nullptr)
            return false;
        std::vector<TMenuItem>& items = record->items;
        for (std::size_t position = 0; position < items.size(); ++position) {
            const TMenuItem& entry = items[position];
            bool found = false;
            if (flags & MF_BYPOSITION)
                found = position == item;
            else if (entry.popup != nullptr && Erase(entry.popup, item, flags))
                return true;
            else
                found = entry.popup == nullptr && !(entry.flags & MF_SEPARATOR) && entry.id == item;
            if (!found)
                continue;
            // Copied first, because erasing the item ends the life of what the reference names.
            const HMENU popup = entry.popup;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
            if (popup != nullptr)
                Destroy(popup);
            return true;
        }
        return false;
    }

private:
    std::map<HMENU, std::unique_ptr<TMenuRecord>> m_menus;
    UINT_PTR m_nextHandle = 0x20000;
};

namespace {

CMenuStore& Store()
{
    return CMenuStore::Instance();
}

HMENU BuildMenu(const std::vector<TMenuTemplateItem>& items)
{
    const HMENU menu = Store().Create();
    for (const TMenuTemplateItem& item : items) {
        // The popup is built completely before it is appended, since AppendMenu accepts only a
        // live handle. The nesting of the templates sets the depth of the recursion.
        if (item.flags & MF_POPUP)
            CMenu::FromHandle(menu)->AppendMenu(item.flags, reinterpret_cast<UINT_PTR>(BuildMenu(item.items)), item.text);
        else
            CMenu::FromHandle(menu)->AppendMenu(item.flags, item.id, item.text);
    }
    return menu;
}

// Replaces the bits of the item's flags that the mask covers; answers the old ones.
UINT ChangeItemFlags(HMENU menu, UINT item, UINT flags, UINT mask)
{
    // The flags do two jobs: MF_BYPOSITION in them steers the search, and the bits under the mask
    // are the new state. With the enable mask, an item that is checked and grayed and gets
    // MF_DISABLED answers MF_GRAYED and becomes checked and disabled.
    TMenuItem* entry = Store().FindItem(menu, item, flags);
    if (entry == nullptr)
        return static_cast<UINT>(-1);
    const UINT previous = entry->flags & mask;
    entry->flags = (entry->flags & ~mask) | (flags & mask);
    return previous;
}

} // namespace

bool RegisterMenuResource(UINT id, std::vector<TMenuTemplateItem> items)
{
    // Registering an id again replaces its earlier template; menus already loaded from it keep
    // their items.
    MenuResources()[id] = std::move(items);
    return true;
}

CMenu::~CMenu()
{
    if (m_ownsMenu)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    // The object lives in the menu's record, so the pointer is good only until that menu is
    // destroyed and must not be deleted by the caller.
    CMenuStore::TMenuRecord* record = Store().Find(menu);
    return record != nullptr ? &record->object : nullptr;
}

BOOL CMenu::CreateMenu()
{
    return Attach(Store().Create());
}

BOOL CMenu::CreatePopupMenu()
{
    // The store makes no difference between a menu bar and a popup.
    return CreateMenu();
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    const auto found = MenuResources().find(resourceId);
    // An object that already has a menu is refused before building; Attach would refuse as well,
    // but only after a whole tree had been put in the store.
    if (found == MenuResources().end() || m_hMenu != nullptr)
        return FALSE;
    return Attach(BuildMenu(found->second));
}

BOOL CMenu::DestroyMenu()
{
    return ::DestroyMenu(Detach());
}

BOOL CMenu::Attach(HMENU menu)
{
    // A held menu is never replaced silently, and a handle that is not live is not taken.
    if (m_hMenu != nullptr || !IsMenu(menu))
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    CMenuStore::TMenuRecord* record = Store().Find(m_hMenu);
    if (record == nullptr)
        return FALSE;
    TMenuItem item;
    // Only state and kind are stored; a flag such as MF_BYPOSITION steers a call and is no
    // property of the item.
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    item.text = text != nullptr ? text : "";
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        // The popup has to be live, and a menu cannot directly contain itself. Once listed, the
        // popup is destroyed along with this menu.
        if (!IsMenu(item.popup) || item.popup == m_hMenu)
            return FALSE;
    } else {
        item.id = static_cast<UINT>(idOrPopup);
    }
    record->items.push_back(item);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, LPCTSTR text)
{
    CMenuStore::TMenuRecord* record = Store().Find(m_hMenu);
    // Takes positions only and no popups; popups come in through AppendMenu.
    if (record == nullptr || !(flags & MF_BYPOSITION) || (flags & MF_POPUP))
        return FALSE;
    TMenuItem item;
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR);
    item.id = static_cast<UINT>(id);
    item.text = text != nullptr ? text : "";
    // A position past the end appends: with 3 items, position 7 inserts at 3.
    const std::size_t at = std::min<std::size_t>(position, record->items.size());
    record->items.insert(record->items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    return Store().Erase(m_hMenu, item, flags) ? TRUE : FALSE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    return ChangeItemFlags(m_hMenu, item, enable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    return ChangeItemFlags(m_hMenu, item, check, MF_CHECKED);
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

int CMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int position) const
{
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    return ::GetMenuState(m_hMenu, item, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    return ::GetMenuString(m_hMenu, item, text, flags);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT)
{
    // The handle is copied because the owner's handlers run during this call and may change this
    // object; the later steps use the copy.
    const HMENU menu = m_hMenu;
    const HWND ownerWindow = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    if (GetMenuItemCount() <= 0 || !::IsWindow(ownerWindow))
        return FALSE;
    // Lets the owner update the items just before they are shown.
    if (!(flags & TPM_NONOTIFY))
        ::SendMessage(ownerWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    // Tested again because the handler may have emptied or destroyed the menu, or destroyed the
    // owner window.
    if (::GetMenuItemCount(menu) <= 0 || !::IsWindow(ownerWindow))
        return FALSE;
    // The raised level marks the time in which the backend's menu is open; it must be lowered
    // again before any return.
    ++WindowSystem().m_modalLevel;
    const UINT chosen = WindowSystem().Backend().TrackPopupMenu(menu, flags, CPoint(x, y), ownerWindow);
    --WindowSystem().m_modalLevel;
    // Flags of 0xFFFF with no menu handle are the platform's sign that the menu has closed.
    if (!(flags & TPM_NONOTIFY))
        ::SendMessage(ownerWindow, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    // The caller gets the chosen id itself, 0 for no choice, and no WM_COMMAND is posted.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Posted and not sent, so the command is handled after this function has returned and the menu
    // is closed.
    if (chosen != 0)
        ::PostMessage(ownerWindow, WM_COMMAND, MAKEWPARAM(static_cast<int>(chosen), 0), 0);
    return TRUE;
}

void NotifyMenuItemHighlighted(HWND owner, HMENU menu, int position)
{
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (state == static_cast<UINT>(-1))
        return;
    // WM_MENUSELECT names a popup entry by its position, as it has no command id; other items are
    // named by id.
    const UINT item = (state & MF_POPUP) ? static_cast<UINT>(position) : ::GetMenuItemID(menu, position);
    const UINT flags = MF_HILITE | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR));
    ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(static_cast<int>(item), static_cast<int>(flags)), reinterpret_cast<LPARAM>(menu));
}

BOOL IsMenu(HMENU menu)
{
    return Store().Find(menu) != nullptr ? TRUE : FALSE;
}

int GetMenuItemCount(HMENU menu)
{
    const CMenuStore::TMenuRecord* record = Store().Find(menu);
    return record != nullptr ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    // The sign is tested before the cast, which would turn a negative position into a huge one. A
    // popup answers -1 and a separator 0, so neither looks like an ordinary command.
    const TMenuItem* item = position >= 0 ? Store().FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    if (item == nullptr || item->popup != nullptr)
        return static_cast<UINT>(-1);
    return (item->flags & MF_SEPARATOR) ? 0 : item->id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const TMenuItem* item = position >= 0 ? Store().FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    // A popup can be destroyed on its own while the item still lists its handle, so the handle is
    // answered only while it is live.
    return item != nullptr && IsMenu(item->popup) ? item->popup : nullptr;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    const TMenuItem* entry = Store().FindItem(menu, item, flags);
    return entry != nullptr ? entry->flags : static_cast<UINT>(-1);
}

int GetMenuString(HMENU menu, UINT item, CString& text, UINT flags)
{
    const TMenuItem* entry = Store().FindItem(menu, item, flags);
    // The caller's text is emptied when there is no such item, so the length answered always fits
    // the text.
    text = entry != nullptr ? entry->text : CString();
    return text.GetLength();
}

BOOL DestroyMenu(HMENU menu)
{
    return Store().Destroy(menu) ? TRUE : FALSE;
}
