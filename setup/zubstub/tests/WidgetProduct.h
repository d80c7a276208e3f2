#pragma once
// A product made for the tests of the built setup program, installed and removed as a user
// does: its files below "parts\" of the data folder, its values below
// HKEY_LOCAL_MACHINE\SOFTWARE\Widget\Pad\Values. Its script (the source form of
// scripts/compile-script) installs both, deferred until "Apply Changes" unless the command
// line says DELAYUNTIL_APPLYCHANGES=FALSE, and stops when a file is not installed (unless
// told to go on); with REMOVE=TRUE a run removes the product when it is installed. Each test has a fresh machine
// and a copy of it to compare with.

#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern const char* const zvZubstubProgram;
extern const char* const zvZubmachineProgram;

class WidgetProductTest : public testing::Test {
protected:
    struct ProductFile {
        std::string name;
        std::string contents;
    };

    // The setup in media/ (with its data folder and "zub.lib"), the fresh machine and the
    // machine the runs change, a copy of it.
    void makeProduct(const std::vector<ProductFile>& files, int values, bool stopAtFileNotInstalled = true)
    {
        files_ = files;
        values_ = values;
        stopAtFileNotInstalled_ = stopAtFileNotInstalled;
        const std::filesystem::path data = folder_ / "media" / "data";
        std::filesystem::create_directories(data / "parts");
        for (const ProductFile& file : files)
            std::ofstream(data / "parts" / file.name, std::ios::binary) << file.contents;
        std::ofstream(data / ProductCode);
        std::ofstream(folder_ / "media" / "zub.lib");
        std::ofstream(folder_ / "widget.setup") << source();
        const std::string scripts = std::string(ZV_SOURCE_DIR) + "/scripts/";
        ASSERT_EQ(std::system(("'" + scripts + "compile-script' '" + (folder_ / "widget.setup").string() + "' '" + data.string() + "' '"
                                  + (folder_ / "widget.txt").string() + "'")
                                  .c_str()),
            0);
        ASSERT_EQ(std::system(("'" + scripts + "make-setup' '" + ZUBSTUB_PROGRAM + "' '" + (folder_ / "widget.txt").string() + "' '" + setup_.string()
                                  + "' >/dev/null")
                                  .c_str()),
            0);
        ASSERT_EQ(std::system(("'" + std::string(ZUBMACHINE_PROGRAM) + "' init '" + fresh_.string() + "' >/dev/null").c_str()), 0);
        restoreFreshMachine();
    }

