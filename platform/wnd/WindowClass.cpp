/*
 * Keeps the process's window classes in one list that registration fills and lookup searches by
 * name. The list holds pointers, so a class keeps its address as the list grows, and registering a
 * known name overwrites that object in place. Windows can therefore go on pointing at their class.
 */
#include "platform/wnd/WindowClass.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<TWindowClass>>& Classes()
{
    static std::vector<std::unique_ptr<TWindowClass>> classes;
    return classes;
}

const TWindowClass& DefaultClass()
{
    static const TWindowClass defaultClass{"ZvWnd", CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), std::nullopt};
    return defaultClass;
}

TWindowClass* Find(LPCTSTR name)
{
    for (const auto& windowClass : Classes()) {
        if (windowClass->name.CompareNoCase(name) == 0)
            return windowClass.get();
    }
    return nullptr;
}

} // namespace

void RegisterWindowClass(const TWindowClass& windowClass)
{
    if (TWindowClass* existing = Find(windowClass.name)) {
        *existing = windowClass;
        return;
    }
    Classes().push_back(std::make_unique<TWindowClass>(windowClass));
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, const CBrush* background, HICON)
{
    const std::optional<CBrush> brush = background != nullptr ? std::optional<CBrush>(*background) : std::nullopt;
    for (const auto& windowClass : Classes()) {
        if (windowClass->name.Find("ZvWnd:") == 0 && windowClass->style == classStyle && windowClass->cursor == cursor &&
            windowClass->background == brush)
            return windowClass->name;
    }
    CString name;
    // The list never shrinks, so its size gives each generated name a fresh number: with 12
    // classes stored, the new one is "ZvWnd:12".
    name.Format("ZvWnd:%zu", Classes().size());
    Classes().push_back(std::make_unique<TWindowClass>(TWindowClass{name, classStyle, cursor, brush}));
    return Classes().back()->name;
}

const TWindowClass* FindWindowClass(LPCTSTR name)
{
    // The static's initialiser runs the registration once, ahead of the first search. It must not
    // call back into this function, as re-entering a static's initialisation is undefined.
    static const bool controlsRegistered = (RegisterControlClasses(), true);
    (void)controlsRegistered;
    if (name == nullptr || *name == '\0')
        return &DefaultClass();
    return Find(name);
}
