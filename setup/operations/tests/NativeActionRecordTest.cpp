/*
 * Pins the comma text records that script statements turn into for the native engine, and the way
 * an archive's file list is cut into blocks. A record test passes a command and its parameters to
 * recordOf, which wraps them in a one-statement script, runs the header step to fill the head in
 * the engine state and hands that head to the builder. The results also depend on engine variables
 * such as NATIVE_ENGINE and ALLUSERS, so these must be set before a record is built.
 */
#include "setup/base/CommaText.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/NativeCommands.h"
#include "setup/operations/ArchiveFileList.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Switches the native engine on for each test, since the header step adds nothing to the record
// without it.
class NativeActionRecordTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        SetVariable("NATIVE_ENGINE", "TRUE", "test");
    }

    // The record of a one-statement script, built as the interpreter and the spooler do:
    // the head step first, then the builder.
    static std::string recordOf(const std::string& command, const std::vector<std::string>& params)
    {
        InstallScript script;
        ScriptStatement statement;
        statement.command = command;
        statement.identifier = "S1";
        script.statements = {statement};
        // The identifier takes the first place of the pool entry, so the parameters start at index
        // 1.
        script.pool = {{"S1"}};
        script.pool[0].insert(script.pool[0].end(), params.begin(), params.end());
        // Ties header H1 to statement 1, which is where the H1 at the front of the Install Files
        // and Install Service records comes from.
        script.headerIndex = {"H1", "1"};
        // The head is shared engine state. Without the clearing, a case could begin with the head
        // of the case before it.
        TheEngineState().nativeRecordHead.clear();
        RunNativeHeaderStep(StatementCall(script, 1));
        // Statements are counted from 1 here, though the vector holds this one at index 0.
        return BuildNativeActionList(command, script, 1, TheEngineState().nativeRecordHead);
    }
};

TEST_F(NativeActionRecordTest, RecordsAreTheFieldsTheirCommandsRead)
{
    struct Case {
        std::string allUsers;
        std::string command;
        std::vector<std::string> params;
        std::string record;
    };
    // In Write Registry, root 4 becomes 2 when ALLUSERS is TRUE and 1 when it is empty, while
    // other roots pass through. A TRUE or -1 after the data means STRING. Otherwise the last
    // parameter is the type, with TRUE read as INTEGER. Elsewhere a suffix after | is mostly
    // dropped or turned into a field of its own, and a ~ between service dependencies becomes
    // $NULL$.
    const std::vector<Case> cases = {
        {"TRUE", "Write Registry", {"10", "4", "SOFTWARE\\\\Acme", "Ver", "1", "TRUE"}, "TRUE,2|,SOFTWARE\\Acme,Ver,1,STRING"},
        {"", "Write Registry", {"10", "4", "SOFTWARE\\\\Acme", "Ver", "1", "TRUE"}, "TRUE,1|,SOFTWARE\\Acme,Ver,1,STRING"},
        {"TRUE", "Write Registry", {"", "2|SERVER", "K", "V", "D", "FALSE", "BINARY"}, "FALSE,2|SERVER,K,V,D,BINARY"},
        {"", "Write Registry", {"1", "3", "K", "V", "D", "-1", "TRUE"}, "FALSE,3|,K,V,D,STRING"},
        {"", "Write Registry", {"", "0", "K", "", "", "FALSE", "TRUE"}, "FALSE,0|,K,,,INTEGER"},
        {"", "Write Registry", {"", "0", "K", "V", "D", "FALSE", "FALSE"}, "FALSE,0|,K,V,D,FALSE"},
        {"", "Copy/Move Local Files", {"C:\\src", "*.txt", "C:\\dst", "", "TRUE", "x"}, "C:\\src,*.txt,C:\\dst,TRUE,FALSE,"},
        {"", "Copy/Move Local Files", {"C:\\src", "*.txt", "C:\\dst", "new.txt", "TRUE", "x|TRUE"}, "C:\\src,*.txt,C:\\dst,TRUE,TRUE,new.txt"},
        {"", "Create File Type", {"Name", "C:\\app.exe|TRUE", "Description", "", "", ".acd", ""},
            "Name,C:\\app.exe,Description,,,FALSE,TRUE,TRUE,FALSE,FALSE,.acd,"},
        {"", "Configure Service Failure", {"Svc", "", "", "", "86400", "restart", "", "", "Bye", "[~]"}, "Svc,Bye,[~],86400,restart"},
        {"", "Configure Service Failure", {"Svc", "", "", "", "", "", "", "", "", "C:\\x.exe", "/r"}, "Svc,,\"\"\"C:\\x.exe\"\" /r\",,"},
        {"", "Configure Service Failure", {"Svc"}, "Svc,,,,"},
        {"", "Create Folder", {""}, "\"\""},
        {"", "Install Files", {"", "", "C:\\\\Apps", "TRUE"}, "H1,C:\\Apps,TRUE,,,,,,,"},
        {"", "Install Service", {"", "C:\\svc", "", "Acme", "Acme Service", "Runs", "16", "", "Group", "RpcSs~Tcpip"},
            "H1,Acme,\"Acme Service\",Runs,Group,RpcSs$NULL$Tcpip,C:\\svc,16,,,,,,"},
        {"", "Edit INI File", {"C:\\Acme", "acme.ini", "3", "Main", "Mode", "fast"}, "C:\\Acme\\acme.ini,Main,Mode,fast,3"},
        {"", "Create ODBC DSN", {"Acme", "Driver", "TRUE", "DBQ=[DATA]\\a.mdb"}, "Acme,Driver,TRUE,DBQ=C:\\data\\a.mdb"},
        {"", "Create Shortcut", {"C:\\\\app.exe|x", "Acme", "C:\\Menu|y", "Runs Acme", "-q", "C:\\work|z", "C:\\app.exe|0", "2|a", "1|b"},
            "Acme,\"Runs Acme\",C:\\Menu,C:\\app.exe,-q,C:\\work,C:\\app.exe,2,1"},
        {"", "Set 64 Bit Mode", {"x"}, ""},
    };
    // Needed by the ODBC case, where DBQ=[DATA]\a.mdb must come out as DBQ=C:\data\a.mdb.
    SetVariable("DATA", "C:\\data", "test");
    for (const Case& c : cases) {
        // Set anew for each case, because the value of the case before would otherwise decide what
        // root 4 means.
        SetVariable("ALLUSERS", c.allUsers, "test");
        EXPECT_EQ(recordOf(c.command, c.params), c.record) << c.command << " " << WriteCommaText(c.params);
    }
}

