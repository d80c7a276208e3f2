/*
 * Keeps the machine's users and local groups as rows of one table and answers the account calls
 * from it. Lookups and changes alike go through changeAccounts, which fills a new table with the
 * built-in accounts before the callback sees it; the callback's answer says whether the rows are
 * written. In each row the kind, the name and the SID come first. Membership is held on both
 * sides, as member SIDs in the group's row and group SIDs in the user's row, so adding a member
 * edits two rows.
 */
#include "setup/machine/MachineAccounts.h"

#include "platform/win32/LastError.h"
#include "setup/base/CommaText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/SecurityDescriptor.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// An empty `german` means that the English name is used on a German machine too.
struct BuiltinAccount {
    std::string_view sid;
    std::string_view english;
    std::string_view german;
};

constexpr std::array<BuiltinAccount, 16> BuiltinAccounts = {{
    {"S-1-5-32-544", "Administrators", "Administratoren"},
    {"S-1-5-32-551", "Backup Operators", ""},
    {"S-1-5-32-569", "Cryptographic Operators", ""},
    {"S-1-5-32-562", "Distributed COM Users", ""},
    {"S-1-5-32-573", "Event Log Readers", ""},
    {"S-1-5-32-546", "Guests", "G\xC3\xA4ste"},
    {"S-1-5-32-556", "Network Configuration Operators", ""},
    {"S-1-5-32-559", "Performance Log Users", ""},
    {"S-1-5-32-558", "Performance Monitor Users", ""},
    {"S-1-5-32-547", "Power Users", ""},
    {"S-1-5-32-555", "Remote Desktop Users", "Remotedesktopbenutzer"},
    {"S-1-5-32-552", "Replicator", ""},
    {"S-1-5-32-545", "Users", "Benutzer"},
    {"S-1-5-18", "SYSTEM", ""},
    {"S-1-1-0", "Everyone", "Jeder"},
    {"S-1-5-11", "Authenticated Users", "Authentifizierte Benutzer"},
}};

constexpr DWORD GermanLanguage = 1031;

const MetaFile& accountsFile()
{
    return TheMachine().accountsFile();
}

MetaFile::Rows seedRows()
{
    const SystemProfile& profile = TheMachine().profile();
    MetaFile::Rows rows;
    std::vector<std::string> userGroups;
    // The profile gives relative identifiers of built-in groups: 544 becomes "S-1-5-32-544", which
    // is Administrators in the table above.
    for (int rid : profile.userGroups)
        userGroups.push_back("S-1-5-32-" + std::to_string(rid));
    for (const BuiltinAccount& account : BuiltinAccounts) {
        const bool german = profile.languageOsId == static_cast<int>(GermanLanguage) && !account.german.empty();
        const bool hasUser = std::find(userGroups.begin(), userGroups.end(), account.sid) != userGroups.end();
        // A group row holds kind, name, SID, comment and members. With user group 544 and system
        // language 1031 the first row is "group", "Administratoren", "S-1-5-32-544", an empty
        // comment and the user's SID.
        rows.push_back({"group", std::string(german ? account.german : account.english), std::string(account.sid), "",
            hasUser ? WriteCommaText({profile.userSid}) : std::string()});
    }
    // A user row holds kind, name, SID, flags, full name, comment, groups and whether a password
    // was given.
    rows.push_back({"user", profile.userName, profile.userSid, std::to_string(UF_SCRIPT), "", "", WriteCommaText(userGroups), "FALSE"});
    return rows;
}

// Runs `change` on the rows, seeding a new file first.
void changeAccounts(const std::function<bool(MetaFile::Rows&)>& change)
{
    accountsFile().update([&](MetaFile::Rows& rows) {
        // Both tests are needed: a file that exists but has no rows is a machine whose accounts
        // were all removed, and it stays empty.
        const bool seeded = rows.empty() && !std::filesystem::exists(accountsFile().file());
        if (seeded)
            rows = seedRows();
        // `change` stands first so that it runs for a seeded table too. A fresh seed is written
        // even when the callback answers false, so the first lookup creates the file.
        return change(rows) || seeded;
    });
}

// The pointer leads into `rows` and holds only until a row is added or erased.
MetaFile::Row* rowNamed(MetaFile::Rows& rows, std::string_view kind, std::string_view name)
{
    for (MetaFile::Row& row : rows) {
        if (row[0] == kind && SameText(row[1], name))
            return &row;
    }
    return nullptr;
}

std::string_view withoutDomain(std::string_view name)
{
    // Cuts behind the first backslash: "PC\Users" gives "Users".
    const std::size_t slash = name.find('\\');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The next free relative identifier below the user's machine SID.
std::string newSid(const MetaFile::Rows& rows)
{
    const std::string& userSid = TheMachine().profile().userSid;
    const std::string prefix = userSid.substr(0, userSid.rfind('-') + 1);
    unsigned long next = 1000;
    // Takes one more than the highest identifier in use, at least 1000: with a user SID ending in
    // "-1000" the first new account ends in "-1001". Gaps are not filled. Built-in SIDs have
    // another prefix and do not count.
    for (const MetaFile::Row& row : rows) {
        if (row[2].starts_with(prefix))
            next = std::max(next, std::stoul(row[2].substr(prefix.size())) + 1);
    }
    return prefix + std::to_string(next);
}

}

