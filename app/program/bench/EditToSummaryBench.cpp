// Times the edit users feel most: the program started in this process offscreen as the
// end-to-end test starts it, a cantilever wall on its "Footing" page, and its toe typed as
// 5 ft and 4 ft in turn through real keys. Each edit is timed from the Enter key to the end of
// the Qt paint pass that puts the checks summary's new texts on screen; 5 edits warm up, 50
// are measured. Prints the minimum, median and maximum in milliseconds.
// Target: a median below 16 ms (one frame at 60 Hz) in a Release build.

#include "app/program/bench/OffscreenProgram.h"

#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/TextLink2Manager.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "model/project/TzqProjectCIP.h"
#include "model/wall/RetWall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using W = CProjectWindowsCIP_;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpEdits = 5;
constexpr int kMeasuredEdits = 50;
constexpr double kTargetMilliseconds = 16.0;
constexpr int kToeLengthItem = 7;

std::string FirstSummaryText(CCheckSummaryWnd2& summary)
{
    CTextLink2Manager& links = summary.GetLinks();
    for (int i = 0; i < links.GetLinkCount(); ++i) {
        if (links.GetLink(i).group == 0 && !links.GetLink(i).titleEntry)
            return links.GetLink(i).text.str();
    }
    return {};
}

// Watches every event of the application: a paint pass is what Qt does for a window's update
// request, so the watcher runs the request itself to see where the pass ends. The pass counts
// once the summary's widget has painted in it with texts other than the ones before the edit
// and nothing of the summary waits to be painted again.
class CSummaryPaintWatcher : public QObject {
public:
    explicit CSummaryPaintWatcher(CCheckSummaryWnd2& summary)
        : m_summary(summary), m_widget(static_cast<QObject*>(GetClientWidget(summary.GetSafeHwnd())))
    {
        qApp->installEventFilter(this);
    }
    ~CSummaryPaintWatcher() override { qApp->removeEventFilter(this); }

    // From now on the watcher waits for the summary to show texts other than these.
    void Arm(std::string before)
    {
        m_before = std::move(before);
        m_painted = false;
        m_end.reset();
    }
    const std::optional<Clock::time_point>& End() const { return m_end; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_widget && !m_end && FirstSummaryText(m_summary) != m_before &&
            !m_summary.GetUpdateRect(nullptr))
            m_painted = true;
        if (event->type() != QEvent::UpdateRequest || m_inPass)
            return false;
        m_inPass = true;
        watched->event(event);
        m_inPass = false;
        if (m_painted && !m_end)
            m_end = Clock::now();
        return true;
    }

private:
    CCheckSummaryWnd2& m_summary;
    QObject* m_widget;
    std::string m_before;
    bool m_inPass = false;
    bool m_painted = false;
    std::optional<Clock::time_point> m_end;
};

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    COffscreenProgram program(argc, argv, "zv-edit-bench");
    if (!program.Start())
        return 1;
    CQtUser& user = program.User();
    auto* wall = dynamic_cast<CTzqProjectCIP*>(program.MakeProject(CTzqProjectConfig::CANTILEVER_WALL));
    if (wall == nullptr)
        return 1;
    CProjectWindowsCIP& set = *program.Screens().GetProjectWindows(CTzqProjectConfig::CANTILEVER_WALL);
    CCustomTabSwitchedWnd* input = set.GetViewTabs(W::viewInput);
    user.Click(input, input->GetTabs()[W::inputFooting].rect.CenterPoint());
    if (input->GetCurrentTab() != W::inputFooting)
        return COffscreenProgram::Fail("the Footing page did not open");

    CAutoPropertyCtrl2& grid = *set.GetFootingGrid()->GetGrid();
    CPropertyItem2* toe = wall->GetInputs().m_Wall.GetPropertyPage()->GetFieldItem(kToeLengthItem);
    if (toe->GetLabel() != "Toe Length")
        return COffscreenProgram::Fail("no Toe Length row");
    CCheckSummaryWnd2& summary = *set.GetCheckSummary();
    CSummaryPaintWatcher watcher(summary);

    std::vector<double> times;
    for (int edit = 0; edit < kWarmUpEdits + kMeasuredEdits; ++edit) {
        const bool fiveFeet = edit % 2 == 0;
        user.Click(&grid, toe->GetValueRect().CenterPoint());
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type(fiveFeet ? "5 ft" : "4 ft");
        watcher.Arm(FirstSummaryText(summary));
        const Clock::time_point start = Clock::now();
        user.KeyClick(Qt::Key_Return);
        QElapsedTimer waited;
        waited.start();
        while (!watcher.End() && waited.elapsed() < 5000)
            user.Settle();
        if (!watcher.End())
            return COffscreenProgram::Fail("the checks summary did not paint new texts");
        if (wall->GetInputs().m_Wall.m_ToeLength != (fiveFeet ? 60.0 : 48.0))
            return COffscreenProgram::Fail("the toe did not take the typed length");
        if (edit >= kWarmUpEdits)
            times.push_back(std::chrono::duration<double, std::milli>(*watcher.End() - start).count());
    }

    const double median = Median(times);
    std::printf("edit to summary (Toe Length, %d edits after %d): min %.2f ms, median %.2f ms, max %.2f ms "
                "(target: median under %.0f ms)%s\n",
                kMeasuredEdits, kWarmUpEdits, *std::min_element(times.begin(), times.end()), median,
                *std::max_element(times.begin(), times.end()), kTargetMilliseconds,
                median < kTargetMilliseconds ? "" : "  MISSED");
    return 0;
}
