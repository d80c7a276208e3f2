/*
 * Queues properties for a package and edits the package's database through libmsi. Each edit opens
 * the database in place, runs its statements or summary changes, and commits once at the end;
 * without that commit the changes would not reach the file. The queue is a flat list of names and
 * values behind a mutex, emptied when it is written. For a new instance, writing the queue also
 * gives the package new component ids and its own product and revision codes, with the engine
 * state recording that this was done.
 */
#include "setup/operations/MsiPackage.h"

#include "setup/base/Newlines.h"
#include "setup/base/Guid.h"
#include "setup/base/TextReplace.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/LibmsiObjects.h"

#include <mutex>
#include <optional>

namespace {

// Bits of the Component table's Attributes column. The first is read as a marker and removed again
// by AdjustPackagePlatform.
constexpr int ComponentStays32Bit = 0x200;
constexpr int Component64Bit = 0x100;
constexpr int Arm64PageCount = 500;
constexpr int UncompressedNoElevation = 8;

// Guards the queue, whose even positions hold names and odd positions the values belonging to
// them.
std::mutex queueMutex;
std::vector<std::string> queue;

// A package of the machine opened for editing in place; null when it cannot be.
GObjectPointer<LibmsiDatabase> openPackage(std::string_view package)
{
    // Attributes and signature are checked before libmsi is involved, so a folder, a read-only
    // file or another kind of file is never opened for editing.
    const DWORD attributes = GetFileAttributes(package);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return nullptr;
    const std::optional<Machine::Location> location = TheMachine().locate(package);
    if (!location || !IsInstallerDatabase(package))
        return nullptr;
    const std::string host = location->host.string();
    GError* error = nullptr;
    // The same host path is given as the source and as the output, so a commit writes back to the
    // package itself.
    GObjectPointer<LibmsiDatabase> database(libmsi_database_new(host.c_str(), 0, host.c_str(), &error));
    g_clear_error(&error);
    return database;
}

// Runs one statement with its parameters; false when it fails.
bool execute(LibmsiDatabase* database, const char* sql, const std::vector<std::string>& strings = {}, const std::vector<int>& numbers = {})
{
    GError* error = nullptr;
    GObjectPointer<LibmsiQuery> query(libmsi_query_new(database, sql, &error));
    if (!query) {
        g_clear_error(&error);
        return false;
    }
    GObjectPointer<LibmsiRecord> record(libmsi_record_new(static_cast<guint>(numbers.size() + strings.size())));
    guint field = 1;
    for (const int number : numbers)
        libmsi_record_set_int(record.get(), field++, number);
    for (const std::string& text : strings)
        libmsi_record_set_string(record.get(), field++, text.c_str());
    // After the loops, field is still 1 when nothing was bound, and the statement then runs
    // without a record.
    const bool done = libmsi_query_execute(query.get(), field > 1 ? record.get() : nullptr, &error);
    g_clear_error(&error);
    libmsi_query_close(query.get(), nullptr);
    return done;
}

// An error is cleared and not passed on, so callers cannot tell whether the file was written.
void commit(LibmsiDatabase* database)
{
    GError* error = nullptr;
    libmsi_database_commit(database, &error);
    g_clear_error(&error);
}

// The summary information opened for one change, then persisted, or nothing.
template <typename Change>
void changeSummary(LibmsiDatabase* database, const Change& change)
{
    GError* error = nullptr;
    GObjectPointer<LibmsiSummaryInfo> summary(libmsi_summary_info_new(database, 1, &error));
    g_clear_error(&error);
    if (!summary)
        return;
    change(summary.get());
    // Persisting puts the summary into the open database only; the caller still has to commit.
    libmsi_summary_info_persist(summary.get(), &error);
    g_clear_error(&error);
}

bool isArm64Machine()
{
    return TheMachine().profile().architecture == ProcessorArchitecture::ARM64;
}

struct ComponentRow {
    std::string name;
    int attributes;
};

// Reads all rows into plain copies and closes the query, so callers can update the Component table
// while looping over the result. A failed query gives an empty list.
std::vector<ComponentRow> components(LibmsiDatabase* database)
{
    std::vector<ComponentRow> rows;
    GError* error = nullptr;
    GObjectPointer<LibmsiQuery> query(libmsi_query_new(database, "SELECT `Component`, `Attributes` FROM `Component`", &error));
    if (!query || !libmsi_query_execute(query.get(), nullptr, &error)) {
        g_clear_error(&error);
        return rows;
    }
    // The loop ends at a null record, which means either the last row or a failed fetch; rows read
    // up to then are kept.
    while (GObjectPointer<LibmsiRecord> record{libmsi_query_fetch(query.get(), &error)}) {
        // The text is owned by this code and has to be released with g_free after copying; it may
        // be null.
        gchar* name = libmsi_record_get_string(record.get(), 1);
        rows.push_back({name ? name : "", libmsi_record_get_int(record.get(), 2)});
        g_free(name);
    }
    g_clear_error(&error);
    libmsi_query_close(query.get(), nullptr);
    return rows;
}

}

