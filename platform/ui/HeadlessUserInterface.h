#pragma once
// A user interface without a screen: it records what it was asked to show or open and answers
// from a script of replies (the first button of the box when the script is empty). It has
// one 1920 x 1080 monitor unless told otherwise, whose work area is the whole monitor until a
// test sets the work areas.

#include "platform/ui/UserInterface.h"

#include <deque>
#include <vector>

class CHeadlessUserInterface : public CUserInterface {
public:
    struct CShownMessage {
        CString text;
        CString caption;
        UINT type;
    };

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    void BeginWaitCursor() override { ++m_waitDepth; ++m_waitCount; }
    void EndWaitCursor() override { --m_waitDepth; }
    std::vector<CRect> GetMonitorRects() override { return m_monitors; }
    void SetMonitorRects(std::vector<CRect> monitors) { m_monitors = std::move(monitors); }
    std::vector<CRect> GetMonitorWorkAreas() override { return m_workAreas.empty() ? m_monitors : m_workAreas; }
    void SetMonitorWorkAreas(std::vector<CRect> workAreas) { m_workAreas = std::move(workAreas); }
    void OpenUrl(const CString& url) override { m_urls.push_back(url); }

    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<CShownMessage>& Messages() const { return m_messages; }
    const std::vector<CString>& OpenedUrls() const { return m_urls; }
    void Clear();
    // How deep the wait cursor is nested now, and how often it was shown in all.
    int WaitDepth() const { return m_waitDepth; }
    int WaitCount() const { return m_waitCount; }

    static int FirstButton(UINT type);

private:
    std::vector<CShownMessage> m_messages;
    std::deque<int> m_answers;
    std::vector<CString> m_urls;
    int m_waitDepth = 0;
    int m_waitCount = 0;
    std::vector<CRect> m_monitors{CRect(0, 0, 1920, 1080)};
    std::vector<CRect> m_workAreas;
};

// Installs a headless interface for the lifetime of the object (for tests), then puts back
// the one installed before.
using CScopedHeadlessUserInterface = CScopedUserInterface<CHeadlessUserInterface>;
