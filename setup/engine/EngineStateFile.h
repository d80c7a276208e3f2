#pragma once
// The engine state file: the component choices (and the pin list) an earlier run of the same
// product left, UTF-8 comma-text lines under the product's cache folder. It holds no
// variables: values typed into dialogs, passwords among them, do not belong in a file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SavedEngineState {
    struct Component {
        std::string name;
        std::string state;
        std::string description;
    };
    std::vector<Component> components;
    std::vector<std::string> deleted;
    std::vector<std::string> hidden;
    std::vector<std::string> locked;
    std::vector<std::string> pins;
};

// Nothing for a damaged text (a bad first line, an unknown kind, a wrong field count).
std::optional<SavedEngineState> ParseEngineState(std::string_view text);
std::string WriteEngineState(const SavedEngineState& state);

// Reloads the file of this product (machine-wide root first, then the per-user one) into
// the component table and the previous pin list; a damaged file is ignored with a warning
// on standard error. The sizes stay.
void LoadEngineStateFile();
// Saves into the root that ALLUSERS chooses, never creating the product's cache folder.
void SaveEngineStateFile();