    // The machine folder as the fresh one is; a folder the machine is mounted on stays.
    void restoreFreshMachine() const
    {
        std::filesystem::create_directories(machine_);
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(machine_))
            std::filesystem::remove_all(entry.path());
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(fresh_))
            std::filesystem::copy(entry.path(), machine_ / entry.path().filename(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    }

    // Starts the setup silently on the test machine with `arguments` after "s ALLUSERS=TRUE";
    // with `fileSizeLimit` no file it writes may grow beyond that many bytes.
    pid_t start(const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit = std::nullopt) const
    {
        std::vector<std::string> words = {setup_.string(), "s", "ALLUSERS=TRUE"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string machine = machine_.string();
        const std::string errors = errorsFile();
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        setenv("ZUBSTUB_MACHINE", machine.c_str(), 1);
        const int output = open("/dev/null", O_WRONLY);
        const int error = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, 1);
        dup2(error, 2);
        if (fileSizeLimit) {
            // A write past the limit then fails as on a full disk, instead of ending the run.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }

    static int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

    // Runs the setup to its end; its standard error goes to `errors`.
    int run(const std::vector<std::string>& arguments = {}, std::optional<rlim_t> fileSizeLimit = std::nullopt)
    {
        const pid_t pid = start(arguments, fileSizeLimit);
        int status = 0;
        waitpid(pid, &status, 0);
        errors = CommandOutput("cat '" + errorsFile() + "'");
        return exitCode(status);
    }

    // What `diff -r` finds between the fresh machine and the one the runs changed.
    std::string machineDifferences() const { return CommandOutput("diff -r '" + fresh_.string() + "' '" + machine_.string() + "' 2>&1"); }

    std::filesystem::path installedParts() const { return machine_ / "drives" / "C" / "Program Files (x86)" / "Widget Pad" / "parts"; }

    // The product's files found with their contents, and its values found in the hive.
    std::pair<int, int> productFound() const
    {
        int files = 0;
        for (const ProductFile& file : files_) {
            std::ifstream in(installedParts() / file.name, std::ios::binary);
            std::stringstream contents;
            contents << in.rdbuf();
            files += in && contents.str() == file.contents;
        }
        const std::string hive = CommandOutput("cat '" + (machine_ / "registry" / "HKEY_LOCAL_MACHINE.reg").string() + "'");
        int values = 0;
        for (int n = 1; n <= values_; ++n)
            values += hive.find("\"V" + std::to_string(n) + "\"=\"value " + std::to_string(n) + "\"\n") != std::string::npos;
        return {files, values};
    }

    std::pair<int, int> wholeProduct() const { return {static_cast<int>(files_.size()), values_}; }

    std::string errorsFile() const { return (folder_ / "errors.txt").string(); }

    static constexpr const char* ProductCode = "{9D2C7A51-4B0E-4C1F-9E55-2A6B8F3C1D07}";

    TemporaryFolder temporary_{"zv-widget", TemporaryFolder::memoryFolder()};
    const std::filesystem::path& folder_ = temporary_.path();
    const std::filesystem::path setup_ = folder_ / "media" / "setup";
    const std::filesystem::path fresh_ = folder_ / "fresh";
    const std::filesystem::path machine_ = folder_ / "machine";
    std::string errors;

private:
    static std::string statement(const std::string& command, const std::vector<std::string>& parameters)
    {
        std::string text = command + "\n";
        for (const std::string& parameter : parameters)
            text += parameter.empty() ? "|\n" : "| " + parameter + "\n";
        return text + "\n";
    }

    std::string source() const
    {
        std::string text = "[product]\nProductCode = " + std::string(ProductCode) + "\nRevisionCode = {1F0B6E3A-8C2D-4E7B-A1F4-5D9C3B2E6A80}\n"
                         + "Language = English\n\n";
        text += statement("Set Variable", {"TITLE", "Widget Pad"});
        text += statement("Set Variable", {"NATIVE_ENGINE", "TRUE"});
        text += statement("Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"});
        text += statement("Set Variable", {"ALLUSERS", "TRUE"});
        text += statement("Get Folder Location", {"38", "PROGRAMFILES"});
        text += statement("Set Variable", {"TARGETDIR", "$PROGRAMFILES$Widget Pad"});
        text += statement("If", {"$REMOVE$ = \"TRUE\""});
        text += statement("If", {"$MAINTENANCE$ = \"TRUE\""});
        text += statement("Apply Changes", {"", "RESULT", "FALSE", "TRUE"});
        text += statement("End", {});
        text += statement("Else", {});
        const std::string stop = stopAtFileNotInstalled_ ? "TRUE" : "FALSE";
        text += statement("Install Files from parts", {"", "", "$TARGETDIR$", "FALSE", "FALSE", "FALSE", stop, "", "FALSE", "FALSE", "FALSE", "FALSE"});
        for (int n = 1; n <= values_; ++n)
            text += statement("Write Registry", {"", "2", "SOFTWARE\\Widget\\Pad\\Values", "V" + std::to_string(n), "value " + std::to_string(n), "TRUE", "FALSE"});
        text += statement("Apply Changes", {"", "RESULT", "TRUE", "FALSE"});
        text += statement("End", {});
        return text;
    }

    std::vector<ProductFile> files_;
    int values_ = 0;
    bool stopAtFileNotInstalled_ = true;
};
