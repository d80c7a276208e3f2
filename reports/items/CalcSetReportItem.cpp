/*
 * Turns a grouped calculation into typeset lines on the page. SetCalculations walks the display
 * groups, Collect flattens each equation and what it displays into lines, and CreateCalcEquation
 * writes one line. The manager then makes an item for each group, and these go into an inner
 * container after the optional drawing. Fonts, colours and m_wrap are read during SetCalculations,
 * so they must be set before it.
 */
#include "reports/items/CalcSetReportItem.h"

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "reports/items/CalcGroupReportItem.h"

#include <algorithm>

CCalcSetReportItem::CCalcSetReportItem(CRemoteDrawReportItemTarget* target, int itemId, double width, double height,
                                       INT_PTR param)
    : m_drawing(std::make_unique<CRemoteDrawReportItem>(target, itemId, width, height, param))
{
    SetSpacing(kSpacing);
}

// Members are destroyed before the base class, so without this call the base would still hold
// children that refer to the dead drawing and groups.
CCalcSetReportItem::~CCalcSetReportItem()
{
    // The children go before the drawing and the groups they point at.
    RemoveAllChildren();
}

std::unique_ptr<CCalcEquation> CCalcSetReportItem::CreateCalcEquation(const CEquation* equation) const
{
    if (equation == nullptr)
        return nullptr;
    const CString formula = equation->GetFormulaText();
    if (formula.IsEmpty())
        return nullptr;
    CString text = formula;
    const CString number = equation->GetEquationNumber();
    // Number "4.1", formula "V = P" and qualifier "(top)" give "4.1  V = P          (top)"; an
    // empty part also drops its gap.
    if (!number.IsEmpty())
        text = number + "  " + formula;
    const CString qualifier = equation->GetQualifier();
    if (!qualifier.IsEmpty())
        text += "          " + qualifier;
    auto line = std::make_unique<CCalcEquation>();
    line->SetText(text);
    const bool split = m_wrap && !equation->FitsOnOneLine() ? true : equation->IsLongFormula();
    line->SetSplitOptions(split, false);
    if (equation->IsSatisfied())
        line->SetCheckState(CCalcEquation::CHECK_SATISFIED);
    else if (equation->IsViolated())
        line->SetCheckState(CCalcEquation::CHECK_VIOLATED);
    return line;
}

void CCalcSetReportItem::CollectCalcEquations(const CEquation* equation,
                                              std::vector<std::unique_ptr<CCalcEquation>>& lines) const
{
    std::vector<const CEquation*> path;
    Collect(equation, path, lines);
}

// The path holds only the equations on the way down, so it stops cycles but not repeats: if A
// displays B and C, and both display D, the lines are D, B, D, C, A.
void CCalcSetReportItem::Collect(const CEquation* equation, std::vector<const CEquation*>& path,
                                 std::vector<std::unique_ptr<CCalcEquation>>& lines) const
{
    if (equation == nullptr || static_cast<int>(path.size()) >= kDeepestDisplay ||
        std::find(path.begin(), path.end(), equation) != path.end())
        return;
    path.push_back(equation);
    const auto& displayed = equation->GetDisplayedItems();
    for (INT_PTR i = 0; i < displayed.GetSize(); ++i)
        Collect(displayed[i], path, lines);
    path.pop_back();
    if (std::unique_ptr<CCalcEquation> line = CreateCalcEquation(equation))
        lines.push_back(std::move(line));
}

void CCalcSetReportItem::SetCalculations(const CDisplayGroupedEquationCollection* collection)
{
    // Children go first, because the old group items refer to the groups the next line frees.
    RemoveAllChildren();
    m_manager.RemoveAllGroups();
    ForgetSize();
    if (collection == nullptr)
        return;
    for (int g = 0; g < collection->GetGroupCount(); ++g) {
        const CEquationDisplayGroup* displayGroup = collection->GetGroup(g);
        if (displayGroup == nullptr)
            continue;
        auto group = std::make_unique<CCalcGroup>();
        group->SetTitle(displayGroup->GetTitle());
        for (int e = 0; e < displayGroup->GetEquationCount(); ++e) {
            std::vector<std::unique_ptr<CCalcEquation>> lines;
            CollectCalcEquations(displayGroup->GetEquation(e), lines);
            for (std::unique_ptr<CCalcEquation>& line : lines)
                group->AddEquation(std::move(line), false);
        }
        m_manager.AddGroup(std::move(group));
    }
    sideBySide = !m_drawingAbove;
    if (m_drawing->GetDefaultWidth() != 0.0 || m_drawing->GetDefaultHeight() != 0.0)
        AddBorrowedItem(*m_drawing);
    m_manager.GetFormat().m_equationFont = m_firstFont;
    // The manager keeps this address, which stays valid because the font is a member of this item.
    m_manager.SetTitleFont(&m_secondFont);
    m_manager.SetLineSpacing(kLineSpacing);
    auto groups = std::make_unique<CReportItemContainer>();
    groups->SetSpacing(kSpacing);
    for (std::unique_ptr<CCalcGroupReportItem>& item : m_manager.CreateGroupItems())
        groups->AddItem(std::move(item));
    AddItem(std::move(groups));
}
