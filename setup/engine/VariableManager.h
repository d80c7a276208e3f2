#pragma once
// The engine's store of script variables: names by the case rule (the first spelling
// stays), values texts, kept in the order they were first written. One reader/writer
// lock; callable from any thread.
//
// Two override lists pin names that the command line set: a name on the first list keeps
// its value in silent runs against every writer but "Inject Override Command Line"; a
// name on the second keeps it in every run against every writer but
// "Inject Override Command Line Ex". A pinned write is dropped without notice.

#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VariableSource {
inline constexpr std::string_view CommandLineOverride = "Inject Override Command Line";
inline constexpr std::string_view CommandLineOverrideEx = "Inject Override Command Line Ex";
}

class TVariableManager {
public:
    // "" when missing.
    std::string GetItem(std::string_view name) const;
    // Stores the pair, creating it when missing; the override lists do not apply.
    void SetItem(std::string_view name, std::string_view value);
    // Name, value, name, value, ... in store order.
    std::vector<std::string> GetPairs() const;
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const;

    // The writes of SetVariable (unguarded for a new name) and SetVariableGuarded.
    void write(std::string_view name, std::string_view value, std::string_view source, bool guardNew);

    void setSilentRun(bool silent);
    void pinInSilentRuns(std::string_view name);
    void pinInEveryRun(std::string_view name);
    // A variable whose value must not leave the engine (a password typed into a dialog).
    void hide(std::string_view name);
    bool hidden(std::string_view name) const;

    // ExpandVariables under one read lock.
    std::string expand(std::string_view text) const;

    void reset();

private:
    bool pinned(const std::string& key, std::string_view source) const;
    void store(const std::string& key, std::string_view name, std::string_view value);
    const std::string* lookup(std::string_view name) const;

    mutable std::shared_mutex mutex_;
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::unordered_map<std::string, std::size_t> positions_; // upper-cased name -> pair
    std::set<std::string> pinnedInSilentRuns_;
    std::set<std::string> pinnedInEveryRun_;
    std::set<std::string> hidden_;
    bool silentRun_ = false;
};

// The engine-wide store.
TVariableManager& Variables();

std::string GetVariable(std::string_view name);
// An empty name writes nothing; "$NAME$" stored into NAME stores "". A new name is added,
// an existing one written through SetVariableGuarded.
void SetVariable(std::string_view name, std::string_view value, std::string_view source);
void SetVariableGuarded(std::string_view name, std::string_view value, std::string_view source);
bool VariableExists(std::string_view name);
