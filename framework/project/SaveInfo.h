#pragma once
// The save history of a project file: one record per save (date, application version and the
// session's four identification texts), kept at the file's end as one text of 1024 characters.
//
// Kept as the file format has it: the text holds 7-bit characters only. Every character but the
// separators 0x10 (field), 0x11 (record) and 0x12 (padding) is stored as twice its code modulo
// 256 and read back as (c >> 1) & 0x7F, so a character with the top bit set reads back as
// another, characters 8 and 136 read back as field separators and 9 and 137 as padding.

#include "framework/util/StringArrayEx.h"
#include "platform/mfc/String.h"

#include <ctime>
#include <functional>
#include <vector>

class CZvtSessionInfo;

// One save, its fields in their declaration order.
struct CSaveInfo {
    CString m_IdentificationText1;
    CString m_IdentificationText3;
    CString m_IdentificationText2;
    CString m_VersionText;
    CString m_IdentificationText4;
    CString m_SaveDate;  // "%Y-%m-%d"
};

// The history text's length when the records fit.
inline constexpr int kSaveHistoryLength = 1024;

// A save now, as the session names the program; the date is the local date of the clock.
CSaveInfo MakeCurrentSaveInfo(const CZvtSessionInfo* session);
// The clock of the save dates (the system's until a test sets one; NULL puts it back).
void SetSaveHistoryClock(std::function<std::time_t()> clock);

// Date, version, identification texts 4, 1, 2 and 3, joined by 0x10; an empty field is "{none}".
CString FormatSaveRecord(const CSaveInfo& save);
// The records joined by 0x11 (a record equal to an earlier one but the first is left out),
// fitted to 1024 characters (one 0x11 and 0x12 padding after a shorter text; a longer one cut
// back to its last whole record, the newest records dropped) and encoded.
CString FormatSaveHistory(const std::vector<CSaveInfo>& history);
// One line per record, "date - version - text 4 - text 1 (text 2) - text 3" with "{none}" for an
// empty field, each ending in "\r\n"; "(none)" without records.
CString FormatSaveHistoryListing(const std::vector<CSaveInfo>& history);
// Decodes and splits the text; a piece of another field count than six gives an empty record,
// and the padding after the last record is passed over. Any text parses.
std::vector<CSaveInfo> ParseSaveHistory(const CString& text);
