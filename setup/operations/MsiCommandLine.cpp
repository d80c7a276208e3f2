/*
 * Builds the texts handed to a Windows Installer run: the property command line, the source list
 * inside it and the properties file. DeriveMsiRunFolders works out the folders and their quoting
 * flags, which the text builders then take as given. MsiPropertiesFileText expands the script's
 * values and leaves out variables with reserved names, and WriteMsiPropertiesFile stores a text
 * under an access list for the user and the system. The functions share no changing state; they
 * depend on their inputs and on the machine's files, variables and profile.
 */
#include "setup/operations/MsiCommandLine.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/machine/SecurityDescriptor.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// The installer's reserved property names, as the run leaves them out.
constexpr std::string_view ReservedMsiProperties[] = {"MSIFASTINSTALL", "MSIINSTALLPERUSER", "MSIDISABLEEEUI",
    "MSIUNINSTALLSUPERSEDEDCOMPONENTS", "MSIRESTARTMANAGERCONTROL", "MSIARPSETTINGSIDENTIFIER", "MsiLogging", "MsiLogFileLocation",
    "MsiSystemRebootPending", "MsiRunningElevated", "MsiRestartManagerSessionKey", "MSIDISABLERMRESTART", "MSIRMSHUTDOWN",
    "MSIUSEREALADMINDETECTION", "MinorUpdateTargetRTM", "MSIDISABLELUAPATCHING", "MSIENFORCEUPGRADECOMPONENTRULES", "MSIPATCHREMOVE",
    "MsiPatchRemovalList", "MsiUISourceResOnly", "MsiUIHideCancel", "MsiUIProgressOnly", "ACTION", "ALLUSERS", "ARPAUTHORIZEDCDFPREFIX",
    "ARPCOMMENTS", "ARPCONTACT", "ARPINSTALLLOCATION", "ARPNOMODIFY", "ARPNOREMOVE", "ARPNOREPAIR", "ARPPRODUCTICON", "ARPREADME", "ARPSIZE",
    "ARPINSTALLLOCATION", "ARPSYSTEMCOMPONENT", "ARPURLINFOABOUT", "ARPURLUPDATEINFO", "AVAILABLEFREEREG", "CCP_DRIVE", "DEFAULTUIFONT",
    "DISABLEADVTSHORTCUTS", "DISABLEMEDIA", "DISABLEROLLBACK", "EXECUTEACTION", "EXECUTEMODE", "FASTOEM", "INSTALLLEVEL", "LIMITUI",
    "LOGACTION", "MEDIAPACKAGEPATH", "MSINODISABLEMEDIA", "MSIENFORCEUPGRADECOMPONENTRULES", "PRIMARYFOLDER", "PRIVILEGED",
    "PROMPTROLLBACKCOST", "REBOOT", "REBOOTPROMPT", "ROOTDRIVE", "SEQUENCE", "SHORTFILENAMES", "TRANSFORMS", "TRANSFORMSATSOURCE",
    "TRANSFORMSSECURE", "DATE", "TIME", "ADDDEFAULT", "ADDLOCAL", "ADDSOURCE", "ADVERTISE", "COMPADDLOCAL", "COMPADDSOURCE", "FILEADDDEFAULT",
    "FILEADDLOCAL", "FILEADDSOURCE", "PATCH", "REINSTALL", "REINSTALLMODE", "REMOVE", "ALPHA", "BORDERSIDE", "BORDERTOP", "CAPTIONHEIGHT",
    "COLORBITS", "INTEL", "INTEL64", "MSIAMD64", "PHYSICALMEMORY", "SCREENX", "SCREENY", "TEXTHEIGHT", "VIRTUALMEMORY", "AFTERREBOOT",
    "COSTINGCOMPLETE", "INSTALLED", "MSICHECKCRCS", "MSIUIHIDECANCEL", "MSIUIPROGRESSONLY", "MSIUISOURCERESONLY", "NOCOMPANYNAME",
    "NOUSERNAME", "OUTOFDISKSPACE", "OUTOFNORBDISKSPACE", "PRESELECTED", "PRIMARYVOLUMEPATH", "PRIMARYVOLUMESPACEAVAILABLE",
    "PRIMARYVOLUMESPACEREMAINING", "PRIMARYVOLUMESPACEREQUIRED", "PRODUCTLANGUAGE", "REPLACEINUSEFILES", "RESUME", "ROLLBACKDISABLED",
    "UILEVEL", "UPDATESTARTED", "UPGRADINGPRODUCTCODE", "VERSIONMSI", "ADMINPROPERTIES", "COMPANYNAME", "LOGONUSER", "MSIHIDDENPROPERTIES",
    "PIDKEY", "PRODUCTID", "USERLANGUAGEID", "USERNAME", "USERSID", "ADMINTOOLSFOLDER", "APPDATAFOLDER", "COMMONAPPDATAFOLDER",
    "COMMONFILES64FOLDER", "COMMONFILESFOLDER", "DESKTOPFOLDER", "FAVORITESFOLDER", "FONTSFOLDER", "LOCALAPPDATAFOLDER", "MYPICTURESFOLDER",
    "PERSONALFOLDER", "PROGRAMFILES64FOLDER", "PROGRAMFILESFOLDER", "PROGRAMMENUFOLDER", "SENDTOFOLDER", "STARTMENUFOLDER", "STARTUPFOLDER",
    "SYSTEM16FOLDER", "SYSTEM64FOLDER", "SYSTEMFOLDER", "TEMPFOLDER", "TEMPLATEFOLDER", "WINDOWSFOLDER", "WINDOWSVOLUME",
    "PATCHNEWPACKAGECODE", "PATCHNEWSUMMARYCOMMENTS", "PATCHNEWSUMMARYSUBJECT", "ARPHELPLINK", "ARPHELPTELEPHONE", "DISKPROMPT",
    "ISADMINPACKAGE", "LEFTUNI", "MANUFACTURER", "MediaSourceDir", "MSIINSTANCEGUID", "MSINEWINSTANCE", "PIDTEMPLATE", "PRODUCTCODE",
    "PRODUCTNAME", "PRODUCTSTATE", "PRODUCTVERSION", "UPGRADECODE", "ADMINUSER", "COMPUTERNAME", "MSINTPRODUCTTYPE", "MSINTSUITEBACKOFFICE",
    "MSINTSUITEDATACENTER", "MSINTSUITEENTERPRISE", "MSINTSUITESMALLBUSINESS", "MSINTSUITESMALLBUSINESSRESTRICTED", "MSINTSUITEWEBSERVER",
    "MSINTSUITEPERSONAL", "MSINETASSEMBLYSUPPORT", "MSIWIN32ASSEMBLYSUPPORT", "OLEADVTSUPPORT", "REDIRECTEDDLLSUPORT", "REMOTEADMINTS",
    "SERVICEPACKLEVEL", "SERVICEPACKLEVELMINOR", "SHAREDWINDOWS", "SHELLADVTSUPPORT", "SYSTEMLANGUAGEID", "TERMINALSERVER", "TTCSUPPORT",
    "VERSION9X", "VERSIONDATABASE", "VERSIONNT", "VERSIONNT64", "WINDOWSBUILD", "ORIGINALDATABASE", "SourceDir", "SRCDIR", "",
    "CLEANUPUNINSTALLROLLBACK", "CLIENTPROCESSID", "CLIENTUILEVEL", "CURRENTDIRECTORY", "DATABASE", "SUPPORTDIR", "ORIGINALDATABASE",
    "PACKAGECODE", "PACKAGECODECHANGING", "SOURCEDIRPRODUCT", "VERSIONMSI"};

