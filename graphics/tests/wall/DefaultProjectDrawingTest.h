#pragma once
// The analysis tests' default project, calculated, and the program's graphics preferences,
// fresh for each test and published: what the drawer's tests draw.

#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer_.h"

class DefaultProjectDrawingTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        InstallAnalysisResultsFactory();
        Project().Calculate();
        // As the program does when it starts: the report tables read them.
        PublishGraphicsPreferences();
    }
    void TearDown() override
    {
        ResetGraphicsPreferences();
        SetProjectResultsFactory(nullptr);
        DefaultProjectTest::TearDown();
    }

    CResultsCIP* Results() { return dynamic_cast<CResultsCIP*>(Project().GetResults()); }
    // The screen's and the printer's preferences, and the default project with its first load
    // case and combinations.
    void SetUpDrawer(CWallDrawer_& drawer)
    {
        drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
        drawer.SetDrawingContext(&Inputs(), Results(), 0, 0, 0);
    }
};
