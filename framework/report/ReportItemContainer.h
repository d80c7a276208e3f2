#pragma once
// A report item made of other items, laid out one under the other or side by side.

#include "framework/report/ReportItem.h"

#include <memory>
#include <vector>

class CReportItemContainer : public CIndivisibleItem {
public:
    struct TChild {
        std::unique_ptr<CReportItem> item;
        int flags = 0;
        int option = 0;
    };

    // Takes the item over.
    void AddItem(std::unique_ptr<CReportItem> item, int flags = 0, int option = 0);
    int GetItemCount() const { return static_cast<int>(m_children.size()); }
    CReportItem* GetItem(int index) const { return m_children.at(index).item.get(); }
    const TChild& GetChild(int index) const { return m_children.at(index); }

    bool sideBySide = false;
    bool keepTogether = false;

private:
    std::vector<TChild> m_children;
};
