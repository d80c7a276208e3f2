#pragma once
// The string table: texts registered by id by the library that owns them, as menus and
// bitmaps are. The layer supplies a few of the platform's own strings (id 0xE001 "Ready", the
// idle message of a frame's status bar); a library's registration of the same id takes their
// place. CString::LoadString reads the table.

#include "platform/mfc/String.h"

inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// Registers the text under the id (a second registration replaces the first). Answers true,
// for use in a static initialiser.
bool RegisterStringResource(UINT id, const char* text);
// The text of the id; NULL for an id nobody registered.
const CString* FindStringResource(UINT id);

// The part of the text between the separators before and after it, counted from 0 (the
// status-bar prompt and tooltip of "prompt\ntip"). FALSE, and an empty result, when the text
// has fewer parts.
BOOL AfxExtractSubString(CString& result, LPCTSTR fullString, int subString, char separator = '\n');
