/*
 * Keeps the interface texts in one table that starts in English and can be exchanged as a whole
 * while other threads read it. UiText goes through the shared table returned by UiTexts(), which
 * locks its mutex and hands out a copy of a single line. Translations enter through replace, and
 * reset puts the English texts back by the same route. Line numbers count from 1 outside and are
 * turned into array positions from 0 in text().
 */
#include "setup/engine/UiTextTable.h"

#include <cassert>

// Copies the defaults without a lock, since no other thread can know the object yet. The defaults
// come from a function-local static, so they exist even if a table is built during static
// initialization.
UiTextTable::UiTextTable() : lines_(englishDefaults()) { }

// Answers by value on purpose: the copy is made while the lock is held, so a later replace cannot
// change or free the text a caller is still using. A reference would lose that protection on
// return.
std::string UiTextTable::text(int line) const
{
    // The range is a precondition for the caller, as assert compiles to nothing when NDEBUG is
    // defined. The string after && is always true and is there only to appear in the failure
    // message.
    assert(line >= 1 && line <= UiTextLineCount && "interface text lines count from 1 to 126");
    std::lock_guard lock(mutex_);
    return lines_[static_cast<std::size_t>(line - 1)];
}

// Exchanges all 126 lines under one lock, so a single text is either the old or the new one, never
// a mix. Two separate calls of text() can still fall on either side of an exchange, so texts that
// must belong together may come from different languages.
void UiTextTable::replace(const UiTextLines& lines)
{
    std::lock_guard lock(mutex_);
    lines_ = lines;
}

// Takes no lock itself, because replace locks the same mutex and std::mutex cannot be locked twice
// by one thread.
void UiTextTable::reset()
{
    replace(englishDefaults());
}

