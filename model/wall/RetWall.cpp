/*
 * Keeps the wall's linked inputs consistent. OnPropertyChanged is the hub: it runs the rules for
 * the changed item, a rule writes the dependent fields and may announce them through
 * HandlePropertyChange, and the cached derived values are dropped last. Copying, loading and
 * reading defaults replace the fields wholesale and go through RefreshFromFields instead, which
 * resets the rules' memories and the page's display state. The section list may hold more sections
 * than the current count, so queries about the stem run to GetStemSectionCount, not to the list's
 * size.
 */
#include "model/wall/RetWall.h"

#include "framework/properties/DropListInfoProvider.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/QuantityPropertyItem2.h"

#include <algorithm>
#include <cassert>
#include <memory>

IMPLEMENT_SERIAL(CRetWall, CObject, 0)

namespace {

const char* const kLayoutTexts[] = {"Single Curtain", "Centered Curtain", "Two Curtains", "Unreinforced"};
// Pairs by position with kLayoutTexts, as does the restrained array, so the order must match in
// all three. Only the value behind "Single Curtain" differs.
const int kNormalLayouts[] = {LAYOUT_SINGLE_CURTAIN, LAYOUT_CENTERED_CURTAIN, LAYOUT_TWO_CURTAINS, LAYOUT_UNREINFORCED};
const int kRestrainedLayouts[] = {LAYOUT_RESTRAINED_SINGLE_CURTAIN, LAYOUT_CENTERED_CURTAIN, LAYOUT_TWO_CURTAINS,
                                  LAYOUT_UNREINFORCED};
// The layout list of a wall without and with lateral support: a restrained wall's single
// curtain lies at the toe-side face.
const CTextListDropListProvider kNormalLayoutChoices(kLayoutTexts, kNormalLayouts);
const CTextListDropListProvider kRestrainedLayoutChoices(kLayoutTexts, kRestrainedLayouts);

constexpr COLORREF kNoteColor = RGB(0, 0, 200);
constexpr double kMinimumStemHeight = 12.0;

} // namespace

CRetWall::CRetWall()
{
    BuildPages();
    static_cast<CDropListPropertyItem2*>(GetItem(ITEM_REINFORCEMENT_LAYOUT))->m_provider = &kNormalLayoutChoices;
    AddNoteLines();
    m_StemSections.Attach(this);
    // The stale flags start out false and the values 0.0, so without this call a first read would
    // take the zeros for computed results.
    InvalidateCachedValues();
}

CRetWall::~CRetWall() = default;

void CRetWall::BuildPages()
{
    CModelPropertyPage& page = *GetPropertyPage();
    m_FootingPage.m_stateKeeper = page.m_stateKeeper;
    m_StemPage.m_stateKeeper = page.m_stateKeeper;
    // The two pages show the same group objects as the wall's own page, not copies: groups 0 to 6
    // go to the footing page, 7 to 11 to the stem page.
    for (int g = 0; g < GROUP_COUNT; ++g) {
        CPropertyItemGroup2* group = page.GetGroup(g);
        group->m_id = g;
        (g < FOOTING_GROUP_COUNT ? m_FootingPage : m_StemPage).AddItem(group);
    }
}

void CRetWall::AddNoteLines()
{
    const char* const texts[] = {"     Double-click a section on the drawing to edit",
                                 "         (for example, to change it to masonry)",
                                 "     Chose Multi-Section for masonry", "     Footing bar spacing will match stem"};
    // The loop is sized by m_NoteLines, so texts needs an entry for each note.
    for (std::size_t i = 0; i < m_NoteLines.size(); ++i) {
        m_NoteLines[i].m_text = texts[i];
        m_NoteLines[i].m_textColor = kNoteColor;
        m_NoteLines[i].m_helpText = "";
    }
    CModelPropertyPage& page = *GetPropertyPage();
    page.GetGroup(GROUP_SECTIONS)->AddItem(&m_NoteLines[0]);
    page.GetGroup(GROUP_SECTIONS)->AddItem(&m_NoteLines[1]);
    page.GetGroup(GROUP_STEM_GENERAL)->InsertItem(1, &m_NoteLines[2]);
    page.GetGroup(GROUP_FOOTING_GEOMETRY)->AddItem(&m_NoteLines[3]);
    m_NoteLines[3].m_hidden = 1;
}

