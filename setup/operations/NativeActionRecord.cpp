/*
 * Turns a script statement into the flat list of fields that a native action later reads by
 * position. BuildNativeActionList finds the command in a table, puts the caller's head in front
 * where the command has one, adds the fields made by the table's function and writes the whole as
 * comma text. NativeActionRecord reads such text back. Field order is therefore a contract with
 * the actions: moving, adding or dropping one shifts what they read.
 */
#include "setup/operations/NativeActionRecord.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

#include <functional>

namespace {

// The statement's parameters as the body fields read them.
class BodyParams {
public:
    explicit BodyParams(const StatementCall& call) : call_(call) { }

    std::string raw(int n) const { return call_.param(n); }
    std::string expand(int n) const { return ExpandVariables(call_.param(n)); }
    std::string path(int n) const { return ExpandPathVariables(call_.param(n)); }
    std::string before(int n) const { return SplitAtFirst(call_.param(n)).before; }
    // Square brackets written for dollar signs, then expanded.
    std::string bracketsExpanded(int n) const { return ExpandVariables(ReplaceAll(ReplaceAll(call_.param(n), "[", "$"), "]", "$")); }

private:
    // Only a reference: the statement must outlive this object. BuildNativeActionList keeps it
    // alive just for the one expression that makes the fields, and these are strings of their own.
    const StatementCall& call_;
};

// Root digit, "|", computer: root "4" is HKEY_LOCAL_MACHINE ("2") for all users, else
// HKEY_CURRENT_USER ("1").
std::string registryRootField(const std::string& parameter)
{
    // Example: "4|PC1" becomes "2|PC1" when ALLUSERS is true and "1|PC1" otherwise; other root
    // digits pass unchanged.
    const SplitText parts = SplitAtFirst(parameter);
    std::string root = parts.before;
    if (root == "4")
        root = TextIsTrue(GetVariable("ALLUSERS")) ? "2" : "1";
    return root + "|" + parts.after;
}

// Parameter 6 is tested first and so wins when both are true. If neither is true, the text of
// parameter 7 goes into the record as it stands.
std::string registryValueType(const BodyParams& p)
{
    if (TextIsTrue(p.raw(6)))
        return "STRING";
    if (TextIsTrue(p.raw(7)))
        return "INTEGER";
    return p.raw(7);
}

// One command's recipe. With hasHead the caller's fields come first, so the positions of the
// command's own fields depend on the length of that head.
struct RecordBody {
    std::string_view command;
    bool hasHead;
    std::function<std::vector<std::string>(const BodyParams&)> fields;
};

// Built on the first call and shared by later ones. The functions capture nothing, so no state
// passes from one statement to the next.
const std::vector<RecordBody>& recordBodies()
{
    static const std::vector<RecordBody> bodies = {
        {"Write Registry", false,
            [](const BodyParams& p) {
                // Field 0 is TRUE for a first parameter of "10"; leavesNoUndoRecord in the native
                // actions reads it from there.
                return std::vector<std::string>{p.raw(1) == "10" ? "TRUE" : "FALSE", registryRootField(p.raw(2)), p.path(3), p.path(4), p.path(5),
                    registryValueType(p)};
            }},
        {"Install Files", true,
            [](const BodyParams& p) {
                // RunInstallFiles reads the target folder, parameter 3, as field 1 and the last
                // flag, parameter 12, as field 9, so its head must be one field long. Parameter 8
                // is left out on purpose of the positions: parameter 9 is field 6.
                return std::vector<std::string>{p.path(3), p.raw(4), p.raw(5), p.raw(6), p.raw(7), p.raw(9), p.raw(10), p.raw(11), p.raw(12)};
            }},
        {"Create Folder", false, [](const BodyParams& p) { return std::vector<std::string>{p.path(1)}; }},
        {"Install Assembly", true, [](const BodyParams& p) { return std::vector<std::string>{p.path(3), p.raw(2)}; }},
        {"Install Service", true,
            [](const BodyParams& p) {
                // RecordWithoutSecrets finds the password by its index in the full record, head
                // included. A change to the head or to this list has to be carried over there.
                return std::vector<std::string>{p.path(2), p.raw(7), p.raw(8), p.raw(11), p.raw(12), p.expand(13), p.expand(14), p.expand(15)};
            }},
        {"Control Service", true, [](const BodyParams& p) { return std::vector<std::string>{p.path(2), p.raw(3), p.raw(5), p.raw(4)}; }},
        {"Configure Service", true, [](const BodyParams& p) { return std::vector<std::string>{p.raw(5), p.raw(6), p.raw(7), p.path(8)}; }},
        {"Configure Service Failure", true, [](const BodyParams& p) { return std::vector<std::string>{p.raw(5), p.raw(6)}; }},
        {"Delete Files", false, [](const BodyParams& p) { return std::vector<std::string>{p.path(1), p.expand(2)}; }},
        {"Set Environment", false,
            [](const BodyParams& p) { return std::vector<std::string>{p.expand(1), p.expand(2), p.raw(3), p.raw(4), p.raw(5), p.raw(6)}; }},
        {"Edit INI File", false,
            [](const BodyParams& p) {
                // Folder and file name are joined into field 0, and parameter 3 moves to the end,
                // so fields and parameters do not run in the same order here.
                return std::vector<std::string>{IncludeTrailingBackslash(p.path(1)) + p.expand(2), p.expand(4), p.expand(5), p.expand(6), p.expand(3)};
            }},
        {"Create ODBC DSN", false,
            [](const BodyParams& p) { return std::vector<std::string>{p.expand(1), p.expand(2), p.raw(3), p.bracketsExpanded(4)}; }},
        {"Copy/Move Local Files", false,
            [](const BodyParams& p) {
                // The part behind the separator is optional; the record then says "FALSE" outright
                // instead of holding an empty field.
                const std::string subfolders = SplitAtFirst(p.raw(6)).after;
                return std::vector<std::string>{p.path(1), p.expand(2), p.path(3), p.raw(5), subfolders.empty() ? "FALSE" : subfolders, p.path(4)};
            }},
        {"Create Shortcut", true,
            [](const BodyParams& p) {
                // Each parameter is cut at its separator first. Only the first is then expanded as
                // a path; the other two stay as written.
                return std::vector<std::string>{ExpandPathVariables(p.before(7)), p.before(8), p.before(9)};
            }},
        {"Create File Type", true, [](const BodyParams& p) { return std::vector<std::string>{p.raw(6), p.raw(7)}; }},
        {"Install ODBC Driver", true,
            [](const BodyParams& p) { return std::vector<std::string>{p.expand(1), p.path(4), p.bracketsExpanded(6)}; }},
    };
    return bodies;
}

}

