/*
 * Checks how an engineering project reacts to hints from its inputs: which ones it passes on, when
 * it calculates, and when it refuses to. An edit travels from the inputs to the project, which
 * notifies m_log, calculates and then notifies again. Tests hook into the middle of a calculation
 * through m_duringCalculation, to look at the state there, to ask for another calculation or to
 * throw. Messages meant for the user are collected by the headless interface.
 */
#include "framework/core/Hints.h"
#include "framework/project/EngineeringProjectManager.h"
#include "framework/project/LoadingProjects.h"

#include "../properties/PropertyTestSupport.h"
#include "ProjectFixtures.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace project_test;

namespace {

class EngineeringProjectTest : public testing::Test {
protected:
    EngineeringProjectTest() { m_project.Attach(&m_log); }
    // The loading flag is global, so it is cleared here even when a test stops early; left set, it
    // would block calculations in later tests.
    ~EngineeringProjectTest() override { g_bLoadingProjects = 0; }

    // The user changes input 7 of the project.
    void EditInput() { m_project.Inputs().Notify(HINT_INPUT_MODIFIED, 7, 9); }
    std::vector<int> Hints() const
    {
        std::vector<int> hints;
        for (const TNotification& notification : m_log.Notifications())
            hints.push_back(notification.hint);
        return hints;
    }

    CScopedHeadlessUserInterface m_ui;
    CCountingProject m_project;
    CNotificationLog m_log;
};

} // namespace

TEST_F(EngineeringProjectTest, AnEditIsPassedOnWithoutArgumentsAndThenCalculated)
{
    size_t heardBeforeCalculating = 0;
    m_project.m_duringCalculation = [&] {
        // Taken inside the calculation: one notification so far means the edit was announced
        // before the work began.
        heardBeforeCalculating = m_log.Notifications().size();
        EXPECT_TRUE(m_project.IsBusy());
    };
    EditInput();
    EXPECT_EQ(m_project.m_calculations, 1);
    EXPECT_EQ(heardBeforeCalculating, 1u);
    // The inputs sent 7 and 9, but the project names itself as sender and passes 0, so listeners
    // never see the arguments of the inputs.
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&m_project, HINT_INPUT_MODIFIED, 0},
                                                                 {&m_project, HINT_RESULTS_RECALCULATED, 0}}));
    EXPECT_FALSE(m_project.IsBusy());
}

TEST_F(EngineeringProjectTest, TitleChangesArePassedOnAndOtherHintsAreNot)
{
    m_project.Inputs().Notify(HINT_TITLE_BLOCK_CHANGED, 4, 4);
    m_project.Inputs().Notify(HINT_PROPERTY_CHANGED, 4, 0);
    m_project.Inputs().Notify(HINT_RESULTS_RECALCULATED, 0, 0);
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&m_project, HINT_TITLE_BLOCK_CHANGED, 0}}));
    // A title change is announced but needs no new results.
    EXPECT_EQ(m_project.m_calculations, 0);
}

TEST_F(EngineeringProjectTest, RequestsWhileBusySuppressedOrLoadingAreDropped)
{
    // A calculation that asks for another one, as a notification sent during it would.
    m_project.m_duringCalculation = [&] { m_project.Recalculate(); };
    EditInput();
    // The nested request arrives while the project is busy and is dropped; otherwise the
    // calculation would call itself without end.
    EXPECT_EQ(m_project.m_calculations, 1);
    EXPECT_EQ(Hints(), (std::vector<int>{HINT_INPUT_MODIFIED, HINT_RESULTS_RECALCULATED}));

    m_log.Clear();
    // Suppression stops the calculation but not the announcement of the edit, so listeners still
    // learn that the input changed.
    m_project.SetSuppressed(TRUE);
    EditInput();
    EXPECT_EQ(Hints(), (std::vector<int>{HINT_INPUT_MODIFIED}));
    m_project.SetSuppressed(FALSE);

    m_log.Clear();
    g_bLoadingProjects = 1;
    EditInput();
    // Loading blocks a direct request as well as the one that follows from an edit.
    m_project.Recalculate();
    EXPECT_EQ(Hints(), (std::vector<int>{HINT_INPUT_MODIFIED}));
    EXPECT_EQ(m_project.m_calculations, 1) << "nothing was queued either";

    g_bLoadingProjects = 0;
    m_project.Recalculate();
    // The count goes from 1 to 2, not further, so the requests dropped above were not saved up for
    // later.
    EXPECT_EQ(m_project.m_calculations, 2);
}

TEST_F(EngineeringProjectTest, AFailedCalculationIsReportedOnceAndTheNextEditCalculates)
{
    m_project.m_duringCalculation = [] { throw std::runtime_error("The stem has no height."); };
    m_project.SetName("North Wall");
    EditInput();
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_NE(m_ui.Messages()[0].text.Find("North Wall"), -1);
    EXPECT_NE(m_ui.Messages()[0].text.Find("The stem has no height."), -1);
    EXPECT_EQ(m_ui.Messages()[0].type, MB_OK | MB_ICONERROR);
    // The busy state has to end on the exception path too, or each later request would be dropped
    // as nested.
    EXPECT_FALSE(m_project.IsBusy());
    // The final hint is sent even though the calculation failed.
    EXPECT_EQ(Hints(), (std::vector<int>{HINT_INPUT_MODIFIED, HINT_RESULTS_RECALCULATED}));

    m_project.m_duringCalculation = nullptr;
    EditInput();
    // The counter rises before the hook runs, so the failed attempt counts as 1 and this
    // successful one makes 2.
    EXPECT_EQ(m_project.m_calculations, 2);
    EXPECT_EQ(m_ui.Messages().size(), 1u);
}

TEST_F(EngineeringProjectTest, TheManagerRecalculatesOnlyEngineeringProjects)
{
    CWallTypesConfig config;
    CEngineeringProjectManager manager(config);
    CPlainProject plain;
    manager.UpdateProject(&plain);
    // Neither a null pointer nor a project of another kind may cause a calculation or a crash.
    manager.UpdateProject(nullptr);
    manager.UpdateProject(&m_project);
    EXPECT_EQ(m_project.m_calculations, 1);
    EXPECT_EQ(Hints(), (std::vector<int>{HINT_RESULTS_RECALCULATED}));
}
