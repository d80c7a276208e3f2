#pragma once
// Message maps: what a class handles that is keyed by numbers known only at run time
// (commands and their update queries, control notifications, WM_NOTIFY codes, reflected
// notifications, registered and private messages). Each class's map is chained to its base
// class's map; the class's own entries are searched first, so an entry hides its base's
// entry for the same key.
//
//   // in the class:      DECLARE_MESSAGE_MAP()
//   // in its source:
//   BEGIN_MESSAGE_MAP(CMyWnd, CWnd)
//       CommandEntry(ID_FILE_OPEN, &CMyWnd::OnFileOpen),
//       RegisteredMessageEntry(WMU_SOMETHING, &CMyWnd::OnSomething),
//   END_MESSAGE_MAP()

#include "platform/wnd/Messages.h"

#include <functional>
#include <type_traits>
#include <initializer_list>
#include <vector>

class CCmdTarget;
class CCmdUI;

// The arguments of one call through a map entry, and the answer the handler leaves.
struct TMapCall {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* extra = nullptr;
    LRESULT result = 0;
};

// What WM_NOTIFY's map entries receive.
struct TNotifyInfo {
    NMHDR* header = nullptr;
    LRESULT* result = nullptr;
};

enum class EMapKind {
    Command,          // WM_COMMAND by notification code and control id (CN_COMMAND 0 for menus)
    UpdateCommandUI,  // the enable query of a command
    Notify,           // WM_NOTIFY by code and control id
    CommandReflect,   // a control's own WM_COMMAND notification, reflected back to it
    NotifyReflect,    // a control's own WM_NOTIFY, reflected back to it
    Message,          // any other message by number
};

struct TMessageMapEntry {
    EMapKind kind = EMapKind::Message;
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    const UINT* message = nullptr;  // Message: a registered number's variable, read at dispatch time; else code
    // Answers whether the handler took the call (void handlers always do).
    std::function<BOOL(CCmdTarget&, TMapCall&)> handler;
};

class CMessageMap {
public:
    CMessageMap(const CMessageMap* base, std::initializer_list<TMessageMapEntry> entries) : m_base(base), m_entries(entries) {}

    const CMessageMap* GetBase() const { return m_base; }
    const std::vector<TMessageMapEntry>& GetEntries() const { return m_entries; }

    // The entry for that key in this map or its bases, the class's own first; NULL if none.
    // Codes compare in their low 16 bits, as WM_COMMAND and WM_NOTIFY routing carries them.
    const TMessageMapEntry* Find(EMapKind kind, UINT code, UINT id) const;
    const TMessageMapEntry* FindMessage(UINT message) const;

private:
    const CMessageMap* m_base;
    std::vector<TMessageMapEntry> m_entries;
};

namespace MessageMapDetail {

template <class T>
T& Target(CCmdTarget& target)
{
    return static_cast<T&>(target);
}

template <class T, class R, class... A>
std::function<BOOL(CCmdTarget&, TMapCall&)> Command(R (T::*handler)(A...))
{
    return [handler](CCmdTarget& target, TMapCall& call) -> BOOL {
        if constexpr (sizeof...(A) == 0 && std::is_same_v<R, void>) {
            (Target<T>(target).*handler)();
            return TRUE;
        } else if constexpr (sizeof...(A) == 0) {
            return (Target<T>(target).*handler)() ? TRUE : FALSE;
        } else if constexpr (std::is_same_v<R, void>) {
            (Target<T>(target).*handler)(call.id);
            return TRUE;
        } else {
            return (Target<T>(target).*handler)(call.id) ? TRUE : FALSE;
        }
    };
}

template <class T, class R>
std::function<BOOL(CCmdTarget&, TMapCall&)> Notify(R (T::*handler)(NMHDR*, LRESULT*))
{
    return [handler](CCmdTarget& target, TMapCall& call) -> BOOL {
        auto* info = static_cast<TNotifyInfo*>(call.extra);
        if constexpr (std::is_same_v<R, void>) {
            (Target<T>(target).*handler)(info->header, info->result);
            return TRUE;
        } else {
            return (Target<T>(target).*handler)(info->header, info->result) ? TRUE : FALSE;
        }
    };
}

} // namespace MessageMapDetail

