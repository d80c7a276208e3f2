#include "analysis/stem/StemDevLengthCalcs.h"

#include "analysis/stem/BarSetDevelopmentInfo.h"
#include "framework/concrete/ConcMember.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

namespace {

// A single stem numbers its cut-off bars (or, without them, its dowels) 1; their lower end
// lies with the main bars' and is not shown.
constexpr int kHiddenBottomBarSet = 1;

} // namespace

CStemDevLengthCalcs::CStemDevLengthCalcs()
{
    m_display.SetOwnsGroups(false);
}

void CStemDevLengthCalcs::Calculate(const CRetWall& wall, const CCriteria& criteria)
{
    m_barSets.DeleteAll();
    m_rememberedLengths.clear();
    const int masonryCode = criteria.GetMasonryCode();
    const int concreteCodeIndex = criteria.GetConcreteCodeIndex();
    const std::unique_ptr<NSConcrete::CConcMember> member = wall.CreateStemConcreteMember();
    for (int i = 0; member != nullptr && i < member->GetBarSetCount(); ++i) {
        const NSConcrete::CConcMemberBarSet* barSet = member->GetBarSet(i);
        if (barSet == nullptr)
            continue;
        auto calcs = std::make_unique<CBarSetDevLengthCalcs>();
        calcs->Calculate(*member, *barSet, masonryCode, concreteCodeIndex);
        if (!wall.IsMultiSection() && calcs->GetBarSetIndex() == kHiddenBottomBarSet)
            calcs->SetBottomEndHidden(true);
        m_barSets.Add(std::move(calcs));
    }
    BuildDisplay();
}

CBarSetDevLengthCalcs* CStemDevLengthCalcs::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_barSets.GetAt(index);
}

const CBarSetDevLengthCalcs* CStemDevLengthCalcs::FindBarSet(int barSetIndex) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_barSets.GetAt(i)->GetBarSetIndex() == barSetIndex)
            return m_barSets.GetAt(i);
    }
    return nullptr;
}

CStemDevLengthCalcs::TLengthKey CStemDevLengthCalcs::LengthKey(const CBarSetDevelopmentInfo& record, int code)
{
    using Info = CBarSetDevelopmentInfo;
    return {record.spacing,
            record.cover,
            record.freshConcreteBelow,
            record.rebarFy,
            record.rebarFs,
            record.concreteFpc,
            record.masonryFpm,
            static_cast<double>(record.isMasonry),
            static_cast<double>(record.isHooked),
            static_cast<double>(record.isEpoxyCoated),
            static_cast<double>(record.isVertical),
            record.hookExtensionEndCover,
            static_cast<double>(record.barSize),
            record.GetValue(Info::VALUE_BAR_DIAMETER),
            record.GetBarArea(),
            static_cast<double>(code)};
}

std::optional<double> CStemDevLengthCalcs::FindRememberedLength(const CBarSetDevelopmentInfo& record,
                                                                int code) const
{
    const TLengthKey key = LengthKey(record, code);
    const std::lock_guard<std::mutex> lock(m_rememberedLock);
    for (const TRememberedLength& remembered : m_rememberedLengths) {
        if (remembered.key == key)
            return remembered.length;
    }
    return std::nullopt;
}

void CStemDevLengthCalcs::RememberLength(const CBarSetDevelopmentInfo& record, int code, double length) const
{
    TRememberedLength remembered{LengthKey(record, code), length};
    const std::lock_guard<std::mutex> lock(m_rememberedLock);
    m_rememberedLengths.push_back(remembered);
}

void CStemDevLengthCalcs::BuildDisplay()
{
    m_display.RemoveAll(false);
    for (int i = 0; i < GetCount(); ++i) {
        CBarSetDevLengthCalcs* calcs = m_barSets.GetAt(i);
        const bool bottomShown = !calcs->IsBottomEndHidden();
        CEquationDisplayGroup* bottom = calcs->GetBottomManager().BuildDisplayGroup();
        if (bottom != nullptr && bottomShown) {
            CString title = calcs->GetBarSetName();
            if (!calcs->BothEndsAreSame())
                title += "  (bottom end)";
            bottom->SetTitle(title + "  -  " + bottom->GetTitle());
            m_display.AddGroup(bottom);
        }
        if (calcs->BothEndsAreSame() && bottomShown)
            continue;
        CEquationDisplayGroup* top = calcs->GetTopManager().BuildDisplayGroup();
        if (top == nullptr)
            continue;
        CString title;
        title.Format("%s  (top end)  -  %s", static_cast<const char*>(calcs->GetBarSetName()),
                     static_cast<const char*>(top->GetTitle()));
        top->SetTitle(title);
        m_display.AddGroup(top);
    }
}