// The closing space lets pieces be strung together without separators: SRCDIR, "D:\my media\" and
// true give SRCDIR="D:\my media\" and a space.
std::string piece(std::string_view name, std::string_view value, bool quoted)
{
    return std::string(name) + "=" + (quoted ? "\"" + std::string(value) + "\"" : std::string(value)) + " ";
}

std::string allUsersPiece(bool allUsers)
{
    // A per-user run passes an empty value instead of leaving the property out, because the
    // command line then overrides an ALLUSERS set in the package itself.
    return allUsers ? "ALLUSERS=1 " : "ALLUSERS=\"\" ";
}

std::string sourcePieces(const MsiCommandLineInputs& inputs)
{
    // The media path is cut from the data folder, so it can hold a space only if the data folder
    // does, and one flag serves both. MsiSourceListText does its own quoting. REBOOT=R suppresses
    // the installer's restarts.
    const MsiRunFolders& folders = inputs.folders;
    return piece("SRCDIR", folders.data, folders.quoteData) + "SOURCELIST=" + MsiSourceListText(folders) + " " + piece("MEDIAPACKAGEPATH", folders.media, folders.quoteData)
        + "REBOOT=R ";
}

void addEntry(std::string& text, std::string_view name, std::string_view value)
{
    // Each entry is closed by a "$ex" line, also when the value is empty and its own line is
    // blank.
    text += std::string(name) + "\r\n" + std::string(value) + "\r\n$ex\r\n";
}

