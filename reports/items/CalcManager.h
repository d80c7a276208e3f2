#pragma once
// CCalcManager: the groups of one calculation item and how their items look: the equation
// format shared by every group item, the title font, the spacing between lines and the
// colours of the equations and of the group titles.

#include "reports/equations/GraphicExpressionFormat.h"
#include "reports/items/CalcGroup.h"

#include <memory>
#include <vector>

class CCalcGroupReportItem;

class CCalcManager {
public:
    static constexpr COLORREF kTitleFrameColor = RGB(75, 75, 75);
    static constexpr double kItemPadding = 0.05;

    virtual ~CCalcManager() = default;

    // Takes the group over.
    CCalcGroup* AddGroup(std::unique_ptr<CCalcGroup> group);
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // NULL outside the groups.
    CCalcGroup* GetGroup(int index) const;
    // The last first.
    void RemoveAllGroups();
    // An item a group, in order, titled in the title font above its lines when the group has a
    // title, in the equation and title colours.
    std::vector<std::unique_ptr<CCalcGroupReportItem>> CreateGroupItems();

    CGraphicExpressionFormat& GetFormat() { return m_format; }
    // Borrowed; it must outlive the items.
    void SetTitleFont(const CLogFont* font) { m_titleFont = font; }
    void SetLineSpacing(double inches) { m_lineSpacing = inches; }
    double GetLineSpacing() const { return m_lineSpacing; }

    COLORREF m_equationColor = RGB(0, 0, 0);
    COLORREF m_groupTitleColor = RGB(0, 0, 0);

private:
    std::vector<std::unique_ptr<CCalcGroup>> m_groups;
    CGraphicExpressionFormat m_format;
    const CLogFont* m_titleFont = nullptr;
    double m_lineSpacing = 0.15;
};
