/*
 * Gives each test a sample application that has not started yet, so that a test can prepare files
 * or registry values before it calls Start. After that, tests reach the document and the frame
 * through the application, and read the results from the title, the files and the recorded
 * messages.
 */
#pragma once
// The sample application on the null backend, with a headless user, a registry and a folder of
// its own, and the file and registry reads its tests check against.

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/SampleDocApp.h"
#include "testsupport/TemporaryFolder.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

class SampleDocTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        // The handled list and the throw flag are static and outlive a test, so they are reset
        // here; the flag is reset again in TearDown.
        SampleDocApp::Handled().clear();
        SampleDocApp::CSampleDoc::s_throwWhileSaving = false;
    }
    void TearDown() override
    {
        SampleDocApp::CSampleDoc::s_throwWhileSaving = false;
        IsolatedRegistryTest::TearDown();
    }

    BOOL Start(std::vector<std::string> arguments = {})
    {
        // The arguments are in place before InitInstance runs.
        app.SetCommandLineArguments(std::move(arguments));
        return app.InitInstance();
    }
    SampleDocApp::CSampleDoc& Document() const { return *app.Document(); }
    CString Title() const
    {
        CString title;
        app.Frame()->GetWindowText(title);
        return title;
    }
    std::string PathOf(const std::string& name) const { return (folder.path() / name).string(); }
    static std::vector<BYTE> BytesOf(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file holding the sample's record of the text and the number.
    void WriteSample(const std::string& path, const std::string& text, BYTE number) const
    {
        // The length takes one byte, so the text may have at most 255 characters. "1.smp" with 1
        // gives 05, the five characters, then 01 00 00 00.
        std::vector<BYTE> bytes{static_cast<BYTE>(text.size())};
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.insert(bytes.end(), {number, 0, 0, 0});
        WriteBytes(path, bytes);
    }
    std::vector<CString> MessageTexts() const
    {
        std::vector<CString> texts;
        for (const auto& message : ui.Messages())
            texts.push_back(message.text);
        return texts;
    }

    // Members are destroyed in reverse order, so the application goes first, while its folder,
    // backend and user interface still exist.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TemporaryFolder folder;
    SampleDocApp::CSampleApp app;
};
