/*
 * Keeps one pending update rectangle and one erase flag per window record, and turns them into
 * painting. InvalidateRect grows the rectangle, ValidateRect trims it, and UpdateWindow sends
 * WM_PAINT at once when something is pending and the window shows on screen. CWnd::BeginPaint
 * takes the pending state and resets it, and EndPaint closes the painting on the window's peer.
 * Most CWnd methods here pass their handle to the free function of the same name.
 */
#include "platform/wnd/Wnd.h"

#include "platform/wnd/WindowTree.h"
#include "platform/wnd/WndRecord.h"

#include <algorithm>

void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::ValidateRect(LPCRECT rect)
{
    ::ValidateRect(m_hWnd, rect);
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL)
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return FALSE;
    if (rect != nullptr)
        *rect = window->update;
    return window->update.IsRectEmpty() ? FALSE : TRUE;
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

// Returns null, leaving paint untouched, when the window has no record or paint is null.
CDC* CWnd::BeginPaint(PAINTSTRUCT* paint)
{
    const HWND self = m_hWnd;
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr || paint == nullptr)
        return nullptr;
    paint->rcPaint = window->update;
    const bool erase = window->erase;
    // The pending state is copied and cleared before WM_ERASEBKGND goes out, so an area that a
    // handler invalidates meanwhile stays pending for the next paint.
    window->update.SetRectEmpty();
    window->erase = false;
    paint->dc = window->peer->BeginPaint(paint->rcPaint);
    paint->fErase = erase ? TRUE : FALSE;
    // fErase stays TRUE only if erasing was due and the handler returned zero, which leaves the
    // background to the caller.
    if (erase)
        paint->fErase = ::SendMessage(self, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->dc), 0) ? FALSE : TRUE;
    return paint->dc;
}

void CWnd::EndPaint(PAINTSTRUCT* paint)
{
    TWindowRecord* window = RecordOf(this);
    if (window != nullptr && paint != nullptr && paint->dc != nullptr)
        window->peer->EndPaint();
}

CBitmap RenderWindowPixels(HWND window)
{
    const auto* record = WindowSystem().Find(window);
    return record != nullptr ? record->peer->RenderPixels() : CBitmap();
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    CWindowSystem& system = WindowSystem();
    TWindowRecord* record = system.Find(window);
    if (record == nullptr)
        return FALSE;
    const CRect client = ClientRectOf(*record);
    CRect area = client;
    // An area wholly outside the client area counts as success but changes nothing and wakes
    // nobody.
    if (rect != nullptr && !area.IntersectRect(client, *rect))
        return TRUE;
    if (area.IsRectEmpty())
        return TRUE;
    CRect& update = record->update;
    // The result is the bounding box: (0,0,10,10) joined with (50,50,60,60) gives (0,0,60,60). An
    // empty rectangle is replaced instead, since its corners would stretch the box.
    update = update.IsRectEmpty() ? area
                                  : CRect(std::min(update.left, area.left), std::min(update.top, area.top),
                                          std::max(update.right, area.right), std::max(update.bottom, area.bottom));
    record->erase = record->erase || erase;
    record->paintAsked = false;
    record->peer->Invalidate(area, erase != FALSE);
    system.Backend().Wake();
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return FALSE;
    CRect& update = record->update;
    if (rect == nullptr || (rect->left <= update.left && rect->top <= update.top && rect->right >= update.right &&
                            rect->bottom >= update.bottom)) {
        update.SetRectEmpty();
        record->erase = false;
        return TRUE;
    }
    // Only a band across the whole update rectangle can be taken off a rectangle.
    if (rect->left <= update.left && rect->right >= update.right) {
        // With update (0,0,100,100), validating (0,0,100,30) moves top to 30. A band through the
        // middle meets neither condition and leaves the update whole.
        if (rect->top <= update.top && rect->bottom > update.top)
            update.top = rect->bottom;
        else if (rect->bottom >= update.bottom && rect->top < update.bottom)
            update.bottom = rect->top;
    } else if (rect->top <= update.top && rect->bottom >= update.bottom) {
        if (rect->left <= update.left && rect->right > update.left)
            update.left = rect->right;
        else if (rect->right >= update.right && rect->left < update.right)
            update.right = rect->left;
    }
    return TRUE;
}

BOOL UpdateWindow(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return FALSE;
    if (!record->update.IsRectEmpty() && IsVisibleOnScreen(*record))
        SendMessage(window, WM_PAINT, 0, 0);
    return TRUE;
}
