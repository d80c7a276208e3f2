/*
 * Carries component choices and pins from one run to the next through a small text file. Saving
 * copies the engine's tables into a SavedEngineState, turns it into comma-text rows and swaps the
 * file in; loading parses the rows and fills the same tables. Parsing is all or nothing, so the
 * engine never receives half a file. ParseEngineState and WriteEngineState touch neither disk nor
 * engine state and must agree on the row kinds.
 */
#include "setup/engine/EngineStateFile.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"

#include <iostream>

namespace {

// Compared whole with the first line, so a text with any other header is refused.
constexpr std::string_view Header = "zubstub-engine-state,1";

// One false here makes the whole parse fail. A "component" row needs four fields and the other
// kinds two; a "component" row of two fields gets past the count check but matches no kind below,
// so it is refused as well.
bool readRow(SavedEngineState& state, const std::vector<std::string>& fields)
{
    if (fields.empty())
        return false;
    const std::string& kind = fields[0];
    if (kind == "component" && fields.size() == 4) {
        state.components.push_back({fields[1], fields[2], fields[3]});
        return true;
    }
    if (fields.size() != 2)
        return false;
    if (kind == "deleted")
        state.deleted.push_back(fields[1]);
    else if (kind == "hidden")
        state.hidden.push_back(fields[1]);
    else if (kind == "locked")
        state.locked.push_back(fields[1]);
    else if (kind == "pin")
        state.pins.push_back(fields[1]);
    else
        return false;
    return true;
}

std::string stateFile(bool machineWide)
{
    return EngineStateFilePath(GetEngineCacheRoot(machineWide));
}

}

std::optional<SavedEngineState> ParseEngineState(std::string_view text)
{
    const std::vector<std::string> all = SplitLines(SanitizeUtf8(text));
    if (all.empty() || all.front() != Header)
        return std::nullopt;
    SavedEngineState state;
    for (std::size_t i = 1; i < all.size(); ++i) {
        // WriteEngineState ends every row with a line break, which can leave one empty line after
        // the last row. Only that one is accepted; an empty line between rows counts as damage.
        if (all[i].empty() && i + 1 == all.size())
            break;
        if (!readRow(state, ReadCommaText(all[i])))
            return std::nullopt;
    }
    return state;
}

std::string WriteEngineState(const SavedEngineState& state)
{
    std::string text = std::string(Header) + "\r\n";
    const auto row = [&](const std::vector<std::string>& fields) { text += WriteCommaText(fields) + "\r\n"; };
    for (const SavedEngineState::Component& component : state.components)
        row({"component", component.name, component.state, component.description});
    for (const std::string& name : state.deleted)
        row({"deleted", name});
    for (const std::string& name : state.hidden)
        row({"hidden", name});
    for (const std::string& name : state.locked)
        row({"locked", name});
    for (const std::string& pin : state.pins)
        row({"pin", pin});
    return text;
}

void LoadEngineStateFile()
{
    // The first file found ends the search, even a damaged one; the per-user file is read only
    // when there is no machine-wide file.
    for (const bool machineWide : {true, false}) {
        const std::string path = stateFile(machineWide);
        if (path.empty() || !IsExistingFile(path))
            continue;
        // A file that cannot be read becomes an empty text, which lacks the header and so ends in
        // the same warning as a damaged one.
        const std::optional<SavedEngineState> saved = ParseEngineState(ReadFileContents(path).value_or(std::string()));
        if (!saved) {
            std::cerr << "zubstub: warning: the engine state file " << path << " is damaged and was not read\n";
            return;
        }
        // The engine is changed only from here on, after the whole text has parsed, so a damaged
        // file leaves the tables as they were.
        EngineState& engine = TheEngineState();
        ComponentTable& table = engine.components;
        table.names.clear();
        table.states.clear();
        table.descriptions.clear();
        for (const SavedEngineState::Component& component : saved->components) {
            table.names.push_back(component.name);
            table.states.push_back(component.state);
            table.descriptions.push_back(component.description);
        }
        table.deleted = saved->deleted;
        table.hidden = saved->hidden;
        table.locked = saved->locked;
        engine.previousPinList = saved->pins;
        return;
    }
}

void SaveEngineStateFile()
{
    const std::string path = stateFile(TextIsTrue(GetVariable("ALLUSERS")));
    if (path.empty() || !IsExistingDirectory(ExtractFilePath(path)))
        return;
    const EngineState& engine = TheEngineState();
    const ComponentTable& table = engine.components;
    SavedEngineState state;
    // The names set the number of rows. The states and descriptions may be shorter lists, and
    // their gaps are written as empty fields so that the row keeps the four fields readRow asks
    // for.
    for (std::size_t i = 0; i < table.names.size(); ++i)
        state.components.push_back({table.names[i], i < table.states.size() ? table.states[i] : std::string(),
            i < table.descriptions.size() ? table.descriptions[i] : std::string()});
    state.deleted = table.deleted;
    state.hidden = table.hidden;
    state.locked = table.locked;
    state.pins = engine.previousPinList;
    // The text goes to a neighbouring file first and replaces the old one only after a complete
    // write, so a failed write leaves the earlier state readable. A new row kind must be added to
    // readRow too, or the next load refuses the file.
    const std::string temporary = path + ".new";
    if (WriteFileContents(temporary, WriteEngineState(state)))
        MoveFileEx(temporary, path, MOVEFILE_REPLACE_EXISTING);
}
