#pragma once
// The code page of the texts windows hold and show: Windows-1252 by default; a program whose
// texts are UTF-8 sets UTF-8 before it makes its first window, and its texts then reach the
// toolkit and come back byte for byte.

#include <string>
#include <string_view>

enum class EWindowTextCodePage { Windows1252, Utf8 };

void SetWindowTextCodePage(EWindowTextCodePage codePage);
EWindowTextCodePage WindowTextCodePage();
// A window text in UTF-8, and back (a character Windows-1252 lacks becomes "?").
std::string WindowTextToUtf8(std::string_view text);
std::string Utf8ToWindowText(std::string_view text);
