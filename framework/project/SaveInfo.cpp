/*
 * Makes the entry for a save happening now, lists entries as readable text, and packs them into a
 * coded history text and back. Packing joins the fields and records with control characters, fits
 * the text to kSaveHistoryLength and then doubles each byte that is not a separator or padding.
 * Parsing halves those bytes first and then splits, which works because the control characters are
 * left as they are in both directions.
 */
#include "framework/project/SaveInfo.h"

#include "framework/project/ZvtSessionInfo.h"
#include "framework/util/StringEx.h"

namespace {

// These bytes structure the text, so a field must not contain them: parsing would cut it there.
constexpr char kFieldSeparator = 0x10;
constexpr char kRecordSeparator = 0x11;
constexpr char kPadding = 0x12;
constexpr char kNone[] = "{none}";

// A static inside a function is built on first use, so the clock can be set even while other
// globals are being initialised. While it is empty, the system time is used.
std::function<std::time_t()>& SaveClock()
{
    static std::function<std::time_t()> clock;
    return clock;
}

bool IsSeparator(char c)
{
    return c == kFieldSeparator || c == kRecordSeparator || c == kPadding;
}

// Parsing does not turn the placeholder back, so a field saved empty is read as "{none}".
CString OrNone(const CString& field)
{
    return field.IsEmpty() ? CString(kNone) : field;
}

CString LocalDate(std::time_t when)
{
    std::tm local{};
    // A time that cannot be converted gives an empty date, which the formatters show as "{none}".
    if (localtime_r(&when, &local) == nullptr)
        return CString();
    return CString(FormatTimeInCLocale("%Y-%m-%d", local, 64));
}

} // namespace

void SetSaveHistoryClock(std::function<std::time_t()> clock)
{
    SaveClock() = std::move(clock);
}

CSaveInfo MakeCurrentSaveInfo(const CZvtSessionInfo* session)
{
    CSaveInfo save;
    save.m_SaveDate = LocalDate(SaveClock() ? SaveClock()() : std::time(nullptr));
    if (session != nullptr) {
        save.m_VersionText = session->GetVersionText();
        save.m_IdentificationText1 = session->GetIdentificationText1();
        save.m_IdentificationText2 = session->GetIdentificationText2();
        save.m_IdentificationText3 = session->GetIdentificationText3();
        save.m_IdentificationText4 = session->GetIdentificationText4();
    }
    return save;
}

// The fourth identification text comes ahead of the first three. ParseSaveHistory picks fields by
// this position, so both must change together.
CString FormatSaveRecord(const CSaveInfo& save)
{
    CString record;
    record.Format("%s%c%s%c%s%c%s%c%s%c%s", OrNone(save.m_SaveDate).GetString(), kFieldSeparator, OrNone(save.m_VersionText).GetString(),
                  kFieldSeparator, OrNone(save.m_IdentificationText4).GetString(), kFieldSeparator,
                  OrNone(save.m_IdentificationText1).GetString(), kFieldSeparator, OrNone(save.m_IdentificationText2).GetString(),
                  kFieldSeparator, OrNone(save.m_IdentificationText3).GetString());
    return record;
}

CString FormatSaveHistoryListing(const std::vector<CSaveInfo>& history)
{
    if (history.empty())
        return "(none)";
    CString listing;
    for (const CSaveInfo& save : history) {
        CString line;
        line.Format("%s - %s - %s - %s (%s) - %s\r\n", OrNone(save.m_SaveDate).GetString(), OrNone(save.m_VersionText).GetString(),
                    OrNone(save.m_IdentificationText4).GetString(), OrNone(save.m_IdentificationText1).GetString(),
                    OrNone(save.m_IdentificationText2).GetString(), OrNone(save.m_IdentificationText3).GetString());
        listing += line;
    }
    return listing;
}

CString FormatSaveHistory(const std::vector<CSaveInfo>& history)
{
    CStringArrayEx records;
    for (const CSaveInfo& save : history)
        records.Add(FormatSaveRecord(save));
    std::string text = records.Join(CString(kRecordSeparator), true).str();
    // A short text gets a closing separator, so that the padding forms a piece of its own, and is
    // then filled up. A long one is cut and loses everything from its last separator on, so that
    // no partial record remains; it may end up shorter than the fixed length. A single record that
    // is too long has no separator to fall back to and stays cut.
    if (text.size() < static_cast<std::size_t>(kSaveHistoryLength)) {
        text += kRecordSeparator;
        text.resize(kSaveHistoryLength, kPadding);
    } else if (text.size() > static_cast<std::size_t>(kSaveHistoryLength)) {
        text.resize(kSaveHistoryLength);
        const std::size_t lastRecord = text.rfind(kRecordSeparator);
        if (lastRecord != std::string::npos && lastRecord > 0)
            text.resize(lastRecord);
    }
    for (char& c : text) {
        if (!IsSeparator(c))
            c = static_cast<char>(static_cast<unsigned char>(c) * 2);
    }
    return CString(text);
}

std::vector<CSaveInfo> ParseSaveHistory(const CString& text)
{
    std::string decoded = text.str();
    for (char& c : decoded) {
        // The shift works on an unsigned value, so a set top bit is not spread as a sign.
        if (!IsSeparator(c))
            c = static_cast<char>((static_cast<unsigned char>(c) >> 1) & 0x7F);
    }
    CStringArray pieces;
    CStringEx(decoded).Split(CString(kRecordSeparator), pieces);
    std::vector<CSaveInfo> history;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const CString& piece = pieces[i];
        // Only the last piece can be the filling, recognised by its first character; it is no
        // save.
        if (i + 1 == pieces.GetSize() && !piece.IsEmpty() && piece[0] == kPadding)
            continue;
        CStringArray fields;
        CStringEx(piece).Split(CString(kFieldSeparator), fields);
        CSaveInfo save;
        // A piece without exactly six fields still adds an entry, a blank one, so the later
        // entries keep their positions.
        if (fields.GetSize() == 6) {
            save.m_SaveDate = fields[0];
            save.m_VersionText = fields[1];
            save.m_IdentificationText4 = fields[2];
            save.m_IdentificationText1 = fields[3];
            save.m_IdentificationText2 = fields[4];
            save.m_IdentificationText3 = fields[5];
        }
        history.push_back(save);
    }
    return history;
}
