/*
 * Turns NAME=VALUE text into a SystemProfile and back. Parsing starts from defaults taken partly
 * from the host, then sends each line one of three ways: to SetupDrive, to the drive and mount
 * names, or to the table built by settings(). Each table row pairs a parser with a writer for one
 * field, so reading and writing share their names. A refused line ends the whole parse through
 * FailSettingLine. The owner and the user's domain are settled after the last line, because they
 * follow other fields.
 */
#include "setup/machine/SystemProfile.h"

#include "platform/win32/RegistryNode.h"
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/SettingLines.h"
#include "setup/machine/WindowsPath.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <pwd.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

using Parser = std::function<bool(SystemProfile&, const std::string&)>;
using Writer = std::function<std::string(const SystemProfile&)>;

// One row of the settings table. The parser returns false for a value of the wrong form and leaves
// the profile as it was; the caller, which knows the file and line, raises the error.
struct Setting {
    const char* name;
    Parser parse;
    Writer write;
};

// Reads a decimal number into `out`, which changes only on success. The minimum must not be
// negative: the upper bound is compared as unsigned, so a negative value that passed the first
// test would look huge and be refused. For an int field "2147483647" is accepted and "2147483648"
// is refused. A 64-bit field still goes through a signed 64-bit value, so it takes at most
// 9223372036854775807.
template<typename Number>
bool readNumber(const std::string& text, Number& out, std::int64_t minimum)
{
    if (!IsDecimalInt64(text))
        return false;
    const std::int64_t value = ReadDecimalInt64(text);
    if (value < minimum || static_cast<std::uint64_t>(value) > std::numeric_limits<Number>::max())
        return false;
    out = static_cast<Number>(value);
    return true;
}

// The lambdas keep the member pointer, not an address, so one row serves whichever profile it is
// given. Rows where zero makes no sense, such as the display width, pass a minimum of 1.
template<typename Number>
Setting number(const char* name, Number SystemProfile::*field, std::int64_t minimum = 0)
{
    return {name, [field, minimum](SystemProfile& p, const std::string& v) { return readNumber(v, p.*field, minimum); },
        [field](const SystemProfile& p) { return std::to_string(p.*field); }};
}

Setting text(const char* name, std::string SystemProfile::*field)
{
    return {name, [field](SystemProfile& p, const std::string& v) { p.*field = v; return true; },
        [field](const SystemProfile& p) { return p.*field; }};
}

// A text that names one registry key (the user's key under HKEY_USERS).
Setting keyName(const char* name, std::string SystemProfile::*field)
{
    return {name,
        [field](SystemProfile& p, const std::string& v) {
            // A backslash separates registry keys, so a value holding one would name a path of
            // keys instead of a single key.
            if (v.empty() || v.find('\\') != std::string::npos || !isValidRegistryName(v))
                return false;
            p.*field = v;
            return true;
        },
        [field](const SystemProfile& p) { return p.*field; }};
}

// The backslash needs its own test because IsValidNameComponent accepts it, as it also does an
// empty name. "." and ".." are refused since they would lead to another folder instead of naming
// one.
bool isFolderName(const std::string& text)
{
    return !text.empty() && text != "." && text != ".." && text.find('\\') == std::string::npos && IsValidNameComponent(text);
}

// A text that names one folder (the user's, under C:\Users).
Setting folderName(const char* name, std::string SystemProfile::*field)
{
    return {name,
        [field](SystemProfile& p, const std::string& v) {
            if (!isFolderName(v))
                return false;
            p.*field = v;
            return true;
        },
        [field](const SystemProfile& p) { return p.*field; }};
}

// A word that is neither TRUE nor FALSE is refused, not read as false, so a misspelled value is
// reported with its line.
Setting flag(const char* name, bool SystemProfile::*field)
{
    return {name,
        [field](SystemProfile& p, const std::string& v) {
            if (!TextIsWord(v, "TRUE") && !TextIsWord(v, "FALSE"))
                return false;
            p.*field = TextIsWord(v, "TRUE");
            return true;
        },
        [field](const SystemProfile& p) { return BoolToText(p.*field); }};
}

// A comma-separated list of non-negative ints. "544,545" gives two entries, and an empty value
// gives an empty list, since getline then finds no item. The writer puts a comma before each item
// but the first, so an empty list is written as an empty value.
Setting numbers(const char* name, std::vector<int> SystemProfile::*field)
{
    return {name,
        [field](SystemProfile& p, const std::string& v) {
            std::vector<int> values;
            std::stringstream items(v);
            for (std::string item; std::getline(items, item, ',');) {
                int value = 0;
                if (!readNumber(item, value, 0))
                    return false;
                values.push_back(value);
            }
            // Assigned after the loop, so a bad item late in the list leaves the earlier list
            // whole. The new list replaces the default one and is not added to it.
            p.*field = values;
            return true;
        },
        [field](const SystemProfile& p) {
            std::string joined;
            for (int value : p.*field)
                joined += (joined.empty() ? "" : ",") + std::to_string(value);
            return joined;
        }};
}

