// A whole setup run in the process: the first line holds command-line words (after "s"),
// the rest is the script appended to the setup file (its loops run once at most, as If).
// Each input runs on a fresh machine; the run ends with 0, 1 or 2, makes nothing outside
// the machine and the setup's folder, and leaves a machine that opens again with readable
// hives.

#include "fuzz/FolderChecks.h"
#include "fuzz/FuzzSupport.h"
#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/SetupRun.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MachineError.h"
#include "setup/operations/OperationCommands.h"
#include "testsupport/TemporaryFolder.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void resetSetupEngine()
{
    ResetSetupEngine();
    // Sleeps and watchdogs pass at once.
    TheMainQueue().useManualClock();
}

// The script with every While of its command names read as If: a loop that never ends is
// the script's own, and every run here must end.
std::string withoutLoops(std::string_view script)
{
    std::string result;
    bool names = true;
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        std::string line(script.substr(0, end + (end < script.size() ? 1 : 0)));
        script.remove_prefix(line.size());
        std::string_view word(line);
        while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
            word.remove_suffix(1);
        if (word == "$")
            names = false;
        if (names && SameText(word, "While"))
            line.replace(0, word.size(), "If");
        result += line;
    }
    return result;
}

std::vector<std::string> commandLineWords(std::string_view line)
{
    std::vector<std::string> words = {"s"};
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CommandRegistry commands = [] {
        CommandRegistry registry;
        RegisterEngineCommands(registry);
        RegisterOperationCommands(registry);
        return registry;
    }();
    CFuzzInput input(data, size);
    const std::vector<std::string> arguments = commandLineWords(input.TakeText('\n'));
    const TemporaryFolder folder("zv-fuzz-setup", TemporaryFolder::memoryFolder());
    // The root lies deep, so that a path climbing out of it lands in the folder checked.
    const std::filesystem::path root = folder.path() / "a" / "b" / "c" / "machine";
    const std::filesystem::path media = folder.path() / "media";
    std::filesystem::create_directories(media);
    const std::filesystem::path setup = media / "setup";
    std::filesystem::copy_file("/usr/bin/true", setup);
    std::ofstream(setup, std::ios::binary | std::ios::app) << withoutLoops(input.Rest());

    resetSetupEngine();
    std::ostringstream messages;
    std::streambuf* previous = std::cerr.rdbuf(messages.rdbuf());
    const int code = RunSetup(SetupInvocation{setup, arguments, root, &commands});
    std::cerr.rdbuf(previous);
    SetTheMachine(nullptr);
    resetSetupEngine();

    FUZZ_CHECK(code == SetupExit::Completed || code == SetupExit::Stopped || code == SetupExit::NotStarted);
    FUZZ_CHECK(FuzzFolderHoldsOnly(folder.path(), {root, media}));
    if (std::filesystem::exists(root / "profile.txt")) {
        try {
            const std::unique_ptr<Machine> machine = Machine::open(root);
            HKEY key = nullptr;
            for (HKEY hive : {HKEY_LOCAL_MACHINE, HKEY_USERS}) {
                FUZZ_CHECK(machine->registry().openKey(hive, "", KEY_READ, key) != ERROR_BADDB);
                machine->registry().closeKey(key);
            }
        } catch (const MachineError&) {
            FUZZ_CHECK(!"the machine opens again");
        }
    }
    return 0;
}
