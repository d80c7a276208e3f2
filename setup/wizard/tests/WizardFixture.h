#pragma once
// A throwaway machine, the null window backend with a user to play it, headless message
// boxes and a fresh dialog engine; dialogs are written in text form into C:\Temp\Setup\.

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/Wnd.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/SetupRun.h"
#include "setup/machine/tests/MachineFixture.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFill.h"
#include "setup/wizard/DialogFilling.h"
#include "setup/wizard/FormStreamWriter.h"
#include "setup/wizard/FormTextReader.h"
#include "testsupport/TestPaths.h"

#include <fstream>
#include <iterator>

class WizardFixture : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        resetWizard();
        ui.SetMonitorWorkAreas({CRect(0, 0, 1920, 1040)});
    }

    void TearDown() override
    {
        resetWizard();
        MachineFixture::TearDown();
    }

    static void resetWizard()
    {
        ResetDialogEngine();
        ResetSetupEngine();
        DialogFillingFlag() = false;
        TargetFolder() = {};
    }

    static std::string dataFile(const std::string& name)
    {
        std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Writes the dialog file of the text form and its action file; answers its machine path.
    std::string writeDialog(const std::string& name, const std::string& formText, const std::string& actions = "")
    {
        writeHostFile(drive() / "Temp" / "Setup" / (name + ".dfm"), WriteDialogFile(ReadFormText(formText)));
        writeHostFile(drive() / "Temp" / "Setup" / (name + ".dfm.zubf"), actions);
        return "C:\\Temp\\Setup\\" + name + ".dfm";
    }

    HeadlessMessageBoxes& boxes() { return static_cast<HeadlessMessageBoxes&>(TheMessageBoxes()); }

    // Clicks the middle of the component's window.
    void clickOn(const FormComponent& component)
    {
        CRect rect;
        component.window()->GetWindowRect(&rect);
        user.Click(rect.CenterPoint());
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
};
