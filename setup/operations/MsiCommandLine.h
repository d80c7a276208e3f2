#pragma once
// What a package run hands the installer: its command line, property by property, and the
// properties file its custom actions read (TEMP + product code: entries of a name, a value and
// the line "$ex", CR LF, UTF-8).

#include <string>
#include <string_view>
#include <vector>

enum class MsiRunKind { Install, Remove, Patch };

// The folders of a run. There are no short (8.3) names on this machine, so a folder holding a
// space makes its quote flag.
struct MsiRunFolders {
    std::string installer;   // the package's folder, with "\"
    std::string data;        // the product's data folder, with "\"
    std::string patchSource; // patch runs: the recorded source folder, with "\"
    std::string media;       // the data folder's parent without its drive, with "\"
    bool quoteInstaller = false;
    bool quoteData = false;
};

MsiRunFolders DeriveMsiRunFolders(std::string_view packagePath, std::string_view dataFolder, std::string_view patchSourceFolder, bool patch);

struct MsiCommandLineInputs {
    MsiRunKind kind = MsiRunKind::Install;
    bool advertise = false;
    bool installed = false;          // the product's state is 5 (installed)
    bool installedAdvertised = false; // the cache holds the "__ad" marker
    bool allUsers = false;           // ALLUSERS is exactly "TRUE"
    bool disableRollback = false;
    bool disableRestartManager = false;
    bool quotePatchSource = false;   // SRCDIR and SRCDIREX of a patch run quoted
    std::string targetFolder;
    MsiRunFolders folders;
};

std::string BuildMsiCommandLine(const MsiCommandLineInputs& inputs);
// The data folder, ";", the installer folder, all quoted when either folder needs it.
std::string MsiSourceListText(const MsiRunFolders& folders);

// A name the installer reserves: never written to the properties file from the variables.
bool IsReservedMsiProperty(std::string_view name);
// $NAME$ references expanded, every "\\" made "\" (a leading "\\" of a network path kept).
std::string ExpandPropertyValue(std::string_view value);

struct MsiPropertiesInputs {
    bool patch = false;
    bool removal = false;
    MsiRunFolders folders;
    std::vector<std::string> properties; // name, value ("$NEWLINE$" for line breaks), ...
    std::vector<std::string> variables;  // name, value, ... hidden variables already left out
};

std::string MsiPropertiesFileText(const MsiPropertiesInputs& inputs);
// Writes the run's properties file: a file or link of that name is removed first (never
// followed), and the new file belongs to the setup's user with access for the user and
// SYSTEM only. False when it could not be written.
bool WriteMsiPropertiesFile(const std::string& path, const std::string& text);

// The installer's text of a result code without trailing blanks, line ends and periods; ""
// when there is none.
std::string InstallerErrorText(long code);