CRetWall& CRetWall::operator=(const CRetWall& other)
{
    // On self-assignment DeleteAll would destroy the very sections about to be copied.
    if (&other == this)
        return *this;
    CopyFieldsFrom(other);
    m_StemSections.DeleteAll();
    for (int i = 0; i < other.m_StemSections.GetCount(); ++i) {
        auto section = std::make_unique<CStemPiece>();
        section->CopyFieldsFrom(*other.m_StemSections[i]);
        m_StemSections.Add(std::move(section));
    }
    // Sets the new sections' m_Wall, which the loop above leaves alone.
    RefreshFromFields();
    return *this;
}

void CRetWall::RefreshFromFields()
{
    InvalidateCachedValues();
    for (int i = 0; i < m_StemSections.GetCount(); ++i)
        m_StemSections[i]->m_Wall = this;
    // The fields no longer stem from earlier edits, so a remembered layout switch must not be
    // undone on them.
    m_LayoutToggled = FALSE;
    m_RememberedTransverseBars = m_HasTransverseBars;
    const bool footingHasBars = m_HasHeelReinforcement || m_HasToeReinforcement;
    GetPropertyPage()->GetGroup(GROUP_TRANSVERSE_BARS)->m_hidden = footingHasBars ? 0 : 1;
    static_cast<CDropListPropertyItem2*>(GetItem(ITEM_REINFORCEMENT_LAYOUT))->m_provider =
        m_HasLateralSupport ? &kRestrainedLayoutChoices : &kNormalLayoutChoices;
    ShowFootingSpacingLink();
}

void CRetWall::LoadDefaultsFrom(HKEY root, const CString& key)
{
    CRetWall_::LoadDefaultsFrom(root, key);
    RefreshFromFields();
}

void CRetWall::OnPropertyChanged(int propertyIndex)
{
    const int i = propertyIndex;
    // Restacking comes first because the spacing rule below reads section 0, which may not exist
    // until then.
    if ((i == ITEM_STEM_TYPE || i == ITEM_NUMBER_OF_STEM_SECTIONS) && IsMultiSection())
        RestackStemSections();
    if (i == ITEM_STEM_TYPE && m_LinkFootingBarSpacingToStem)
        CopyStemBaseSpacingToFooting();
    if (i == ITEM_STEM_TYPE || i == ITEM_VERTICAL_BAR_EMBEDMENT)
        UpdateToeEmbedmentFromStemBars();
    if (i == ITEM_TOE_BAR_EMBEDMENT && !m_InToeEmbedmentRule)
        UpdateStemBarsFromToeEmbedment();
    if (i == ITEM_HAS_HEEL_REINFORCEMENT || i == ITEM_HAS_TOE_REINFORCEMENT)
        UpdateTransverseBarsForFootingBars();
    if (i == ITEM_HAS_LATERAL_SUPPORT)
        UpdateStemLayoutForRestraint();
    if (i == ITEM_HEIGHT_MEASURED_FROM)
        ResetStemHeightIfEmpty();
    if (i == ITEM_LINK_FOOTING_SPACING)
        UpdateFootingSpacingLink();
    if (i == ITEM_VERTICAL_BAR_SPACING && m_LinkFootingBarSpacingToStem)
        CopyStemBaseSpacingToFooting();
    InvalidateCachedValues();
}

void CRetWall::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (sender == &m_StemSections) {
        InvalidateCachedValues();
        return;
    }
    CRetWall_::Update(tag, sender, hint, first, second);
}

// Only adds sections. Going from 5 to 3 leaves sections 3 and 4 in the list with their data, and
// they return when the count rises again. With a count of 3, section 0 is flagged as bottom and
// section 2 as top.
void CRetWall::RestackStemSections()
{
    const int count = GetStemSectionCount();
    while (m_StemSections.GetCount() < count) {
        auto section = std::make_unique<CStemPiece>();
        section->m_Wall = this;
        if (m_StemSections.GetCount() == 0)
            section->m_IsBottom = TRUE;
        m_StemSections.Add(std::move(section));
    }
    for (int k = 0; k < count; ++k) {
        m_StemSections[k]->m_Wall = this;
        m_StemSections[k]->SetStackItems(k == count - 1, k == 0);
    }
}

// Stem bars hooked into the toe make the toe bars hook into the stem; otherwise the toe bars run
// the footing width. The exception is stem bars hooked into the heel, which leave any toe choice
// but the stem hook untouched.
void CRetWall::UpdateToeEmbedmentFromStemBars()
{
    const int stemBars = GetEffectiveVerticalBarEmbedment();
    if (stemBars == STEM_BARS_HOOK_INTO_HEEL && m_ToeBarEmbedment != TOE_BARS_HOOK_INTO_STEM)
        return;
    m_ToeBarEmbedment = stemBars == STEM_BARS_HOOK_INTO_TOE ? TOE_BARS_HOOK_INTO_STEM : TOE_BARS_FOOTING_WIDTH;
    // While this is set, OnPropertyChanged skips the reverse rule, which would turn straight stem
    // bars into bars hooked into the heel.
    m_InToeEmbedmentRule = TRUE;
    HandlePropertyChange(ITEM_TOE_BAR_EMBEDMENT);
    m_InToeEmbedmentRule = FALSE;
}