// .NET Framework versions by their policy keys: "1.1", "2.0" and "4.0", comma-separated.
Setting frameworkVersions(const char* name, std::vector<std::string> SystemProfile::*field)
{
    return {name,
        [field](SystemProfile& p, const std::string& v) {
            std::vector<std::string> versions;
            std::stringstream items(v);
            for (std::string item; std::getline(items, item, ',');) {
                // Compared exactly, so an item with a blank around it, as in "2.0, 4.0", is
                // refused.
                if (item != "1.1" && item != "2.0" && item != "4.0")
                    return false;
                versions.push_back(item);
            }
            p.*field = versions;
            return true;
        },
        [field](const SystemProfile& p) {
            std::string joined;
            for (const std::string& version : p.*field)
                joined += (joined.empty() ? "" : ",") + version;
            return joined;
        }};
}

// Maps words to the values of an enum, both ways. The lambdas copy `words`, because the argument
// is gone once the row is built while the row lives on in the table. The writer gives an empty
// string for a value without a word, so a new enum value needs its word in the row too.
template<typename Enum>
Setting choice(const char* name, Enum SystemProfile::*field, std::vector<std::pair<const char*, Enum>> words)
{
    return {name,
        [field, words](SystemProfile& p, const std::string& v) {
            for (const auto& [word, value] : words) {
                if (SameText(v, word)) {
                    p.*field = value;
                    return true;
                }
            }
            return false;
        },
        [field, words](const SystemProfile& p) {
            for (const auto& [word, value] : words) {
                if (p.*field == value)
                    return std::string(word);
            }
            return std::string();
        }};
}

// Shared by parseDriveSetting and WriteSystemProfile, so a kind is read by the same word it is
// written with. A kind missing here could not be read, and its "Drive.X=" line would not be
// written.
const std::vector<std::pair<const char*, DriveKind>> DriveKinds = {
    {"Fixed", DriveKind::Fixed}, {"Removable", DriveKind::Removable}, {"CdRom", DriveKind::CdRom}, {"Remote", DriveKind::Remote}};

// Built once, on the first call. A new row is enough to make a field both readable and writable,
// and WriteSystemProfile puts the rows out in this order. The drives and SetupDrive are not in the
// table, as their names or checks do not fit a single field's row; they are handled apart in both
// directions.
const std::vector<Setting>& settings()
{
    static const std::vector<Setting> table = {
        choice("Windows.Platform", &SystemProfile::platform, {{"NT", WindowsPlatform::NT}, {"9x", WindowsPlatform::Win9x}}),
        number("Windows.Major", &SystemProfile::major),
        number("Windows.Minor", &SystemProfile::minor),
        number("Windows.Build", &SystemProfile::build),
        text("Windows.ServicePack", &SystemProfile::servicePack),
        choice("Windows.ProductType", &SystemProfile::productType,
            {{"Workstation", ProductType::Workstation}, {"DomainController", ProductType::DomainController},
                {"Server", ProductType::Server}}),
        text("Windows.BuildLabEx", &SystemProfile::buildLabEx),
        choice("Machine.Architecture", &SystemProfile::architecture,
            {{"X86", ProcessorArchitecture::X86}, {"AMD64", ProcessorArchitecture::AMD64},
                {"ARM64", ProcessorArchitecture::ARM64}, {"IA64", ProcessorArchitecture::IA64}}),
        text("Machine.Name", &SystemProfile::machineName),
        number("Machine.Processors", &SystemProfile::processors, 1),
        number("Machine.MemoryMB", &SystemProfile::memoryMB),
        number("Machine.MemoryAvailableMB", &SystemProfile::memoryAvailableMB),
        text("Machine.Owner", &SystemProfile::owner),
        text("Machine.Organization", &SystemProfile::organization),
        flag("Machine.VirtualPc", &SystemProfile::virtualPc),
        flag("Machine.VMware", &SystemProfile::vmware),
        flag("Machine.Wmi", &SystemProfile::wmi),
        choice("Machine.SystemRestore", &SystemProfile::systemRestore,
            {{"Enabled", SystemRestoreState::Enabled}, {"Disabled", SystemRestoreState::Disabled}, {"Missing", SystemRestoreState::Missing}}),
        flag("Machine.GamesExplorer", &SystemProfile::gamesExplorer),
        text("IIS.Version", &SystemProfile::iisVersion),
        flag("Network.UrlMoniker", &SystemProfile::urlMoniker),
        number("Display.Width", &SystemProfile::displayWidth, 1),
        number("Display.Height", &SystemProfile::displayHeight, 1),
        number("Display.ColorDepth", &SystemProfile::displayColorDepth, 1),
        number("Display.Dpi", &SystemProfile::displayDpi, 1),
        flag("Display.Composition", &SystemProfile::displayComposition),
        flag("Display.VisualStyles", &SystemProfile::displayVisualStyles),
        flag("Display.DarkMode", &SystemProfile::displayDarkMode),
        number("Display.RefreshRate", &SystemProfile::displayRefreshRate),
        choice("Display.TaskbarEdge", &SystemProfile::taskbarEdge,
            {{"Bottom", TaskbarEdge::Bottom}, {"Top", TaskbarEdge::Top}, {"Left", TaskbarEdge::Left}, {"Right", TaskbarEdge::Right}}),
        number("Display.TaskbarSize", &SystemProfile::taskbarSize, 1),
        flag("Display.TaskbarAutoHide", &SystemProfile::taskbarAutoHide),
        flag("Display.TaskbarAlwaysOnTop", &SystemProfile::taskbarAlwaysOnTop),
        flag("Display.ToolTipAnimation", &SystemProfile::toolTipAnimation),
        folderName("User.Name", &SystemProfile::userName),
        text("User.Domain", &SystemProfile::userDomain),
        keyName("User.Sid", &SystemProfile::userSid),
        numbers("User.Groups", &SystemProfile::userGroups),
        flag("User.Elevated", &SystemProfile::userElevated),
        number("Language.SystemUI", &SystemProfile::languageSystemUI),
        number("Language.UserUI", &SystemProfile::languageUserUI),
        numbers("Language.PreferredUI", &SystemProfile::languagePreferredUI),
        number("Language.OsId", &SystemProfile::languageOsId),
        text("Language.OsName", &SystemProfile::languageOsName),
        number("CodePage.Ansi", &SystemProfile::ansiCodePage, 1),
        number("CodePage.Oem", &SystemProfile::oemCodePage, 1),
        frameworkVersions("DotNet.Versions", &SystemProfile::dotNetVersions),
    };
    return table;
}