// A command (menu, accelerator, or a control's notification code 0) with one id:
// void OnX(), or BOOL OnX() that answers whether it handled the command.
template <class T, class R>
TMessageMapEntry CommandEntry(UINT id, R (T::*handler)())
{
    return {EMapKind::Command, 0, id, id, nullptr, MessageMapDetail::Command(handler)};
}

// Commands with ids first to last: void OnX(UINT id), or BOOL OnX(UINT id) that answers
// whether it handled the command.
template <class T, class R>
TMessageMapEntry CommandRangeEntry(UINT firstId, UINT lastId, R (T::*handler)(UINT))
{
    return {EMapKind::Command, 0, firstId, lastId, nullptr, MessageMapDetail::Command(handler)};
}

// The enable query of a command: void OnUpdateX(CCmdUI*).
template <class T>
TMessageMapEntry UpdateCommandUIEntry(UINT id, void (T::*handler)(CCmdUI*))
{
    return {EMapKind::UpdateCommandUI, 0, id, id, nullptr, [handler](CCmdTarget& target, TMapCall& call) -> BOOL {
                (MessageMapDetail::Target<T>(target).*handler)(static_cast<CCmdUI*>(call.extra));
                return TRUE;
            }};
}

// A control's notification through WM_COMMAND (BN_CLICKED, EN_CHANGE, LBN_SELCHANGE, ...).
template <class T, class R>
TMessageMapEntry ControlEntry(UINT code, UINT id, R (T::*handler)())
{
    return {EMapKind::Command, code, id, id, nullptr, MessageMapDetail::Command(handler)};
}

// A WM_NOTIFY code from the control with that id: void OnX(NMHDR*, LRESULT*).
template <class T, class R>
TMessageMapEntry NotifyEntry(UINT code, UINT id, R (T::*handler)(NMHDR*, LRESULT*))
{
    return {EMapKind::Notify, code, id, id, nullptr, MessageMapDetail::Notify(handler)};
}

// A control's own WM_COMMAND notification: void OnX() handles it, BOOL OnX() answers whether
// it did (FALSE lets the parent have it too).
template <class T, class R>
TMessageMapEntry CommandReflectEntry(UINT code, R (T::*handler)())
{
    return {EMapKind::CommandReflect, code, 0, 0, nullptr, MessageMapDetail::Command(handler)};
}

// A control's own WM_NOTIFY: void OnX(NMHDR*, LRESULT*) handles it; BOOL answers whether.
template <class T, class R>
TMessageMapEntry NotifyReflectEntry(UINT code, R (T::*handler)(NMHDR*, LRESULT*))
{
    return {EMapKind::NotifyReflect, code, 0, 0, nullptr, MessageMapDetail::Notify(handler)};
}

namespace MessageMapDetail {

template <class T>
std::function<BOOL(CCmdTarget&, TMapCall&)> Message(LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return [handler](CCmdTarget& target, TMapCall& call) -> BOOL {
        call.result = (Target<T>(target).*handler)(call.wParam, call.lParam);
        return TRUE;
    };
}

} // namespace MessageMapDetail

// A message by its fixed number (WM_USER + n, ...): LRESULT OnX(WPARAM, LPARAM).
template <class T>
TMessageMapEntry MessageEntry(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {EMapKind::Message, message, 0, 0, nullptr, MessageMapDetail::Message(handler)};
}

// A registered message: the variable that holds its number is read when a message arrives,
// so the map may be built before the variable is filled in.
template <class T>
TMessageMapEntry RegisteredMessageEntry(const UINT& message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {EMapKind::Message, 0, 0, 0, &message, MessageMapDetail::Message(handler)};
}

#define DECLARE_MESSAGE_MAP()                      \
protected:                                         \
    static const CMessageMap* GetThisMessageMap(); \
    const CMessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const CMessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }      \
    const CMessageMap* theClass::GetThisMessageMap()                                        \
    {                                                                                       \
        static const CMessageMap map(baseClass::GetThisMessageMap(), {

#define END_MESSAGE_MAP() \
    });                   \
    return &map;          \
    }