// The wall's field and the bottom section's are both written before either change is announced, so
// a listener sees them agree.
void CRetWall::UpdateStemBarsFromToeEmbedment()
{
    const int stemBars =
        m_ToeBarEmbedment == TOE_BARS_HOOK_INTO_STEM ? STEM_BARS_HOOK_INTO_TOE : STEM_BARS_HOOK_INTO_HEEL;
    m_VerticalBarEmbedment = stemBars;
    CStemPiece* bottom = GetStemPiece(0);
    if (bottom != nullptr)
        bottom->m_BaseEmbedmentType = stemBars;
    HandlePropertyChange(ITEM_VERTICAL_BAR_EMBEDMENT);
    if (bottom != nullptr)
        bottom->HandlePropertyChange(CStemPiece::ITEM_BASE_EMBEDMENT_TYPE);
}

// With neither heel nor toe bars the transverse bars are switched off and their group hidden. The
// choice is remembered only while the group is visible, since the FALSE of a hidden group was
// forced here. Bars that were on therefore come back with the first footing bar.
void CRetWall::UpdateTransverseBarsForFootingBars()
{
    CPropertyItemGroup2* group = GetPropertyPage()->GetGroup(GROUP_TRANSVERSE_BARS);
    if (!group->m_hidden)
        m_RememberedTransverseBars = m_HasTransverseBars;
    const bool footingHasBars = m_HasHeelReinforcement || m_HasToeReinforcement;
    m_HasTransverseBars = footingHasBars ? m_RememberedTransverseBars : FALSE;
    group->m_hidden = footingHasBars ? 0 : 1;
    HandlePropertyChange(ITEM_HAS_TRANSVERSE_BARS);
}

// Uses CalcStemHeight because the cached height may still predate the change: the cache is dropped
// only after the rules. A height of 10 from the bottom of a footing 12 thick leaves no stem and
// becomes 12 + 12 = 24.
void CRetWall::ResetStemHeightIfEmpty()
{
    const bool empty = CalcStemHeight() <= 0.0 ||
                       (m_HeightMeasuredFrom == HEIGHT_FROM_FOOTING_BOTTOM && m_Height <= m_FootingThickness) ||
                       (m_HeightMeasuredFrom == HEIGHT_FROM_FOOTING_TOP && m_Height <= 0.0);
    if (!empty)
        return;
    if (m_HeightMeasuredFrom == HEIGHT_FROM_FOOTING_BOTTOM)
        m_Height = m_FootingThickness + kMinimumStemHeight;
    else if (m_HeightMeasuredFrom == HEIGHT_FROM_FOOTING_TOP)
        m_Height = kMinimumStemHeight;
    else
        return;
    HandlePropertyChange(ITEM_HEIGHT);
}

void CRetWall::UpdateFootingSpacingLink()
{
    ShowFootingSpacingLink();
    if (m_LinkFootingBarSpacingToStem)
        CopyStemBaseSpacingToFooting();
}

// Changes display state only, so RefreshFromFields can call it without overwriting the heel and
// toe spacings just loaded or copied.
void CRetWall::ShowFootingSpacingLink()
{
    const BYTE linked = m_LinkFootingBarSpacingToStem ? 1 : 0;
    static_cast<CQuantityPropertyItem2*>(GetItem(ITEM_HEEL_BAR_SPACING))->m_readOnly = linked;
    static_cast<CQuantityPropertyItem2*>(GetItem(ITEM_TOE_BAR_SPACING))->m_readOnly = linked;
    m_NoteLines[3].m_hidden = linked ? 0 : 1;
}

void CRetWall::CopyStemBaseSpacingToFooting()
{
    const double spacing = GetStemBaseSpacing();
    m_HeelBarSpacing = spacing;
    m_ToeBarSpacing = spacing;
    // Needed here as well because this method is public and may run outside OnPropertyChanged.
    InvalidateCachedValues();
}

// Falls back to the single stem's spacing when a stem of sections has no bottom section yet.
double CRetWall::GetStemBaseSpacing() const
{
    if (!IsMultiSection())
        return m_VerticalBarSpacing;
    const CStemPiece* bottom = GetStemPiece(0);
    return bottom != nullptr ? bottom->m_BarSpacing : m_VerticalBarSpacing;
}

