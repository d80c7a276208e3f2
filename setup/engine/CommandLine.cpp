/*
 * Turns the argument words into one SetupCommandLine, trying the fixed words first, then the
 * switches with a value, then NAME=value. The first form that fits takes the word, and a word that
 * fits none throws, so the caller gets no partial result. When a switch repeats, its last value
 * stays.
 */
#include "setup/engine/CommandLine.h"

#include "setup/base/TextCase.h"

namespace {

// The value of "/x=value" when `argument` is that switch.
std::optional<std::string> switchValue(const std::string& argument, std::string_view name)
{
    // The = is part of the match: /L=a.log gives a.log, while /l alone does not fit and ends as an
    // unknown argument.
    if (argument.size() < name.size() + 1 || !SameText(argument.substr(0, name.size() + 1), std::string(name) + "="))
        return std::nullopt;
    return argument.substr(name.size() + 1);
}

}

SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments)
{
    SetupCommandLine line;
    for (const std::string& argument : arguments) {
        if (SameText(argument, "s") || SameText(argument, "qn")) {
            line.silent = true;
        } else if (SameText(argument, "update")) {
            line.flags.update = true;
        } else if (SameText(argument, "updatesetup")) {
            line.flags.updateSetup = true;
        } else if (auto log = switchValue(argument, "/l")) {
            line.logPath = *log;
        } else if (auto media = switchValue(argument, "/m")) {
            line.deferredMediaPath = *media;
        } else if (auto g = switchValue(argument, "/g")) {
            line.flags.g = *g;
        } else if (auto p = switchValue(argument, "/p")) {
            line.flags.p = *p;
        } else if (const std::size_t equals = argument.find('='); equals != std::string::npos && equals > 0 && argument[0] != '/') {
            // Cut at the first =, so A=b=c gives A the value b=c.
            line.presets.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
        } else {
            throw CommandLineError("unknown argument \"" + argument + "\"");
        }
    }
    return line;
}

std::string SetupUsage()
{
    return "usage: zubstub [s | qn] [/l=PATH] [/m=PATH] [/g=TEXT] [/p=TEXT] [update | updatesetup] [NAME=value ...]";
}
