/*
 * Keeps saved comments as text files and remembers in the registry which of them still wait to be
 * sent. Save writes a file and appends its path to the list; a sender then walks ListedFiles and
 * calls Unlist for what it has dealt with. The list is stored as values named "1", "2" and so on,
 * with the count in the key's default value, and every change reads the whole list and writes it
 * back renumbered. Contact data and the upload address are read from keys of their own. The object
 * holds just key names and the product name, so separate instances made with the same names see
 * the same data.
 */
#include "app/commands/FeedbackStore.h"

#include "framework/core/RegistryKey.h"
#include "platform/mfc/StringArray.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <utility>

namespace {

const char* const kContactSubkey = "\\Feedback Contact Info";
const char* const kUploadUrlValue = "Upload URL";
const char* const kCanContactValue = "Can Contact";
const char* const kNameValue = "Name";
const char* const kEmailValue = "Email";
// Bounds the search for a free name in Save; the last one tried ends in "_1000".
constexpr int kMostNameTries = 1000;

// Keys are opened relative to a root key, so the path must not begin with a backslash: "\Feedback"
// becomes "Feedback".
CString WithoutLeadingBackslash(CString key)
{
    key.TrimLeft('\\');
    return key;
}

// A positive list position from a value name ("1", "2", ...); 0 for any other name.
int ListPosition(const CString& name)
{
    const std::string text = name.GetString();
    // At most nine digits keep stoi within an int, as 999999999 is below 2147483647. Refusing a
    // leading 0 leaves one spelling for each position: "7" gives 7, while "07" and "0" give 0.
    if (text.empty() || text.size() > 9 || text[0] == '0' || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

} // namespace

CFeedbackStore::CFeedbackStore(CString keyText, CString productName, CString productKey)
    : m_keyText(std::move(keyText)), m_productName(std::move(productName)), m_productKey(std::move(productKey))
{
}

std::filesystem::path CFeedbackStore::Folder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // An XDG_DATA_HOME that is set but empty counts as unset.
    if (dataHome != nullptr && *dataHome != '\0')
        base = dataHome;
    else if (const char* home = std::getenv("HOME"); home != nullptr)
        base = std::filesystem::path(home) / ".local" / "share";
    return base / "zentrova" / "feedback";
}

CString CFeedbackStore::ListKey() const
{
    return WithoutLeadingBackslash(m_keyText);
}

CString CFeedbackStore::ContactKey() const
{
    // For "\Feedback" the backslash is at 0, so Left keeps all 9 characters and the result is
    // "Feedback\Feedback Contact Info", a subkey of the list's own key.
    const int backslash = m_keyText.Find('\\');
    if (backslash < 0)
        return m_keyText;
    return WithoutLeadingBackslash(m_keyText.Left(m_keyText.GetLength() - backslash) + kContactSubkey);
}

bool CFeedbackStore::Save(const CString& text, const std::tm& now, std::filesystem::path& saved, CString& error)
{
    const std::filesystem::path folder = Folder();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // A folder that exists already is no error here, so only a real failure ends the save.
    if (made) {
        error = made.message().c_str();
        return false;
    }
    // Two digits each for month, day, year, then hour, minute, second. IsFeedbackFile matches this
    // very shape, so the two must change together, or saved files would be dropped from the list.
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%m%d%y_%H%M%S", &now);
    const CString stem = m_productName + "_" + stamp;
    for (int n = 1; n <= kMostNameTries; ++n) {
        CString name = stem;
        if (n > 1)
            name.AppendFormat("_%d", n);
        const std::filesystem::path path = folder / (name + ".txt").GetString();
        // "x": never over a file (or a link) that is there already.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        // EEXIST means that the name is taken, so the next number is tried; any other reason would
        // fail for the next name too and is reported at once.
        if (file == nullptr && errno == EEXIST)
            continue;
        if (file == nullptr) {
            error = std::strerror(errno);
            return false;
        }
        const std::size_t length = static_cast<std::size_t>(text.GetLength());
        const bool written = std::fwrite(text.GetString(), 1, length, file) == length;
        // Kept now because fclose may overwrite errno. The close is checked as well, since
        // buffered text may reach the disk only then.
        const int writeError = errno;
        if (std::fclose(file) != 0 || !written) {
            error = std::strerror(written ? errno : writeError);
            // A half-written file must not stay behind. The result of the removal goes into made
            // and is not looked at, so the error reported remains that of the write.
            std::filesystem::remove(path, made);
            return false;
        }
        // Listed only after the file is complete, so a failed save leaves no entry.
        std::vector<CString> list = ReadList();
        list.push_back(path.c_str());
        WriteList(list);
        saved = path;
        return true;
    }
    error = std::strerror(EEXIST);
    return false;
}

bool CFeedbackStore::IsFeedbackFile(const std::filesystem::path& file) const
{
    // The comparison is by the path's text, without touching the disk: a path that goes through
    // ".." has another parent and is refused, even if it leads back to the folder.
    if (file.parent_path() != Folder() || file.filename().string().find('/') != std::string::npos)
        return false;
    // The optional last group takes the "_2", "_3" that Save adds. regex_match needs the whole
    // name to fit, so "x.txt.bak" is refused.
    const std::regex pattern(std::string(m_productName.GetString()) + "_[0-9]{6}_[0-9]{6}(_[0-9]+)?\\.txt");
    return std::regex_match(file.filename().string(), pattern);
}

std::vector<std::filesystem::path> CFeedbackStore::ListedFiles()
{
    const std::vector<CString> listed = ReadList();
    std::vector<CString> kept;
    std::vector<std::filesystem::path> files;
    for (const CString& entry : listed) {
        const std::filesystem::path file(entry.GetString());
        if (!IsFeedbackFile(file))
            continue;
        kept.push_back(entry);
        files.push_back(file);
    }
    // Written back only when an entry was dropped, which spares the registry a rewrite on each
    // ordinary call.
    if (kept.size() != listed.size())
        WriteList(kept);
    return files;
}

void CFeedbackStore::Unlist(const std::filesystem::path& file)
{
    std::vector<CString> list = ReadList();
    // Removes every entry equal to the path, duplicates included. WriteList then closes the gap:
    // without the second of three, the third becomes "2".
    std::erase_if(list, [&file](const CString& entry) { return std::filesystem::path(entry.GetString()) == file; });
    WriteList(list);
}

std::vector<CString> CFeedbackStore::ReadList() const
{
    CRegistryKey key;
    if (key.Open(ListKey(), HKEY_CURRENT_USER) != 0)
        return {};
    // The values named by positions, in order; the count is rewritten from them.
    CStringArray names;
    key.EnumValueNames(names);
    // The map sorts by number rather than by text, so "10" comes after "2"; gaps in the numbering
    // do no harm.
    std::map<int, CString> byPosition;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString value;
        if (const int position = ListPosition(names[i]); position > 0 && key.QueryString(names[i], value) == 0)
            byPosition[position] = value;
    }
    std::vector<CString> list;
    for (const auto& [position, value] : byPosition)
        list.push_back(value);
    return list;
}