std::string hostMachineName()
{
    char name[256] = {};
    // The size passed is one less than the buffer's, so the zeroed last byte ends the name even
    // when gethostname cuts it without a terminator.
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "ZUBMACHINE";
    std::string upper = UpperCase(SanitizeUtf8(name));
    // Windows limits a NetBIOS computer name to 15 characters, so a longer host name is cut.
    return upper.substr(0, 15);
}

std::string hostUserName()
{
    // The host's name must pass the same test as a User.Name line, since it too names the user's
    // folder. A user without a password entry, or with an unfit name, becomes "User".
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && isFolderName(SanitizeUtf8(entry->pw_name)))
        return SanitizeUtf8(entry->pw_name);
    return "User";
}

// "X" of "Drive.X", "Drive.X.FreeBytes" or "Mount.X"; 0 when it is no drive letter.
char driveLetter(std::string_view letter)
{
    // The cast to unsigned char is needed because isalpha and toupper are undefined for negative
    // char values, which UTF-8 bytes can be.
    if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
        return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
}

// Handles the names that isDriveSetting lets through; both prefixes are six characters long, which
// is why the letter starts at index 6. The endings are tested before the plain "Drive.X" form.
// Each branch checks letter and value before touching `drives`, because indexing the map creates
// the entry: "Drive.D.FreeBytes=1000" alone adds D as a fixed drive, and later lines for D fill in
// the same entry.
bool parseDriveSetting(SystemProfile& profile, const std::string& name, const std::string& value)
{
    const std::string upper = UpperCase(name);
    if (upper.starts_with("MOUNT.")) {
        const char letter = driveLetter(std::string_view(name).substr(6));
        const std::filesystem::path folder(value);
        // The folder is one of the host's and must exist when the profile is parsed. A relative
        // path is refused, as its meaning would change with the working directory.
        if (letter == 0 || !folder.is_absolute() || !std::filesystem::is_directory(folder))
            return false;
        profile.drives[letter].mount = folder;
        return true;
    }
    if (upper.ends_with(".SOLIDSTATE")) {
        // 17 is the length of "Drive." plus ".SolidState", so "Drive.C.SolidState" with 18
        // characters leaves "C". For "Drive.SolidState" the count wraps around to a huge value,
        // substr takes all the rest, and driveLetter refuses it as longer than one character.
        const char letter = driveLetter(std::string_view(name).substr(6, name.size() - 17));
        if (letter == 0 || (!SameText(value, "TRUE") && !SameText(value, "FALSE")))
            return false;
        profile.drives[letter].solidState = SameText(value, "TRUE");
        return true;
    }
    if (upper.ends_with(".FREEBYTES")) {
        // Likewise 16 is the length of "Drive." plus ".FreeBytes".
        const char letter = driveLetter(std::string_view(name).substr(6, name.size() - 16));
        std::uint64_t bytes = 0;
        if (letter == 0 || !readNumber(value, bytes, 0))
            return false;
        profile.drives[letter].freeBytes = bytes;
        return true;
    }
    const char letter = driveLetter(std::string_view(name).substr(6));
    for (const auto& [word, kind] : DriveKinds) {
        if (letter != 0 && SameText(value, word)) {
            profile.drives[letter].kind = kind;
            return true;
        }
    }
    return false;
}

