#pragma once
// Runs whole setups in the test process: a copy of the test program with a script appended
// is the setup file, on the fixture's throwaway machine; the engine's state is reset around
// each test.

#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/SetupRun.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/tests/SetupLogLines.h"
#include "setup/engine/Workers.h"
#include "setup/machine/tests/MachineFixture.h"

#include <iostream>
#include <sstream>

class SetupRunFixture : public MachineFixture {
protected:
    // Headless boxes that call the fixture's `whenAsked` before they answer a question.
    class ObservedMessageBoxes : public HeadlessMessageBoxes {
    public:
        explicit ObservedMessageBoxes(std::function<void()> observer) : observer_(std::move(observer)) { }
        Answer ask(const std::string& text, const std::string& caption, QuestionIcon icon, const std::vector<Answer>& buttons,
            Answer defaultButton) override
        {
            if (observer_)
                observer_();
            return HeadlessMessageBoxes::ask(text, caption, icon, buttons, defaultButton);
        }

    private:
        std::function<void()> observer_;
    };

    void SetUp() override
    {
        MachineFixture::SetUp();
        ResetSetupEngine();
        RegisterEngineCommands(commands);
    }

    void TearDown() override
    {
        ResetSetupEngine();
        MachineFixture::TearDown();
    }


    // Writes `script` behind a copy of a small ELF program as scratch()/<name>/setup.
    std::filesystem::path makeSetup(const std::string& script, const std::string& name = "media")
    {
        const std::filesystem::path folder = scratch() / name;
        std::filesystem::create_directories(folder);
        const std::filesystem::path setup = folder / "setup";
        std::filesystem::copy_file("/usr/bin/true", setup, std::filesystem::copy_options::overwrite_existing);
        std::ofstream(setup, std::ios::binary | std::ios::app) << script;
        return setup;
    }

    // Runs a setup file with fresh engine state; keeps what it wrote to standard error.
    int run(const std::filesystem::path& setup, const std::vector<std::string>& arguments)
    {
        ResetSetupEngine();
        std::ostringstream captured;
        std::streambuf* previous = std::cerr.rdbuf(captured.rdbuf());
        auto headless = std::make_unique<ObservedMessageBoxes>(whenAsked);
        headless->questionAnswers = std::move(questionAnswers);
        questionAnswers.clear();
        headless->pickedFolders = std::move(pickedFolders);
        pickedFolders.clear();
        SetMessageBoxes(std::move(headless));
        SetupInvocation invocation{setup, arguments, root(), &commands};
        const int code = RunSetup(invocation);
        std::cerr.rdbuf(previous);
        errors = captured.str();
        return code;
    }

    const HeadlessMessageBoxes& boxes() const { return static_cast<const HeadlessMessageBoxes&>(TheMessageBoxes()); }

    // The lines of the setup log C:\setup.log (UTF-16LE, CR LF).
    std::vector<std::string> setupLogLines() const
    {
        return SetupLogLinesOf(readHostFile(drive() / "setup.log"));
    }

    CommandRegistry commands;
    std::string errors;
    // The answers of the next run's questions and folder pickers.
    std::deque<Answer> questionAnswers;
    // Called on the main thread when a question is asked, before its answer.
    std::function<void()> whenAsked;
    std::deque<std::string> pickedFolders;
};
