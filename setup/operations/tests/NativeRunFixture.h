#pragma once
// Whole setups run with the native engine: the data folder beside the setup (S:\data\), the
// archive list and header index built from blocks, the native log lines and the records
// still in memory after the run.

#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/tests/TestFiles.h"

#include <algorithm>

class NativeRunFixture : public SetupRunFixture {
protected:
    struct Block {
        std::size_t statement; // 1-based among the statements given to runNative
        std::string header;
        std::vector<std::string> members; // member path, second line, ...
        bool listed = true;               // in the archive list, not only in the header index
    };

    void SetUp() override
    {
        SetupRunFixture::SetUp();
        RegisterOperationCommands(commands);
        NativeRegistryWriteFault() = {};
    }

    void TearDown() override
    {
        NativeRegistryWriteFault() = {};
        SetupRunFixture::TearDown();
    }

    // Runs the statements after Set Variable NATIVE_ENGINE "TRUE", silently, the log in
    // C:\setup.log; product P1, revision R1.
    int runNative(std::vector<TestStatement> statements, const std::vector<Block>& blocks = {}, std::vector<std::string> arguments = {"s"})
    {
        statements.insert(statements.begin(), {"Set Variable", {"NATIVE_ENGINE", "TRUE"}});
        std::vector<std::string> archive = {"0"};
        std::vector<std::string> headers;
        for (const Block& block : blocks) {
            if (block.listed) {
                archive.push_back(block.header);
                archive.push_back("NEWHEADER");
                archive.insert(archive.end(), block.members.begin(), block.members.end());
            }
            headers.push_back(block.header);
            headers.push_back(std::to_string(block.statement + 1));
        }
        arguments.push_back("/l=C:\\setup.log");
        return run(makeSetup(ScriptText(statements, {{5, {"RevisionCode", "R1", "ProductCode", "P1"}}, {12, archive}, {13, headers}})), arguments);
    }

    // "Install Files" into `folder` with the flags p4 to p12 given by number.
    static TestStatement installFiles(const std::string& folder, std::initializer_list<int> trueFlags = {})
    {
        std::vector<std::string> params = {"", "", folder};
        for (int p = 4; p <= 12; ++p)
            params.push_back(std::find(trueFlags.begin(), trueFlags.end(), p) != trueFlags.end() ? "TRUE" : "FALSE");
        return {"Install Files", params};
    }

    // A file of the data folder S:\data\.
    void writeData(const std::string& relative, const std::string& bytes)
    {
        std::string host = relative;
        std::replace(host.begin(), host.end(), '\\', '/');
        writeHostFile(scratch() / "media" / "data" / host, bytes);
    }

    // The log's lines of the native engine.
    std::vector<std::string> nativeLogLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : setupLogLines()) {
            if (line.starts_with("      "))
                lines.push_back(line);
        }
        return lines;
    }

    // The records the run made: in the native log it flushed them to, then those still in
    // memory.
    static NativeLogSet recorded()
    {
        NativeLogSet set = ReadNativeLogFiles(GetNativeLogBase());
        const NativeLogSet& pending = TheEngineState().nativeLogPending;
        for (std::size_t i = 0; i < pending.shortest(); ++i)
            set.append(pending.lists[NativeLogSet::Elements][i], pending.lists[NativeLogSet::Data][i], pending.lists[NativeLogSet::Weight][i],
                pending.lists[NativeLogSet::Bitness][i]);
        return set;
    }

    // The same as "kind: data (weight)".
    static std::vector<std::string> records()
    {
        const NativeLogSet set = recorded();
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < set.shortest(); ++i)
            lines.push_back(set.lists[NativeLogSet::Elements][i] + ": " + set.lists[NativeLogSet::Data][i] + " (" + set.lists[NativeLogSet::Weight][i] + ")");
        return lines;
    }
};
