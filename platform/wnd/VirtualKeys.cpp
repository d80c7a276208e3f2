/*
 * Turns a virtual key with its Shift and Ctrl states into the character it types: a switch answers
 * for the named keys, arithmetic on ASCII codes for the letters.
 */
#include "platform/wnd/VirtualKeys.h"

char CharacterForKey(UINT virtualKey, bool shift, bool control)
{
    switch (virtualKey) {
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return '\x1B';
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    case VK_OEM_3: return control ? 0 : (shift ? '~' : '`');
    default: break;
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        // Ctrl+C gives 67 - 65 + 1 = 3.
        if (control)
            return static_cast<char>(virtualKey - 'A' + 1);
        return static_cast<char>(shift ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (virtualKey >= '0' && virtualKey <= '9' && !control && !shift)
        return static_cast<char>(virtualKey);
    return 0;
}
