#pragma once
// The setup's texts as window texts and back. The setup program's window texts are UTF-8
// (the layer's window-text code page), so a text reaches a control byte for byte.

#include "platform/mfc/String.h"

#include <string>

CString ToWindowText(const std::string& text);
std::string FromWindowText(const CString& text);