bool hasDrive(std::string_view path)
{
    // Only drive letters count here; a share such as "\\server\x" does not.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

}

MsiRunFolders DeriveMsiRunFolders(std::string_view packagePath, std::string_view dataFolder, std::string_view patchSourceFolder, bool patch)
{
    MsiRunFolders folders;
    folders.installer = IncludeTrailingBackslash(ExtractFilePath(packagePath));
    // A missing data folder stays an empty text, which the code below tests for, and does not
    // become a path.
    folders.data = dataFolder.empty() ? std::string() : IncludeTrailingBackslash(dataFolder);
    if (patch && !patchSourceFolder.empty())
        folders.patchSource = IncludeTrailingBackslash(patchSourceFolder);
    // The last backslash is dropped so that ExtractFilePath gives the parent, and the drive is cut
    // off: "D:\media\pack\" gives "D:\media\" and then "\media\". The installer reads
    // MEDIAPACKAGEPATH relative to the source's root, so a drive has no place in it.
    std::string parent = folders.data.empty() ? std::string() : ExtractFilePath(folders.data.substr(0, folders.data.size() - 1));
    if (hasDrive(parent))
        parent.erase(0, 2);
    folders.media = parent.empty() ? std::string() : IncludeTrailingBackslash(parent);
    folders.quoteInstaller = folders.installer.find(' ') != std::string::npos;
    // A space in the patch source sets this flag too, so the data folder may be quoted without
    // having a space itself.
    folders.quoteData = folders.data.find(' ') != std::string::npos || folders.patchSource.find(' ') != std::string::npos;
    return folders;
}

std::string BuildMsiCommandLine(const MsiCommandLineInputs& inputs)
{
    // Collects the pieces common to the kinds of run; each case below puts its own action in front
    // of them.
    std::string line = allUsersPiece(inputs.allUsers);
    if (inputs.disableRollback)
        line += "DISABLEROLLBACK=1 ";
    if (inputs.disableRestartManager)
        line += "MSIRESTARTMANAGERCONTROL=Disable ";
    switch (inputs.kind) {
    case MsiRunKind::Install: {
        // The ARP properties keep the package's own entry out of the list of installed programs
        // and switch off its change, repair and remove choices.
        line += "ARPSYSTEMCOMPONENT=1 ARPNOREMOVE=1 ARPNOMODIFY=1 ARPNOREPAIR=1 " + piece("ARPINSTALLLOCATION", inputs.targetFolder, true);
        std::string front;
        // A product that is only advertised and is now wanted in full gets ADDLOCAL=ALL with
        // ADVERTISE emptied. Any other installed product is reinstalled; the "v" in "vomus" makes
        // the installer take the package from its source and renew its cached copy. A product not
        // yet installed is either advertised or added in full.
        if (inputs.installed)
            front = inputs.installedAdvertised && !inputs.advertise ? "ADDLOCAL=ALL ADVERTISE=\"\" " : "REINSTALL=ALL REINSTALLMODE=vomus ";
        else
            front = inputs.advertise ? "ADVERTISE=ALL " : "ADDLOCAL=ALL ";
        return front + line + sourcePieces(inputs);
    }
    case MsiRunKind::Remove:
        return "REMOVE=ALL " + line + allUsersPiece(inputs.allUsers) + "REMOVE=ALL " + sourcePieces(inputs);
    // A patch names its source folder under both SRCDIR and SRCDIREX and does not use
    // sourcePieces, so its line has no source list and no REBOOT. Quoting follows the flag in the
    // inputs, not the one in the folders.
    case MsiRunKind::Patch:
        return "ADDLOCAL=ALL " + line + piece("SRCDIR", inputs.folders.patchSource, inputs.quotePatchSource)
            + piece("SRCDIREX", inputs.folders.patchSource, inputs.quotePatchSource);
    }
    // Reached only by a kind without a case above; it gets just the common pieces.
    return line;
}

bool IsReservedMsiProperty(std::string_view name)
{
    // The search ends at the first match, so names that stand in the list twice do no harm.
    return std::any_of(std::begin(ReservedMsiProperties), std::end(ReservedMsiProperties), [&](std::string_view reserved) { return SameText(reserved, name); });
}

