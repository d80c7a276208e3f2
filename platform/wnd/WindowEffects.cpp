/*
 * Records, per window handle, the effects a program asks for, in one map shared by the functions
 * here. Setters go through EffectsOf, which makes a record on demand and turns away handles that
 * are no window. Readers only search, so asking about a window never creates a record. A record
 * lasts until ForgetWindowEffects, which DetachWindow calls while a window is being taken down.
 */
#include "platform/wnd/WindowEffects.h"

#include "platform/wnd/Wnd.h"

#include <cstring>

namespace {

std::map<HWND, TWindowEffects>& EffectsByWindow()
{
    static std::map<HWND, TWindowEffects> effects;
    return effects;
}

// The window's record, made on first use; none for a handle that is no window.
TWindowEffects* EffectsOf(HWND window)
{
    if (!::IsWindow(window))
        return nullptr;
    // A std::map leaves its other elements in place on insertion, so pointers to other windows'
    // records stay valid until those are erased.
    return &EffectsByWindow()[window];
}

} // namespace

const TWindowEffects* RecordedWindowEffects(HWND window)
{
    const auto found = EffectsByWindow().find(window);
    return found != EffectsByWindow().end() ? &found->second : nullptr;
}

std::optional<DWORD> RecordedWindowAttribute(HWND window, DWORD attribute)
{
    const TWindowEffects* effects = RecordedWindowEffects(window);
    if (effects == nullptr)
        return std::nullopt;
    const auto found = effects->attributes.find(attribute);
    return found != effects->attributes.end() ? std::optional<DWORD>(found->second) : std::nullopt;
}

BOOL DwmSetWindowAttribute(HWND window, DWORD attribute, const void* value, DWORD size)
{
    TWindowEffects* effects = EffectsOf(window);
    if (effects == nullptr || value == nullptr || size != sizeof(DWORD))
        return FALSE;
    DWORD number = 0;
    // The bytes are copied because the caller's pointer carries neither a type nor a promise of
    // alignment.
    std::memcpy(&number, value, sizeof number);
    effects->attributes[attribute] = number;
    return TRUE;
}

BOOL SetWindowThemeNonClientAttributes(HWND window, DWORD flags, DWORD mask)
{
    TWindowEffects* effects = EffectsOf(window);
    if (effects == nullptr)
        return FALSE;
    // Only bits in the mask change. With 2 stored, flags 1 and mask 3 give 1; with mask 1 the 2 is
    // kept and the result is 3.
    effects->nonClientThemeFlags = (effects->nonClientThemeFlags & ~mask) | (flags & mask);
    return TRUE;
}

void SetWindowAccentPolicy(HWND window, DWORD state, DWORD flags, DWORD color)
{
    if (TWindowEffects* effects = EffectsOf(window)) {
        effects->accentState = state;
        effects->accentFlags = flags;
        effects->accentColor = color;
    }
}

void ResetWindowFrameExtension(HWND window)
{
    if (TWindowEffects* effects = EffectsOf(window))
        ++effects->frameResets;
}

void SetWindowLayeredAlpha(HWND window, std::optional<BYTE> alpha)
{
    if (TWindowEffects* effects = EffectsOf(window))
        effects->layeredAlpha = alpha;
}

void AppendSystemMenuItem(HWND window, UINT id, const std::string& text)
{
    if (TWindowEffects* effects = EffectsOf(window))
        effects->systemMenu.emplace_back(id, text);
}

void RecordWindowMoveRequest(HWND window)
{
    if (TWindowEffects* effects = EffectsOf(window))
        ++effects->moveRequests;
}

void ForgetWindowEffects(HWND window)
{
    EffectsByWindow().erase(window);
}