// Other compound files, such as old Office documents, carry the same signature, so a match only
// means that opening the file is worth trying.
bool IsInstallerDatabase(std::string_view path)
{
    // The compound-file signature every installer database starts with.
    return ReadFileContents(path, 8) == std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

void AddMsiCommandProperty(std::string_view name, std::string_view value)
{
    // Name and value go in under one lock, so entries from two threads cannot separate a pair.
    const std::lock_guard lock(queueMutex);
    queue.emplace_back(name);
    queue.push_back(EncodeNewlines(value));
}

// Gives a copy and leaves the queue as it is; only WriteQueuedProperties empties it.
std::vector<std::string> QueuedMsiProperties()
{
    const std::lock_guard lock(queueMutex);
    return queue;
}

void WriteQueuedProperties(std::string_view package)
{
    EngineState& state = TheEngineState();
    if (state.newInstance && !state.componentsRekeyed) {
        // Set before the call, so re-keying is attempted once even if the package cannot be
        // opened. It happens even with an empty queue, and the call closes its own database before
        // this method opens the package.
        state.componentsRekeyed = true;
        RekeyPackageComponents(package);
    }
    std::vector<std::string> pairs;
    {
        const std::lock_guard lock(queueMutex);
        // Swapping holds the lock only briefly and empties the queue at once. The entries are
        // therefore gone even if the package cannot be opened below.
        pairs.swap(queue);
    }
    if (pairs.empty())
        return;
    const GObjectPointer<LibmsiDatabase> database = openPackage(package);
    if (!database)
        return;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        // True for the last pair only: with two pairs (four strings), i = 2 gives 4 >= 4. A new
        // instance thus needs at least one queued property for its codes to be written.
        if (i + 2 >= pairs.size() && state.newInstance) {
            changeSummary(database.get(), [&](LibmsiSummaryInfo* summary) {
                GError* error = nullptr;
                libmsi_summary_info_set_string(summary, LIBMSI_PROPERTY_UUID, state.revisionCode.c_str(), &error);
                g_clear_error(&error);
            });
            execute(database.get(), "UPDATE `Property` SET `Value` = ? WHERE `Property` = ?", {state.productCode, "ProductCode"});
            state.rekeyedPackage = std::string(package);
        }
        // The package's own custom actions read "'" as "$QUOTE$".
        const std::string value = ReplaceAllIgnoringCase(DecodeNewlines(pairs[i + 1]), "'", "$QUOTE$");
        // The insert fails when the property already exists, and the update then sets its value.
        // For a new property the update just repeats the value. When a name is queued twice, the
        // later value wins.
        execute(database.get(), "INSERT INTO `Property` ( `Property` , `Value` ) VALUES ( ? , ? )", {pairs[i], value});
        execute(database.get(), "UPDATE `Property` SET `Value` = ? WHERE `Property` = ?", {value, pairs[i]});
    }
    commit(database.get());
}

