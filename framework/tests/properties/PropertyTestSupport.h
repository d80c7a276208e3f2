#pragma once
// Shared pieces of the property tests: a headless grid with a recording device (8 pixels a
// character, a 16-pixel text font and a 15-pixel group font, 96 pixels per inch), a log of
// the notifications a subject sends, and a user's choice in a drop list.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/HeadlessPropertyGrid.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable rectangles and points in failure messages.
inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
inline void PrintTo(const CPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

struct TNotification {
    CSubject* sender;
    int hint;
    INT_PTR first;
    bool operator==(const TNotification&) const = default;
};

class CNotificationLog : public CObserver {
public:
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override
    {
        m_notifications.push_back({sender, hint, static_cast<INT_PTR>(first)});
    }
    const std::vector<TNotification>& Notifications() const { return m_notifications; }
    void Clear() { m_notifications.clear(); }

private:
    std::vector<TNotification> m_notifications;
};

// The user opens a drop list shown in a headless grid, highlights the entry and closes the list.
inline void ChooseEntry(CDropListPropertyItem2& list, int entry)
{
    ASSERT_NE(list.m_owner, nullptr);
    CRecordingDC dc;
    list.Draw(&dc, CRect(0, 0, 300, 16), 120);
    ASSERT_TRUE(list.OnLButtonDown(0, 130, 8));
    auto& host = dynamic_cast<CHeadlessPropertyEditorHost&>(list.m_owner->GetEditorHost());
    host.GetFocusedList()->SetCurSel(entry);
    list.EndEdit(TRUE, 0);
}

class HeadlessGridTest : public testing::Test {
protected:
    // Places the item in the grid and listens to it.
    template <class TItem>
    TItem& Show(TItem& item)
    {
        m_grid.AddItem(&item);
        item.Attach(&m_log);
        return item;
    }
    CHeadlessPropertyEditorHost& Host() { return m_grid.Host(); }
    size_t HintCount(int hint) const
    {
        size_t count = 0;
        for (const TNotification& notification : m_log.Notifications())
            count += notification.hint == hint ? 1 : 0;
        return count;
    }

    CHeadlessPropertyGrid m_grid;
    CRecordingDC m_dc;
    CNotificationLog m_log;
};