bool IsAccountRowValid(const MetaFile::Row& row)
{
    // The fixed sizes are what lets the other functions index fields such as row[4] and row[6]
    // without checking.
    if (row.size() == 8 && row[0] == "user")
        return !row[1].empty() && IsSidText(row[2]) && (row[7] == "TRUE" || row[7] == "FALSE");
    return row.size() == 5 && row[0] == "group" && !row[1].empty() && IsSidText(row[2]);
}

MetaFile::Rows AccountRows()
{
    MetaFile::Rows rows;
    changeAccounts([&](MetaFile::Rows& current) {
        // Copies the rows out and answers false, so looking does not rewrite an existing table.
        rows = current;
        return false;
    });
    return rows;
}

std::optional<std::string> LookupAccountName(std::string_view name)
{
    const std::string_view account = withoutDomain(name);
    // Searches users and groups together. NetUserAdd and NetLocalGroupAdd both refuse a name that
    // either kind already has, which keeps the answer unambiguous for accounts they add.
    for (const MetaFile::Row& row : AccountRows()) {
        if (SameText(row[1], account))
            return row[2];
    }
    SetLastError(ERROR_NONE_MAPPED);
    return std::nullopt;
}

std::optional<std::string> LookupAccountSid(std::string_view sid)
{
    for (const MetaFile::Row& row : AccountRows()) {
        if (SameText(row[2], sid))
            return row[1];
    }
    SetLastError(ERROR_NONE_MAPPED);
    return std::nullopt;
}

DWORD NetUserAdd(std::string_view name, std::string_view fullName, std::string_view comment, bool passwordGiven, DWORD flags)
{
    DWORD status = ERROR_SUCCESS;
    changeAccounts([&](MetaFile::Rows& rows) {
        // On a clash the status leaves through the captured variable, and false keeps the table
        // unwritten. The other calls that change accounts report their failures the same way.
        if (rowNamed(rows, "user", name) || rowNamed(rows, "group", name)) {
            status = NERR_UserExists;
            return false;
        }
        rows.push_back({"user", std::string(name), newSid(rows), std::to_string(flags), std::string(fullName), std::string(comment), "",
            passwordGiven ? "TRUE" : "FALSE"});
        return true;
    });
    return status;
}

DWORD NetUserDel(std::string_view name)
{
    DWORD status = ERROR_SUCCESS;
    changeAccounts([&](MetaFile::Rows& rows) {
        const MetaFile::Row* user = rowNamed(rows, "user", name);
        if (!user) {
            status = NERR_UserNotFound;
            return false;
        }
        // Copied before the erase, after which `user` would no longer point to this account's row.
        const std::string sid = (*user)[2];
        rows.erase(rows.begin() + (user - rows.data()));
        for (MetaFile::Row& row : rows) {
            if (row[0] != "group")
                continue;
            std::vector<std::string> members = ReadCommaText(row[4]);
            members.erase(std::remove(members.begin(), members.end(), sid), members.end());
            // An empty member list is stored as an empty field, the form NetLocalGroupAddMembers
            // tests for.
            row[4] = members.empty() ? std::string() : WriteCommaText(members);
        }
        return true;
    });
    return status;
}

DWORD NetLocalGroupAdd(std::string_view name, std::string_view comment)
{
    DWORD status = ERROR_SUCCESS;
    changeAccounts([&](MetaFile::Rows& rows) {
        if (rowNamed(rows, "group", name) || rowNamed(rows, "user", name)) {
            status = NERR_GroupExists;
            return false;
        }
        rows.push_back({"group", std::string(name), newSid(rows), std::string(comment), ""});
        return true;
    });
    return status;
}

DWORD NetLocalGroupDel(std::string_view name)
{
    DWORD status = ERROR_SUCCESS;
    changeAccounts([&](MetaFile::Rows& rows) {
        // Looks among group rows only, so a user's name is answered with NERR_GroupNotFound.
        const MetaFile::Row* group = rowNamed(rows, "group", name);
        if (!group) {
            status = NERR_GroupNotFound;
            return false;
        }
        rows.erase(rows.begin() + (group - rows.data()));
        return true;
    });
    return status;
}

DWORD NetLocalGroupAddMembers(std::string_view group, std::string_view memberSid)
{
    DWORD status = ERROR_SUCCESS;
    changeAccounts([&](MetaFile::Rows& rows) {
        MetaFile::Row* row = rowNamed(rows, "group", group);
        if (!row) {
            status = NERR_GroupNotFound;
            return false;
        }
        // An empty field means no members and is not handed to the reader, so no empty entry can
        // get into the list.
        std::vector<std::string> members = (*row)[4].empty() ? std::vector<std::string>() : ReadCommaText((*row)[4]);
        if (std::find(members.begin(), members.end(), memberSid) != members.end()) {
            status = ERROR_MEMBER_IN_ALIAS;
            return false;
        }
        members.emplace_back(memberSid);
        (*row)[4] = WriteCommaText(members);
        // Enters the group's SID in the user's row as well. A member SID that belongs to no user
        // row is kept in the group's list alone. The loop adds and erases no rows, so `row` stays
        // valid.
        for (MetaFile::Row& user : rows) {
            if (user[0] == "user" && user[2] == memberSid) {
                std::vector<std::string> groups = user[6].empty() ? std::vector<std::string>() : ReadCommaText(user[6]);
                groups.push_back(row->at(2));
                user[6] = WriteCommaText(groups);
            }
        }
        return true;
    });
    return status;
}