std::string ExpandPropertyValue(std::string_view value)
{
    // Expansion comes first because it is what creates doubled backslashes: a folder variable
    // ending in "\" followed by "\file" gives "C:\dir\\file", which the loop turns into
    // "C:\dir\file".
    const std::string expanded = ExpandVariables(value);
    std::string single;
    // Halves pairs, not whole runs: two backslashes become one, four become two.
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        single += expanded[i];
        if (expanded[i] == '\\' && i + 1 < expanded.size() && expanded[i + 1] == '\\')
            ++i;
    }
    // The loop also halves the start of a share path, so "\\server\x" has become "\server\x"; the
    // lost backslash is put back here.
    return expanded.rfind("\\\\", 0) == 0 ? "\\" + single : single;
}

std::string MsiPropertiesFileText(const MsiPropertiesInputs& inputs)
{
    const MsiRunFolders& folders = inputs.folders;
    std::string text;
    // The source folder comes from the patch source for a patch and from the data folder
    // otherwise, in step with SRCDIR on the command line.
    addEntry(text, "SourceDir", inputs.patch ? folders.patchSource : folders.data);
    if (inputs.patch)
        addEntry(text, "SRCDIREX", folders.patchSource);
    else
        addEntry(text, "MEDIAPACKAGEPATH", folders.media);
    // Names and values alternate in one flat list; a last name without a value is ignored.
    for (std::size_t i = 0; i + 1 < inputs.properties.size(); i += 2) {
        // The value is expanded before the test below, so the path looked up on disk is the final
        // one. Values that do not begin with a drive letter, such as plain texts and share paths,
        // are never replaced.
        std::string value = ExpandPropertyValue(inputs.properties[i + 1]);
        // A removal finds no more what named a gone file or folder: the data folder stands in.
        if (inputs.removal && !inputs.patch && hasDrive(value) && !IsExistingFile(value) && !IsExistingDirectory(value))
            value = folders.data;
        addEntry(text, inputs.properties[i], value);
    }
    // Unlike the properties above, variables are filtered by reserved name, so a variable that
    // happens to share a name with an installer property does not override it. Their values are
    // not replaced on a removal.
    for (std::size_t i = 0; i + 1 < inputs.variables.size(); i += 2) {
        if (!IsReservedMsiProperty(inputs.variables[i]))
            addEntry(text, inputs.variables[i], ExpandPropertyValue(inputs.variables[i + 1]));
    }
    return text;
}

std::string InstallerErrorText(long code)
{
    std::string text = SysErrorMessage(code);
    // This is the text for a code the system has no message for; the empty result lets the caller
    // tell that case apart.
    if (text == "Unknown error " + std::to_string(code))
        return {};
    // Strips closing periods, spaces and line breaks, so "Access is denied." with a line end
    // becomes "Access is denied". The cast keeps the bytes of non-ASCII letters, which could be
    // negative as plain char, from being stripped as control characters.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) < '!' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string MsiSourceListText(const MsiRunFolders& folders)
{
    // The two folders form a single property value, so a space in either one puts quotes around
    // the whole list: "D:\my media\;C:\cache\".
    const std::string list = folders.data + ";" + folders.installer;
    return folders.quoteInstaller || folders.quoteData ? "\"" + list + "\"" : list;
}

bool WriteMsiPropertiesFile(const std::string& path, const std::string& text)
{
    // The old file has to be gone before writing, otherwise the text would land in a file that
    // keeps its earlier owner and access rights. If it survives the delete, nothing is written.
    DeleteFile(path);
    if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES || !WriteFileContents(path, text))
        return false;
    const std::string user = TheMachine().profile().userSid;
    // Makes the user the owner and gives the same access mask to the user and to the system
    // account, S-1-5-18.
    const std::optional<SecurityDescriptor> privateAccess = ParseSecurityDescriptor("O:" + user + "D:(A;;0x1f01ff;;;" + user + ")(A;;0x1f01ff;;;S-1-5-18)");
    // StoreSecurity reports success as 0. If the access list cannot be parsed or set, the file is
    // deleted again, so that a false result leaves no text behind with default rights.
    if (!privateAccess || StoreSecurity(path, SE_FILE_OBJECT, *privateAccess) != 0) {
        DeleteFile(path);
        return false;
    }
    return true;
}