// A text's position in the list is its line number; the numbers in the comments are not checked by
// anything. Adding or removing an entry in the middle shifts all later ones away from the
// UiTextLine constants. The empty entries 91 to 111 are therefore needed as placeholders to keep
// "Unable to play Flash movie" at 112. Entry 54 is empty too but lies outside that range, so a
// translation can fill it. Too many entries do not compile, while too few leave empty texts at the
// end.
const UiTextLines& UiTextTable::englishDefaults()
{
    // Texts ending in a blank keep it: a value follows them.
    static const UiTextLines defaults = {
        /*   1 */ "Please install the common controls update from Microsoft before attempting to install this product.",
        /*   2 */ "Setup resource not found",
        /*   3 */ "Setup resource decompression failure",
        /*   4 */ "Setup database not found",
        /*   5 */ "Runtime error in install: ",
        /*   6 */ "bytes",
        /*   7 */ "KB",
        /*   8 */ "MB",
        /*   9 */ "Attempting to get value of undefined variable ",
        /*  10 */ "Attempting to set value of undefined variable ",
        /*  11 */ "Copying: ",
        /*  12 */ "Unable to copy installation data to local folders",
        /*  13 */ "Downloading Web Media: ",
        /*  14 */ "Unable to download installation data from the web",
        /*  15 */ "Extracting Web Media: ",
        /*  16 */ "Unable to extract installation data downloaded from the web",
        /*  17 */ "Please locate your original setup sources to continue operation",
        /*  18 */ "Original setup sources required to complete operation, sources not found",
        /*  19 */ "General setup failure",
        /*  20 */ "Runtime error in setup script:",
        /*  21 */ "% complete",
        /*  22 */ "bytes received",
        /*  23 */ "Varnoset Wizard",
        /*  24 */ "Varnoset is preparing the Varnoset Wizard which will install this application. Please wait.",
        /*  25 */ "Retry Download?",
        /*  26 */ "Downloading of installation data from the web has failed. Would you like to try again?",
        /*  27 */ " Proxy Information (optional) ",
        /*  28 */ "Proxy &Server:",
        /*  29 */ "Proxy &Port:",
        /*  30 */ "If you choose No, setup will exit. However, you will be able to resume your download from where it left off when you re-run setup.",
        /*  31 */ "&Yes",
        /*  32 */ "&No",
        /*  33 */ "Retry Extraction?",
        /*  34 */ "Extraction of installation data downloaded from the web has failed. What would you like to do?",
        /*  35 */ "&Download a fresh copy of the installation data.",
        /*  36 */ "Try to &extract the existing download data again.",
        /*  37 */ "If you choose Cancel, setup will exit. Your existing download data will be preserved.",
        /*  38 */ "&OK",
        /*  39 */ "&Cancel",
        /*  40 */ "Are you sure you want to cancel?",
        /*  41 */ "Proxy &User:",
        /*  42 */ "Proxy Pass&word:",
        /*  43 */ "Fatal Error",
        /*  44 */ "Error",
        /*  45 */ "Warning",
        /*  46 */ "Message",
        /*  47 */ "Files in Use",
        /*  48 */ "Out of Disk Space",
        /*  49 */ "Downloading of installation data from the web has failed. Please make sure you are connected to the Internet.",
        /*  50 */ "Would you like to:",
        /*  51 */ "Try to &resume the broken download?",
        /*  52 */ "Download a &new copy of the data instead?",
        /*  53 */ "If you choose Cancel, setup will exit. However, you will be able to resume your download from where it left off when you re-run setup.",
        /*  54 */ "",
        /*  55 */ "Locating resource",
        /*  56 */ "Connecting to",
        /*  57 */ "Redirecting to",
        /*  58 */ "Beginning data transfer",
        /*  59 */ "Transferring data",
        /*  60 */ "Finishing data transfer",
        /*  61 */ "Beginning component download",
        /*  62 */ "Installing components",
        /*  63 */ "Finishing component download",
        /*  64 */ "Resuming broken download",
        /*  65 */ "Requesting data",
        /*  66 */ "CLASSID available",
        /*  67 */ "Download data recognized",
        /*  68 */ "Saving download information",
        /*  69 */ "Beginning synchronous operation",
        /*  70 */ "Finishing synchronous operation",
        /*  71 */ "Beginning data upload",
        /*  72 */ "Uploading data",
        /*  73 */ "Finishing data upload",
        /*  74 */ "Protocol CLASSID",
        /*  75 */ "Encoding",
        /*  76 */ "Download data recognized and verified",
        /*  77 */ "Class install location",
        /*  78 */ "Decoding",
        /*  79 */ "Loading data handler",
        /*  80 */ "Content disposition attach",
        /*  81 */ "Download data filtered",
        /*  82 */ "CLSID can instantiate",
        /*  83 */ "COM services unavailable",
        /*  84 */ "Direct bind",
        /*  85 */ "Unrecognized download data",
        /*  86 */ "Detecting proxy information",
        /*  87 */ "Accept ranges",
        /*  88 */ "A previously executed setup still has pending operations on the system. Please restart your computer before attempting to install this product.",
        /*  89 */ "Select Setup Language",
        /*  90 */ "Please select the language to use during the installation:",
        /*  91 */ "",
        /*  92 */ "",
        /*  93 */ "",
        /*  94 */ "",
        /*  95 */ "",
        /*  96 */ "",
        /*  97 */ "",
        /*  98 */ "",
        /*  99 */ "",
        /* 100 */ "",
        /* 101 */ "",
        /* 102 */ "",
        /* 103 */ "",
        /* 104 */ "",
        /* 105 */ "",
        /* 106 */ "",
        /* 107 */ "",
        /* 108 */ "",
        /* 109 */ "",
        /* 110 */ "",
        /* 111 */ "",
        /* 112 */ "Unable to play Flash movie",
        /* 113 */ "Will be &installed on local hard drive",
        /* 114 */ "&Entire feature will be installed on local hard drive",
        /* 115 */ "Entire feature will be &unavailable",
        /* 116 */ "Setup cancelled",
        /* 117 */ "Would you like to try again?",
        /* 118 */ "Unable to create shortcut",
        /* 119 */ "Old file date: ",
        /* 120 */ "Old file version: ",
        /* 121 */ "New file date: ",
        /* 122 */ "New file version: ",
        /* 123 */ "Overwrite",
        /* 124 */ "Would you like to overwrite this file?",
        /* 125 */ "<unknown date>",
        /* 126 */ "<no version information>",
    };
    // The array is constant and lives until the program exits, so the reference can be read
    // without the mutex.
    return defaults;
}

// The table is built on the first call, and the language guarantees that this happens once even if
// several threads arrive together. Its contents outlast a single run in the same process unless
// reset is called.
UiTextTable& UiTexts()
{
    static UiTextTable table;
    return table;
}

std::string UiText(int line)
{
    return UiTexts().text(line);
}