// Turning support on moves a single curtain to two curtains and sets m_LayoutToggled; turning it
// off again then restores the single curtain. Starting from a restrained single curtain, turning
// support off gives the normal single curtain, and turning it on brings the restrained one back.
// The flag has to be consumed before the test for movedFrom, which sets it anew for the opposite
// switch.
void CRetWall::UpdateStemLayoutForRestraint()
{
    const bool restrained = m_HasLateralSupport != 0;
    static_cast<CDropListPropertyItem2*>(GetItem(ITEM_REINFORCEMENT_LAYOUT))->m_provider =
        restrained ? &kRestrainedLayoutChoices : &kNormalLayoutChoices;
    const int single = restrained ? LAYOUT_RESTRAINED_SINGLE_CURTAIN : LAYOUT_SINGLE_CURTAIN;
    const int movedFrom = restrained ? LAYOUT_SINGLE_CURTAIN : LAYOUT_RESTRAINED_SINGLE_CURTAIN;
    const int movedTo = restrained ? LAYOUT_TWO_CURTAINS : LAYOUT_SINGLE_CURTAIN;
    if (m_LayoutToggled)
        SetReinforcementLayout(single);
    if (m_ReinforcementLayout == movedFrom) {
        SetReinforcementLayout(movedTo);
        m_LayoutToggled = TRUE;
    } else {
        m_LayoutToggled = FALSE;
    }
}

void CRetWall::SetReinforcementLayout(int layout)
{
    m_ReinforcementLayout = layout;
    HandlePropertyChange(ITEM_REINFORCEMENT_LAYOUT);
}

void CRetWall::AfterLoad(int)
{
    RefreshFromFields();
    if (!m_HasLateralSupport)
        return;
    // Converting before the rule runs keeps m_LayoutToggled FALSE. Were the rule to make this
    // move, switching support off later would turn the two curtains into a single one.
    if (m_ReinforcementLayout == LAYOUT_SINGLE_CURTAIN)
        SetReinforcementLayout(LAYOUT_TWO_CURTAINS);
    UpdateStemLayoutForRestraint();
}

// Callers cast the result without a check and use it at once, so the index must name an existing
// item of the type they expect.
CPropertyItem2* CRetWall::GetItem(int itemIndex) const
{
    CPropertyItem2* item = GetPropertyPage()->GetFieldItem(itemIndex);
    assert(item != nullptr && "an item of the wall's page");
    return item;
}

// Checks against the list, not the section count, so it can also return a section left over from a
// larger count.
CStemPiece* CRetWall::GetStemPiece(int index) const
{
    if (index < 0 || index >= m_StemSections.GetCount())
        return nullptr;
    return m_StemSections[index];
}

int CRetWall::GetStemSectionCount() const
{
    // The stored list index, taken within the list "1" to "8" whatever a file holds.
    constexpr long long kMostSections = 8;
    // Widening before the + 1 keeps a huge stored index from overflowing int. An index of 2 gives
    // 3 sections, -5 gives 1 and 200 gives 8.
    return static_cast<int>(std::clamp(static_cast<long long>(m_NumberOfStemSections) + 1, 1LL, kMostSections));
}

bool CRetWall::HasMasonryStemSection() const
{
    if (!IsMultiSection())
        return false;
    for (int i = 0; i < GetStemSectionCount(); ++i) {
        const CStemPiece* section = GetStemPiece(i);
        if (section != nullptr && section->m_Type == STEM_MASONRY)
            return true;
    }
    return false;
}

// A missing section counts as not masonry here, whereas HasMasonryStemSection passes over it.
bool CRetWall::AllStemSectionsMasonry() const
{
    if (!IsMultiSection())
        return false;
    for (int i = 0; i < GetStemSectionCount(); ++i) {
        const CStemPiece* section = GetStemPiece(i);
        if (section == nullptr || section->m_Type != STEM_MASONRY)
            return false;
    }
    return true;
}

// Adds up section heights from the bottom. With sections of 48 and 36, y = 48 gives section 0, or
// section 1 with preferUpper; y = 84 gives section 1 either way, as nothing lies above it.
CStemPiece* CRetWall::GetStemPieceAtHeight(double y, bool preferUpper) const
{
    const int count = GetStemSectionCount();
    if (!IsMultiSection() || m_StemSections.GetCount() < count || y < 0.0)
        return nullptr;
    double top = 0.0;
    for (int i = 0; i < count; ++i) {
        top += m_StemSections[i]->m_Height;
        const bool isTop = i == count - 1;
        if (y < top || (y == top && (!preferUpper || isTop)))
            return m_StemSections[i];
    }
    return nullptr;
}