void CFeedbackStore::WriteList(const std::vector<CString>& paths) const
{
    CRegistryKey key;
    if (key.OpenOrCreate(ListKey(), HKEY_CURRENT_USER) != 0)
        return;
    CStringArray names;
    // The names are collected before any is deleted, so the deletions do not disturb the
    // enumeration.
    key.EnumValueNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // The empty name is the default value, which holds the count. Values with other names
        // stay. All old positions must go, or a shorter list would leave its former tail behind to
        // be read again.
        if (names[i].IsEmpty() || ListPosition(names[i]) > 0)
            key.DeleteValue(names[i]);
    }
    if (paths.empty())
        return;
    key.SetDefaultDWORD(static_cast<DWORD>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        CString name;
        name.Format("%d", static_cast<int>(i + 1));
        key.SetString(name, paths[i]);
    }
}

CString CFeedbackStore::GetUploadUrl() const
{
    CString url;
    // Without a product key there is no place to look, and the empty address means that nothing is
    // uploaded.
    if (m_productKey.IsEmpty())
        return url;
    CRegistryKey key;
    if (key.Open(m_productKey + "\\Feedback", HKEY_LOCAL_MACHINE) == 0)
        key.QueryString(kUploadUrlValue, url);
    url.Trim();
    return url;
}

TFeedbackContact CFeedbackStore::LoadContact() const
{
    TFeedbackContact contact;
    CRegistryKey key;
    if (key.Open(ContactKey(), HKEY_CURRENT_USER) != 0)
        return contact;
    // Starts at 0, which reads as no leave to contact.
    DWORD canContact = 0;
    key.QueryDWORD(kCanContactValue, canContact);
    contact.canContact = canContact != 0;
    key.QueryString(kNameValue, contact.name);
    key.QueryString(kEmailValue, contact.email);
    return contact;
}

void CFeedbackStore::StoreContact(const TFeedbackContact& contact) const
{
    CRegistryKey key;
    if (key.OpenOrCreate(ContactKey(), HKEY_CURRENT_USER) != 0)
        return;
    key.SetDWORD(kCanContactValue, contact.canContact ? 1 : 0);
    if (contact.canContact) {
        key.SetString(kNameValue, contact.name);
        key.SetString(kEmailValue, contact.email);
    } else {
        key.DeleteValue(kNameValue);
        key.DeleteValue(kEmailValue);
    }
}