void AdjustPackagePlatform(std::string_view package, std::string_view targetPlatform)
{
    const GObjectPointer<LibmsiDatabase> database = openPackage(package);
    if (!database)
        return;
    bool matched = false;
    changeSummary(database.get(), [&](LibmsiSummaryInfo* summary) {
        GError* error = nullptr;
        const gchar* templateText = libmsi_summary_info_get_string(summary, LIBMSI_PROPERTY_TEMPLATE, &error);
        g_clear_error(&error);
        const std::string current = templateText ? templateText : "";
        const std::size_t semicolon = current.find(';');
        // Without a semicolon npos takes the whole text, so "Intel" is handled as a platform with
        // no languages.
        std::string platform = current.substr(0, semicolon);
        const std::string languages = semicolon == std::string::npos ? std::string() : current.substr(semicolon + 1);
        for (const auto& [target, name] : {std::pair<std::string_view, std::string_view>{"Win32", "Intel"}, {"ia64", "Intel64"}, {"x64", "x64"}}) {
            if (targetPlatform != target)
                continue;
            // Compared before platform is overwritten, since this decides whether the component
            // flags need changing. With target "x64", "Intel;1033" gives false and becomes
            // "x64;1033".
            matched = platform == name;
            platform = name;
        }
        const bool arm64 = isArm64Machine();
        // Replaces only the name that is written; matched was already settled against "x64".
        if (arm64 && targetPlatform == "x64")
            platform = "Arm64";
        libmsi_summary_info_set_string(summary, LIBMSI_PROPERTY_TEMPLATE, (platform + ";" + languages).c_str(), &error);
        g_clear_error(&error);
        if (arm64) {
            libmsi_summary_info_set_int(summary, LIBMSI_PROPERTY_VERSION, Arm64PageCount, &error);
            g_clear_error(&error);
        }
    });
    if (!matched) {
        for (ComponentRow row : components(database.get())) {
            // Read before the marker is cleared on the next line. For target "x64", 0x200 becomes
            // 0 and a component with 0 becomes 0x100.
            const bool keep32 = (row.attributes & ComponentStays32Bit) != 0;
            row.attributes &= ~ComponentStays32Bit;
            if (targetPlatform == "Win32" || keep32)
                row.attributes &= ~Component64Bit;
            else
                row.attributes |= Component64Bit;
            // The number binds first, to Attributes, and the name second, to Component.
            execute(database.get(), "UPDATE `Component` SET `Attributes` = ? WHERE `Component` = ?", {row.name}, {row.attributes});
        }
    }
    commit(database.get());
}

void SetPackageWordCount(std::string_view package)
{
    const GObjectPointer<LibmsiDatabase> database = openPackage(package);
    if (!database)
        return;
    changeSummary(database.get(), [](LibmsiSummaryInfo* summary) {
        GError* error = nullptr;
        libmsi_summary_info_set_int(summary, LIBMSI_PROPERTY_SOURCE, UncompressedNoElevation, &error);
        g_clear_error(&error);
    });
    commit(database.get());
}

void UpdateMsiShortcuts(std::string_view package, const std::vector<std::string>& renames)
{
    const GObjectPointer<LibmsiDatabase> database = openPackage(package);
    if (!database)
        return;
    // Stops before an incomplete triple at the end. The match is on the directory, so every
    // shortcut in that directory gets the same name and description.
    for (std::size_t i = 0; i + 2 < renames.size(); i += 3) {
        execute(database.get(), "UPDATE `Shortcut` SET `Name` = ? WHERE `Directory_` = ?", {renames[i + 1], renames[i]});
        execute(database.get(), "UPDATE `Shortcut` SET `Description` = ? WHERE `Directory_` = ?", {renames[i + 2], renames[i]});
    }
    commit(database.get());
}

void UpdateMsiProgIds(std::string_view package, const std::vector<std::string>& renames)
{
    const GObjectPointer<LibmsiDatabase> database = openPackage(package);
    if (!database)
        return;
    for (std::size_t i = 0; i + 2 < renames.size(); i += 3) {
        // The description has to be set first, because after the rename the old ProgId no longer
        // finds the row.
        execute(database.get(), "UPDATE `ProgId` SET `Description` = ? WHERE `ProgId` = ?", {renames[i + 2], renames[i]});
        execute(database.get(), "UPDATE `ProgId` SET `ProgId` = ? WHERE `ProgId` = ?", {renames[i + 1], renames[i]});
    }
    commit(database.get());
}

// Windows Installer recognises a component across products by its ComponentId, so an instance
// keeping the old ids would share components with the other one.
void RekeyPackageComponents(std::string_view package)
{
    const GObjectPointer<LibmsiDatabase> database = openPackage(package);
    if (!database)
        return;
    for (const ComponentRow& component : components(database.get()))
        execute(database.get(), "UPDATE `Component` SET `ComponentId` = ? WHERE `Component` = ?", {NewGuidText(), component.name});
    commit(database.get());
}