TEST_F(NativeActionRecordTest, PassesHaveEmptyRecordsWhateverTheStatement)
{
    // The script stays empty, so none of the three indexes names a statement. The pass names must
    // be recognised before any statement is looked up, and the head passed in must not show in the
    // result.
    InstallScript script;
    for (const char* pass : {"UNINSTALL", "DELAYEDINSTALL", "ROLLBACK"}) {
        for (int index : {0, 1, 7})
            EXPECT_EQ(BuildNativeActionList(pass, script, index, {"head"}), "") << pass << index;
    }
}

TEST_F(NativeActionRecordTest, AwkwardTextsKeepTheirPlaces)
{
    SetVariable("EMPTY", "", "test");
    // Each text is awkward in its own way: a space, a variable that expands to nothing, commas
    // with quotes, a tab, a lone $ and an empty last field. Reading the record back must give six
    // fields again, since a lost empty one would shift those behind it.
    const std::vector<std::string> params = {"A B", "$EMPTY$", "x,\"y\"", "\t", "$", ""};
    const std::string record = recordOf("Set Environment", params);
    EXPECT_THAT(NativeActionRecord::fromText(record).fields, ElementsAre("A B", "", "x,\"y\"", "\t", "$", ""));
    // Reading past the last field gives an empty text and no error.
    EXPECT_EQ(NativeActionRecord::fromText(record).field(9), "");
}

// For Control Service the service name is the head, so without the native engine the record starts
// at -a. The switch is read without regard to case, as the lower-case true shows.
TEST_F(NativeActionRecordTest, OnlyTheNativeEngineBuildsHeads)
{
    SetVariable("NATIVE_ENGINE", "", "test");
    EXPECT_EQ(recordOf("Control Service", {"Acme", "-a", "1", "2", "TRUE"}), "-a,1,TRUE,2");
    SetVariable("NATIVE_ENGINE", "true", "test");
    EXPECT_EQ(recordOf("Control Service", {"Acme", "-a", "1", "2", "TRUE"}), "Acme,-a,1,TRUE,2");
}

TEST(ArchiveFileList, BlocksRunFromTheirHeaderToTheNext)
{
    // A name is a header only when NEWHEADER follows it directly; after that the entries go in
    // pairs. The first H2 is followed by b.txt, so it is a member of H1's block, and H2's own
    // block starts at the second one. H3 closes the list with no members.
    const std::vector<std::string> list = {"H1", "NEWHEADER", "a.txt", "sub\\", "H2", "b.txt", "H2", "NEWHEADER", "c.txt", "", "H3", "NEWHEADER"};
    const auto paths = [&](const char* header) {
        std::vector<std::string> found;
        for (const ArchiveMember& member : ArchiveFileBlock(list, header))
            found.push_back(member.path + "|" + member.second);
        return found;
    };
    EXPECT_THAT(paths("H1"), ElementsAre("a.txt|sub\\", "H2|b.txt"));
    EXPECT_THAT(paths("H2"), ElementsAre("c.txt|"));
    EXPECT_THAT(paths("H3"), ElementsAre());
    // Neither the marker nor a member's path may pass for a header; both give an empty block.
    EXPECT_THAT(paths("NEWHEADER"), ElementsAre());
    EXPECT_THAT(paths("b.txt"), ElementsAre());
}

}
