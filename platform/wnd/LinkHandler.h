#pragma once
// Hands a web or mail address to the desktop's handler for it, through the window backend
// (the null backend records it).

#include "platform/mfc/String.h"

void OpenLink(const CString& url);
