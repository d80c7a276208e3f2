// zubmachine: makes and inspects an emulated Windows machine, for tests and demonstrations.

#include "platform/win32/LastError.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FsRedirection.h"
#include "setup/base/CommaText.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/machine/TrustStore.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns the exit code 2, so that callers can print the help and leave in one statement.
int usage()
{
    std::cerr << "usage: zubmachine init <root> [<profile file>]\n"
                 "       zubmachine resolve <root> <windows path> [--native]\n"
                 "       zubmachine in-use <root> <windows path> [--locked]\n"
                 "       zubmachine release <root> <windows path>\n"
                 "       zubmachine pending <root>\n"
                 "       zubmachine restart <root>\n"
                 "       zubmachine security <root> <FILE|KEY|KEY64|SERVICE|SHARE|PRINTER> <name> [<descriptor>]\n"
                 "       zubmachine accounts <root>\n"
                 "       zubmachine trust <root> <PEM certificate file>\n";
    return 2;
}

// Reads the thread's last error, so call it directly after the operation that failed, before
// another call can change the value.
int failed(const std::string& what)
{
    std::cerr << "zubmachine: " << what << " failed with error " << GetLastError() << "\n";
    return 1;
}

// An unreadable file ends in an exception, which main turns into a message and exit code 1. The
// result is optional only to match the case without a profile.
std::optional<std::string> readProfile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw MachineError(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shows the descriptor that governs an object, or sets the object's own.
int security(const std::string& kind, const std::string& name, const std::optional<std::string>& text)
{
    // Zero stands for no match: it is the unknown object type in Windows, and none of the
    // candidates has that value.
    DWORD type = 0;
    for (const DWORD candidate : {SE_FILE_OBJECT, SE_REGISTRY_KEY, SE_REGISTRY_WOW64_64KEY, SE_SERVICE, SE_LMSHARE, SE_PRINTER}) {
        if (SecurityKindName(candidate) == kind)
            type = candidate;
    }
    if (type == 0)
        return usage();
    if (text) {
        // A descriptor that cannot be parsed exits with 2, like wrong usage, and nothing is
        // stored.
        const std::optional<SecurityDescriptor> descriptor = ParseSecurityDescriptor(*text);
        if (!descriptor) {
            std::cerr << "zubmachine: " << *text << " is no security descriptor\n";
            return 2;
        }
        // The result code is put into the last error because failed() takes its number from there.
        SetLastError(StoreSecurity(name, type, *descriptor));
        return GetLastError() == 0 ? 0 : failed("setting the security of " + name);
    }
    const std::optional<SecurityDescriptor> descriptor = SecurityOf(name, type);
    if (!descriptor)
        return failed("reading the security of " + name);
    std::cout << SecurityDescriptorText(*descriptor) << "\n";
    return 0;
}

// Picks the command by its name and its exact number of arguments; a known name with the wrong
// count falls through to the usage text.
int run(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return usage();
    const std::string& command = args[0];
    const std::string& root = args[1];
    // Handled before the general open below because only init may pass a profile. Two arguments
    // mean none, three name the profile file.
    if (command == "init" && args.size() <= 3) {
        SetTheMachine(Machine::open(root, args.size() == 3 ? readProfile(args[2]) : std::nullopt));
        TheMachine().registry().seedIfNew();
        return 0;
    }
    // The remaining commands work on the current machine, so it is opened before the name is even
    // checked.
    SetTheMachine(Machine::open(root));
    if (command == "resolve" && (args.size() == 3 || (args.size() == 4 && args[3] == "--native"))) {
        // Three arguments mean that --native was not given, so redirection is on; with the flag
        // there are four and it is off. It must be set before the path is located.
        SetThreadFsRedirection(args.size() == 3);
        const std::optional<Machine::Location> location = TheMachine().locate(args[2]);
        if (!location)
            return failed("resolving " + args[2]);
        std::cout << location->host.string() << "\n";
        return 0;
    }
    if (command == "in-use" && (args.size() == 3 || (args.size() == 4 && args[3] == "--locked")))
        return MarkFileInUse(args[2], args.size() == 4) ? 0 : failed("marking " + args[2]);
    if (command == "release" && args.size() == 3)
        return ReleaseFileInUse(args[2]) ? 0 : failed("releasing " + args[2]);
    if (command == "pending" && args.size() == 2) {
        // An operation without a target is a deletion; with one, the source replaces the target.
        for (const PendingOperation& operation : PendingRestartOperations())
            std::cout << (operation.target.empty() ? "delete " + operation.source : "replace " + operation.source + " -> " + operation.target) << "\n";
        return 0;
    }
    if (command == "restart" && args.size() == 2) {
        SimulateRestart();
        return 0;
    }
    // The fifth argument decides between the two uses: without it the descriptor is printed, with
    // it the descriptor is set.
    if (command == "security" && (args.size() == 4 || args.size() == 5))
        return security(args[2], args[3], args.size() == 5 ? std::optional<std::string>(args[4]) : std::nullopt);
    if (command == "accounts" && args.size() == 2) {
        for (const MetaFile::Row& row : AccountRows())
            std::cout << WriteCommaText(row) << "\n";
        return 0;
    }
    if (command == "trust" && args.size() == 3) {
        // Failure has its own message here instead of an error number.
        if (AddTrustedRoot(args[2]))
            return 0;
        std::cerr << "zubmachine: " << args[2] << " holds no PEM certificate\n";
        return 1;
    }
    return usage();
}

}

// Exceptions from opening the machine or reading a profile end here as exit code 1.
int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "zubmachine: " << error.what() << "\n";
        return 1;
    }
}