NativeActionRecord NativeActionRecord::fromText(std::string_view text)
{
    return {ReadCommaText(text)};
}

std::string NativeActionRecord::text() const
{
    return WriteCommaText(fields);
}

// Returns a reference, either into this record or to a shared empty string, so it must not be kept
// after the record is gone or its fields change.
const std::string& NativeActionRecord::field(std::size_t index) const
{
    static const std::string none;
    return index < fields.size() ? fields[index] : none;
}

std::string BuildNativeActionList(std::string_view name, const InstallScript& script, int statementIndex, const std::vector<std::string>& head)
{
    for (const RecordBody& body : recordBodies()) {
        if (!SameText(name, body.command))
            continue;
        NativeActionRecord record;
        if (body.hasHead)
            record.fields = head;
        // The fields are made in full before they are appended behind the head, if there is one.
        const std::vector<std::string> fields = body.fields(BodyParams(StatementCall(script, statementIndex)));
        record.fields.insert(record.fields.end(), fields.begin(), fields.end());
        return record.text();
    }
    // Reached when no table entry has this name; the empty text tells the caller that there is no
    // record.
    return {};
}

std::string RecordWithoutSecrets(std::string_view name, const std::string& record)
{
    constexpr std::size_t ServicePassword = 12;
    if (!SameText(name, "Install Service"))
        return record;
    NativeActionRecord fields = NativeActionRecord::fromText(record);
    // A shorter record has no password field and is left alone. The field is emptied, not erased,
    // so that the fields after it keep their positions.
    if (fields.fields.size() > ServicePassword)
        fields.fields[ServicePassword].clear();
    return fields.text();
}