bool isDriveSetting(const std::string& name)
{
    const std::string upper = UpperCase(name);
    return upper.starts_with("DRIVE.") || upper.starts_with("MOUNT.");
}

}

// The owner and the domain are copies of the names, not links to them, so changing userName or
// machineName afterwards leaves them behind.
SystemProfile DefaultSystemProfile()
{
    SystemProfile profile;
    profile.machineName = hostMachineName();
    profile.userName = hostUserName();
    profile.owner = profile.userName;
    profile.userDomain = profile.machineName;
    return profile;
}

SystemProfile ParseSystemProfile(const std::string& text, const std::string& fileName)
{
    SystemProfile profile = DefaultSystemProfile();
    // Remembers which table settings the text gave, by upper-case name, to tell a given owner or
    // domain from a default one.
    std::set<std::string> given;
    ForEachSettingLine(text, fileName, [&](const std::string& name, const std::string& value, int lineNumber) {
        if (SameText(name, "SetupDrive")) {
            // The value must be the bare letter: "d" is stored as 'D', while "D:" is refused.
            profile.setupDrive = driveLetter(value);
            if (profile.setupDrive == 0)
                FailSettingLine(fileName, lineNumber, "SetupDrive must be a drive letter, not \"" + value + "\"");
            // Ends the handling of this line only; the next line calls the lambda again.
            return;
        }
        if (isDriveSetting(name)) {
            if (!parseDriveSetting(profile, name, value))
                FailSettingLine(fileName, lineNumber, "\"" + value + "\" is not a valid value of " + name);
            return;
        }
        const auto setting = std::find_if(settings().begin(), settings().end(),
            [&](const Setting& candidate) { return SameText(candidate.name, name); });
        // FailSettingLine does not return, so the end iterator is not dereferenced below.
        if (setting == settings().end())
            FailSettingLine(fileName, lineNumber, "unknown setting \"" + name + "\"");
        if (!setting->parse(profile, value))
            FailSettingLine(fileName, lineNumber, "\"" + value + "\" is not a valid value of " + setting->name);
        given.insert(UpperCase(setting->name));
    });
    // The defaults copied the host's names before any line was read. With "User.Name=Ann" and no
    // Machine.Owner line, the owner becomes Ann here and not the host's user. A given owner is
    // kept, wherever its line stands in the text.
    if (!given.contains("MACHINE.OWNER"))
        profile.owner = profile.userName;
    if (!given.contains("USER.DOMAIN"))
        profile.userDomain = profile.machineName;
    return profile;
}

// The file's path serves as the name in error messages, for a file that cannot be opened as well
// as for a bad line.
SystemProfile ReadSystemProfile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw MachineError(file.string() + ": the system profile cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSystemProfile(text.str(), file.string());
}

// Writes the table's rows, then the drives in letter order, then SetupDrive. Fields still at their
// defaults are written too, so the text does not depend on the host it is read on for its names.
std::string WriteSystemProfile(const SystemProfile& profile)
{
    std::string text;
    for (const Setting& setting : settings())
        text += std::string(setting.name) + "=" + setting.write(profile) + "\n";
    for (const auto& [letter, drive] : profile.drives) {
        const std::string name(1, letter);
        for (const auto& [word, kind] : DriveKinds) {
            if (drive.kind == kind)
                text += "Drive." + name + "=" + word + "\n";
        }
        // The optional values get a line only when set, so that "not given" stays distinct from
        // zero or FALSE when the text is read back.
        if (drive.freeBytes)
            text += "Drive." + name + ".FreeBytes=" + std::to_string(*drive.freeBytes) + "\n";
        if (drive.solidState)
            text += "Drive." + name + ".SolidState=" + (*drive.solidState ? "TRUE" : "FALSE") + "\n";
        if (drive.mount)
            text += "Mount." + name + "=" + drive.mount->string() + "\n";
    }
    text += "SetupDrive=" + std::string(1, profile.setupDrive) + "\n";
    return text;
}
