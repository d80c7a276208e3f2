/*
 * Stores script variables in a list that keeps their order, with an index from upper-cased name to
 * list position. Public methods take the lock and then call the private helpers, which take none
 * and rely on the caller holding it. Writes through SetVariable and SetVariableGuarded pass the
 * override lists, while SetItem goes straight to the store. The free functions work on the one
 * shared instance.
 */
#include "setup/engine/VariableManager.h"

#include "setup/base/DelimitedNames.h"
#include "setup/base/TextCase.h"

#include <mutex>

std::string TVariableManager::GetItem(std::string_view name) const
{
    return find(name).value_or(std::string());
}

// Stores the value as given: unlike write, it accepts an empty name and does not turn "$NAME$"
// into "".
void TVariableManager::SetItem(std::string_view name, std::string_view value)
{
    const std::string key = UpperCase(name);
    std::unique_lock lock(mutex_);
    store(key, name, value);
}

std::vector<std::string> TVariableManager::GetPairs() const
{
    std::shared_lock lock(mutex_);
    std::vector<std::string> result;
    result.reserve(pairs_.size() * 2);
    for (const auto& [name, value] : pairs_) {
        result.push_back(name);
        result.push_back(value);
    }
    return result;
}

std::optional<std::string> TVariableManager::find(std::string_view name) const
{
    std::shared_lock lock(mutex_);
    const std::string* value = lookup(name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

bool TVariableManager::exists(std::string_view name) const
{
    return find(name).has_value();
}

void TVariableManager::write(std::string_view name, std::string_view value, std::string_view source, bool guardNew)
{
    if (name.empty())
        return;
    // Stops a variable from holding a reference to itself. For the name "Path" and the value
    // "$PATH$", the length is 4 + 2 and the middle matches by the case rule, so "" is stored.
    if (value.size() == name.size() + 2 && value.front() == '$' && value.back() == '$'
        && SameText(value.substr(1, name.size()), name))
        value = {};
    const std::string key = UpperCase(name);
    std::unique_lock lock(mutex_);
    const bool known = positions_.contains(key);
    // An unguarded write may create a pinned name that does not exist yet; from then on the pin
    // applies to it as well.
    if ((known || guardNew) && pinned(key, source))
        return;
    store(key, name, value);
}

void TVariableManager::setSilentRun(bool silent)
{
    std::unique_lock lock(mutex_);
    silentRun_ = silent;
}

// The name need not exist yet, and the pin takes effect only while silentRun_ is set.
void TVariableManager::pinInSilentRuns(std::string_view name)
{
    const std::string key = UpperCase(name);
    std::unique_lock lock(mutex_);
    pinnedInSilentRuns_.insert(key);
}

void TVariableManager::pinInEveryRun(std::string_view name)
{
    const std::string key = UpperCase(name);
    std::unique_lock lock(mutex_);
    pinnedInEveryRun_.insert(key);
}

void TVariableManager::hide(std::string_view name)
{
    const std::string key = UpperCase(name);
    std::unique_lock lock(mutex_);
    hidden_.insert(key);
}

bool TVariableManager::hidden(std::string_view name) const
{
    const std::string key = UpperCase(name);
    std::shared_lock lock(mutex_);
    return hidden_.contains(key);
}

std::string TVariableManager::expand(std::string_view text) const
{
    // Held for the whole text, so all names are replaced from one state of the store. The callback
    // uses lookup, not find, because find would lock the same mutex again on this thread.
    std::shared_lock lock(mutex_);
    return ReplaceDelimitedNames(text, '$', [this](std::string_view name) -> std::optional<std::string> {
        // "$DOLLAR$" is the dollar sign itself, never a variable.
        if (SameText(name, "DOLLAR"))
            return std::string("$");
        const std::string* value = lookup(name);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    });
}

void TVariableManager::reset()
{
    std::unique_lock lock(mutex_);
    pairs_.clear();
    positions_.clear();
    pinnedInSilentRuns_.clear();
    pinnedInEveryRun_.clear();
    hidden_.clear();
    silentRun_ = false;
}

// The lists are checked independently. In a silent run a name on both refuses either override
// source, since each source passes only its own list.
bool TVariableManager::pinned(const std::string& key, std::string_view source) const
{
    if (silentRun_ && source != VariableSource::CommandLineOverride && pinnedInSilentRuns_.contains(key))
        return true;
    return source != VariableSource::CommandLineOverrideEx && pinnedInEveryRun_.contains(key);
}

void TVariableManager::store(const std::string& key, std::string_view name, std::string_view value)
{
    // The size before the append is the new pair's position. Pairs are removed only by reset,
    // which clears the index too, so stored positions stay valid.
    const auto [position, added] = positions_.try_emplace(key, pairs_.size());
    if (added)
        pairs_.emplace_back(std::string(name), std::string(value));
    else
        pairs_[position->second].second = value;
}

// The pointer leads into pairs_ and holds only while the caller keeps the lock, as a later append
// may move the pairs.
const std::string* TVariableManager::lookup(std::string_view name) const
{
    const auto position = positions_.find(UpperCase(name));
    return position == positions_.end() ? nullptr : &pairs_[position->second].second;
}

TVariableManager& Variables()
{
    static TVariableManager store;
    return store;
}

std::string GetVariable(std::string_view name)
{
    return Variables().GetItem(name);
}

void SetVariable(std::string_view name, std::string_view value, std::string_view source)
{
    Variables().write(name, value, source, false);
}

void SetVariableGuarded(std::string_view name, std::string_view value, std::string_view source)
{
    Variables().write(name, value, source, true);
}

bool VariableExists(std::string_view name)
{
    return Variables().exists(name);
}
