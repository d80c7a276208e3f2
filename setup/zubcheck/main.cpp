// zubcheck: reads a setup script as the setup program reads it before anything runs, with
// every command the program knows, and runs none of it.
//   zubcheck SCRIPT     exit 0 when the program would take it; 1 with the reader's message
//                       on standard error when it would refuse it; 2 when SCRIPT cannot be read

#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/ScriptReader.h"
#include "setup/operations/OperationCommands.h"
#include "setup/wizard/WizardCommands.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zubcheck SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        std::cerr << "zubcheck: cannot read " << argv[1] << '\n';
        return 2;
    }
    CommandRegistry commands;
    RegisterEngineCommands(commands);
    RegisterOperationCommands(commands);
    RegisterWizardCommands(commands);
    try {
        ReadInstallScript(bytes, commands, argv[1]);
    } catch (const ScriptReadError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
