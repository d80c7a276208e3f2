#pragma once
// CCalcSetReportItem: the calculations of one check on the page: an optional drawing and,
// below it (or beside it), a group item per display group of the calculation, each equation a
// typeset line after the lines of what it displays. It copies the texts and states of the
// equations when given them and keeps no pointer to them.

#include "framework/report/RemoteDrawReportItem.h"
#include "framework/report/ReportItemContainer.h"
#include "reports/items/CalcManager.h"

#include <memory>
#include <vector>

class CDisplayGroupedEquationCollection;
class CEquation;

class CCalcSetReportItem : public CReportItemContainer {
public:
    static constexpr double kSpacing = 0.05;
    static constexpr double kLineSpacing = 0.05;
    // Displayed equations are collected no deeper than this.
    static constexpr int kDeepestDisplay = 64;

    // The drawing is the target's item of that id and default size; a size of 0 x 0 leaves it
    // out.
    CCalcSetReportItem(CRemoteDrawReportItemTarget* target, int itemId, double width, double height, INT_PTR param);
    ~CCalcSetReportItem() override;

    // The equation font.
    void SetFirstFont(const CLogFont& font) { m_firstFont = font; }
    // The group title font.
    void SetSecondFont(const CLogFont& font) { m_secondFont = font; }
    // The content anew from the collection; NULL leaves the item empty (it measures 0 x 0).
    void SetCalculations(const CDisplayGroupedEquationCollection* collection);

    // The line of an equation; NULL for none or one without a formula text.
    std::unique_ptr<CCalcEquation> CreateCalcEquation(const CEquation* equation) const;
    // Appends the lines of what the equation displays, depth first, then its own; an equation
    // already on the way down is not collected again.
    void CollectCalcEquations(const CEquation* equation, std::vector<std::unique_ptr<CCalcEquation>>& lines) const;

    CCalcManager& GetManager() { return m_manager; }
    CRemoteDrawReportItem& GetDrawing() { return *m_drawing; }

    // Each equation that does not fit on one line is split at its equals signs.
    bool m_wrap = false;
    // False: the drawing and the calculations side by side.
    bool m_drawingAbove = true;

private:
    void Collect(const CEquation* equation, std::vector<const CEquation*>& path,
                 std::vector<std::unique_ptr<CCalcEquation>>& lines) const;

    std::unique_ptr<CRemoteDrawReportItem> m_drawing;
    CCalcManager m_manager;
    CLogFont m_firstFont;
    CLogFont m_secondFont;
};
