/*
 * Keeps the shell's pinned items as rows of a text table. IsPinned and SetPinned both build the
 * row through pinRow and look for an equal one, so a pin is simply the presence of its row. The
 * table is opened anew for each call and nothing is cached here.
 */
#include "setup/machine/PinStore.h"

#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MetaFile.h"

#include <algorithm>

namespace {

MetaFile pins()
{
    return MetaFile(TheMachine().root() / "meta" / "pins.txt", [](const MetaFile::Row& row) { return row.size() == 3; });
}

// The path is lower-cased for ASCII letters, so "C:\App.exe" and "c:\app.EXE" give the same row.
// The SID is compared as given.
MetaFile::Row pinRow(std::string_view sid, PinPlace place, std::string_view path)
{
    return {std::string(sid), std::string(PinPlaceName(place)), AsciiLowerCase(path)};
}

}

std::string_view PinPlaceName(PinPlace place)
{
    switch (place) {
    case PinPlace::Taskbar:
        return "TASKBAR";
    case PinPlace::StartMenu:
        return "STARTMENU";
    case PinPlace::StartScreen:
        return "STARTSCREEN";
    }
    return {};
}

bool IsPinned(std::string_view sid, PinPlace place, std::string_view path)
{
    const MetaFile::Rows rows = pins().read();
    return std::find(rows.begin(), rows.end(), pinRow(sid, place, path)) != rows.end();
}

void SetPinned(std::string_view sid, PinPlace place, std::string_view path, bool pinned)
{
    const MetaFile::Row row = pinRow(sid, place, path);
    pins().update([&](MetaFile::Rows& rows) {
        const bool present = std::find(rows.begin(), rows.end(), row) != rows.end();
        // Pinning twice or unpinning what is not pinned changes nothing, which also keeps a second
        // equal row from being added.
        if (present == pinned)
            return false;
        if (pinned)
            rows.push_back(row);
        else
            std::erase(rows, row);
        return true;
    });
}
