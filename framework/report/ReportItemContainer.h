#pragma once
// A report item made of other items, one below the other or side by side. A vertical
// container splits between two children when a page is full (a piece is a run of children);
// a side-by-side one is placed whole. Children are drawn no larger than their own size unless
// the container stretches them, and smaller when the rectangle is short.

#include "framework/report/ReportItem.h"

#include <memory>
#include <vector>

class CReportItemContainer : public CIndivisibleItem {
public:
    // A child and what the container keeps with it.
    struct CContainedItemDescriptor {
        static constexpr DWORD kNotOwned = 2;

        DWORD flags = 0;
        CReportItem* item = nullptr;
        // The owner's value, kept with the child.
        int tag = 0;
        // The device top of the child's rectangle when it was last drawn.
        int drawnPosition = 0;
        std::unique_ptr<CReportItem, TReportItemRelease> owned;
    };

    ~CReportItemContainer() override;

    // Takes the item over.
    void AddItem(std::unique_ptr<CReportItem> item, int tag = 0);
    // The item stays its owner's and must outlive the container.
    void AddBorrowedItem(CReportItem& item, int tag = 0);
    // Lets every child go, the last first.
    void RemoveAllChildren();
    int GetItemCount() const { return static_cast<int>(m_children.size()); }
    CReportItem* GetItem(int index) const { return m_children.at(index).item; }
    const CContainedItemDescriptor& GetChild(int index) const { return m_children.at(index); }

    // A negative spacing is ignored.
    void SetSpacing(double spacing);
    double GetSpacing() const { return m_spacing; }

    BOOL FitPiece(DWORD& piece, double& height) override;
    CString GetTitle(DWORD piece) override;
    TSizeInches MeasureContent(DWORD piece) override;
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;
    void SetContentWidth(double width) override;

    // The children side by side rather than one below the other.
    bool sideBySide = false;
    bool keepTogether = false;
    // Children may be drawn larger than their own size to fill the rectangle.
    bool stretch = false;

protected:
    // Draws the children of the list into the rectangle along the container's axis.
    void DrawChildren(CDC* dc, const CRect& rect, const std::vector<CContainedItemDescriptor*>& children);

private:
    // All children for piece 0, else the piece's (those that exist).
    std::vector<CContainedItemDescriptor*> ChildrenOf(DWORD piece);
    // A child's length along the container's axis, its gaps included when vertical.
    double GetChildExtent(CReportItem& child);
    // A spacing before every child and one after the last.
    double SpacingTotal(std::size_t children) const;

    std::vector<CContainedItemDescriptor> m_children;
    double m_spacing = 0.0;
    double m_contentWidth = 0.0;
};
