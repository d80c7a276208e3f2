/*
 * Holds the reinforcement choices and answers which bar size and spacing meet a required steel
 * area per length. The constructor fills the default lists and then builds a property page whose
 * items are bound to the object's own fields, so a page edit and the search work on the same
 * values. SelectBarSizeAndSpacing asks GetWidestSpacingProviding about each allowed size and keeps
 * the leanest result. The registry methods are written by hand and must agree with each other on
 * value names and layout.
 */
#include "framework/preferences/RebarDesignPreferences.h"

#include "framework/core/RegistryKey.h"
#include "framework/materials/BarSelectionPropertyItem2.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/BarSpacingPropertyItem2.h"
#include "framework/units/QuantityPropertyItem2.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

IMPLEMENT_DYNAMIC(CRebarDesignPreferences, CObject)

namespace {

// The positions match ESpacingType: 0 is the increment text, 1 the specific values text.
const char* const kSpacingTypeTexts[] = {"Set Increment", "Specific Values"};
const CTextListDropListProvider kSpacingTypeChoices(kSpacingTypeTexts);

// These are positions passed to GetRebarSize, which the registry loops run from 0 to
// REBAR_SIZE_COUNT.
constexpr ETRebarSize kDefaultBarSizes[] = {2, 3, 4, 5, 6, 7};
constexpr double kDefaultSpacings[] = {3, 4, 6, 8, 9, 10, 12, 15, 18};

// Names shared by writing and reading; some differ from the page labels, and changing one cuts off
// the settings already stored under it.
const char* const kBarSizesKey = "Bar Sizes";
const char* const kSpacingTypeValue = "Bar Spacing Type";
const char* const kSpacingIncrementValue = "Bar Spacing Increment";
const char* const kMaximumSpacingValue = "Max Bar Spacing";
const char* const kSpecificSpacingsValue = "Specified Bar Spacings";

// Appends an item and numbers it one below its slot, because the group already sits in slot 0: the
// first labelled item gets id 0, the fifth id 4. The returned pointer stays valid as the vector
// grows, since the vector moves only the owning pointers.
template <class TItem>
TItem* Labelled(std::vector<std::unique_ptr<CPropertyItem2>>& items, const char* label, const char* help)
{
    auto item = std::make_unique<TItem>(label);
    item->m_id = static_cast<int>(items.size()) - 1;
    item->m_helpText = help;
    TItem* added = item.get();
    items.push_back(std::move(item));
    return added;
}

} // namespace

// Creation order must follow EItem, because GetGroupItem finds items by position. The items keep
// addresses of fields in the preferences, which therefore must outlive the page.
CRebarDesignPreferences::CRebarDesignPreferencesProperties::CRebarDesignPreferencesProperties(
    CRebarDesignPreferences& preferences)
{
    m_items.push_back(std::make_unique<CPropertyItemGroup2>("Reinforcement"));
    auto* sizes = Labelled<CBarSelectionPropertyItem2>(
        m_items, "Bar Sizes", "Sets which bar sizes the the design process can choose from when designing reinforcement.");
    sizes->BindValue(&preferences.m_BarSizes);
    auto* type = Labelled<CDropListPropertyItem2>(
        m_items, "Bar Spacing Type",
        "Choose whether to have bar spacing selected from a specified group of possible spacings, or to have a "
        "spacing calculated as a multiple of a given increment.");
    type->m_provider = &kSpacingTypeChoices;
    type->m_boundItemData = &preferences.m_SpacingType;
    auto* increment = Labelled<CQuantityPropertyItem2>(m_items, "Bar Spacing Increment",
                                                       "Bar spacings will be calculated as a multiple of this value.");
    increment->BindValue(&preferences.m_SpacingIncrement);
    auto* maximum =
        Labelled<CQuantityPropertyItem2>(m_items, "Maximum Bar Spacing", "Maximum value of the calculated bar spacing.");
    maximum->BindValue(&preferences.m_MaximumSpacing);
    auto* spacings = Labelled<CBarSpacingPropertyItem2>(m_items, "Bar Spacings",
                                                        "Specify specific bar spacings that the program can use.");
    spacings->BindValue(&preferences.m_SpecificSpacings);
    // The spacing type decides which items apply: increment and maximum go with the calculated
    // spacings, the list with the specific values.
    increment->AddDependencyValue(type, SPACING_SET_INCREMENT);
    maximum->AddDependencyValue(type, SPACING_SET_INCREMENT);
    spacings->AddDependencyValue(type, SPACING_SPECIFIC_VALUES);

    auto* group = static_cast<CPropertyItemGroup2*>(GetGroup());
    // Starts at 1 so that the group is not added to itself.
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        group->AddItem(m_items[i].get());
        m_items[i]->Attach(this);
    }
    AddItem(group);
}

CRebarDesignPreferences::CRebarDesignPreferencesProperties::~CRebarDesignPreferencesProperties() = default;

CRebarDesignPreferences::CRebarDesignPreferences()
{
    for (ETRebarSize size : kDefaultBarSizes)
        m_BarSizes.Add(size);
    for (double spacing : kDefaultSpacings)
        m_SpecificSpacings.Add(spacing);
    // Built last, from filled lists. As the last declared member, the page is also destroyed
    // before the fields its items point to.
    m_Properties = std::make_unique<CRebarDesignPreferencesProperties>(*this);
}

CRebarDesignPreferences::~CRebarDesignPreferences() = default;

const CModelDescription& CRebarDesignPreferences::GetDescription() const
{
    using C = CRebarDesignPreferences;
    // Built once and shared by every instance, which works because it names members, not
    // addresses. The two fields opt out of page items and registry because this class handles both
    // itself.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Int<&C::m_SpacingType>("Bar Spacing Type").NoItem().NoRegistry()
        .Double<&C::m_SpacingIncrement>("Bar Spacing Increment").NoItem().NoRegistry()
        .Build();
    return description;
}

void CRebarDesignPreferences::SetLengthQuantity(const CQuantity* quantity)
{
    // The casts rely on the item types the page constructor creates at these positions.
    for (int item : {ITEM_SPACING_INCREMENT, ITEM_MAXIMUM_SPACING})
        static_cast<CQuantityPropertyItem2*>(m_Properties->GetGroupItem(item))->SetQuantity(quantity);
    static_cast<CBarSpacingPropertyItem2*>(m_Properties->GetGroupItem(ITEM_SPACINGS))->SetQuantity(quantity);
}

double CRebarDesignPreferences::GetWidestSpacingProviding(double barArea, double requiredAreaPerLength) const
{
    // The test for a positive spacing comes first, so a zero or negative list entry never reaches
    // the division and is never chosen.
    auto provides = [&](double spacing) { return spacing > 0.0 && barArea / spacing >= requiredAreaPerLength; };
    if (m_SpacingType == SPACING_SPECIFIC_VALUES) {
        // The list need not be sorted: every entry is tested, and 0 remains when none provides
        // enough.
        double widest = 0.0;
        for (INT_PTR i = 0; i < m_SpecificSpacings.GetSize(); ++i)
            if (provides(m_SpecificSpacings[i]) && m_SpecificSpacings[i] > widest)
                widest = m_SpecificSpacings[i];
        return widest;
    }
    // Multiples of the increment up to the maximum, then the maximum itself: the widest one is
    // worked out rather than listed, so a tiny increment cannot stall the search.
    const double increment = m_SpacingIncrement;
    // Written as a negation so that a NaN increment is refused too. Past this point the maximum is
    // at least the increment, hence positive.
    if (!(increment > 0.0) || increment > m_MaximumSpacing)
        return 0.0;
    // The maximum counts as a candidate even when it is no multiple of the increment. With a bar
    // area of zero or more, a requirement of zero also ends here, so it never becomes the divisor
    // below.
    if (provides(m_MaximumSpacing))
        return m_MaximumSpacing;
    // Two to the power 53: above it a double can no longer hold every whole number, and adding 1
    // to the count might change nothing.
    constexpr double kLargestExactCount = 9007199254740992.0;
    // Area 0.31, requirement 0.04, increment 3 and maximum 18 give 7.75 / 3, rounded down to 2.
    // Three steps, 9, provide only 0.034, so the answer is 6.
    double count = std::floor(std::min(barArea / requiredAreaPerLength, m_MaximumSpacing) / increment);
    count = std::min(count, kLargestExactCount);
    // Rounding in the divisions can put the count one step off, so the neighbouring multiple is
    // checked with the same test the caller relies on.
    if ((count + 1) * increment <= m_MaximumSpacing && provides((count + 1) * increment))
        ++count;
    else if (count >= 1 && !provides(count * increment))
        --count;
    return count >= 1 ? count * increment : 0.0;
}

BOOL CRebarDesignPreferences::SelectBarSizeAndSpacing(double requiredAreaPerLength, ETRebarSize& size,
                                                      double& spacing) const
{
    if (m_BarSizes.GetSize() == 0 || m_SpecificSpacings.GetSize() == 0)
        return FALSE;
    double best = std::numeric_limits<double>::max();
    for (INT_PTR i = 0; i < m_BarSizes.GetSize(); ++i) {
        const double area = GetRebarSize(m_BarSizes[i]).GetArea();
        const double widest = GetWidestSpacingProviding(area, requiredAreaPerLength);
        // The strict comparison lets the earlier size in the list win a tie. For a requirement of
        // 0.033 and the default spacings, area 0.20 at 6 gives 0.0333 and beats area 0.31 at 9
        // with 0.0344.
        if (widest > 0.0 && area / widest < best) {
            best = area / widest;
            size = m_BarSizes[i];
            spacing = widest;
        }
    }
    return best != std::numeric_limits<double>::max();
}

void CRebarDesignPreferences::WriteToRegistry(CRegistryKey& parent) const
{
    CRegistryKey sizes;
    if (sizes.Create(kBarSizesKey, parent.GetHandle()) == ERROR_SUCCESS) {
        sizes.SetDefaultDWORD(static_cast<DWORD>(m_BarSizes.GetSize()));
        // Writes 0 for sizes not chosen as well, so that a switch stored earlier as 1 is turned
        // off.
        for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
            bool chosen = false;
            for (INT_PTR i = 0; i < m_BarSizes.GetSize() && !chosen; ++i)
                chosen = m_BarSizes[i] == size;
            sizes.SetDWORD(GetRebarSize(size).GetName(), chosen ? 1 : 0);
        }
    }
    parent.SetInt(kSpacingTypeValue, m_SpacingType);
    parent.SetDouble(kSpacingIncrementValue, m_SpacingIncrement);
    parent.SetDouble(kMaximumSpacingValue, m_MaximumSpacing);
    if (m_SpecificSpacings.GetSize() > 0)
        parent.SetBinary(kSpecificSpacingsValue, reinterpret_cast<const BYTE*>(m_SpecificSpacings.GetData()),
                         static_cast<DWORD>(m_SpecificSpacings.GetSize() * sizeof(double)));
}

void CRebarDesignPreferences::ReadFromRegistry(CRegistryKey& parent)
{
    CRegistryKey sizes;
    if (sizes.Open(kBarSizesKey, parent.GetHandle()) == ERROR_SUCCESS) {
        // Gathered apart and copied over at the end, so the chosen sizes come back in catalogue
        // order; the stored count is not consulted.
        TETRebarSizeArray chosen;
        for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
            DWORD value = 0;
            if (sizes.QueryDWORD(GetRebarSize(size).GetName(), value) == ERROR_SUCCESS && value != 0)
                chosen.Add(size);
        }
        m_BarSizes.Copy(chosen);
    }
    // Read into a local first, so that a number outside the two known types never reaches the
    // field.
    int type = m_SpacingType;
    if (parent.QueryInt(kSpacingTypeValue, type) == ERROR_SUCCESS &&
        (type == SPACING_SET_INCREMENT || type == SPACING_SPECIFIC_VALUES))
        m_SpacingType = type;
    parent.QueryFiniteDouble(kSpacingIncrementValue, m_SpacingIncrement);
    parent.QueryFiniteDouble(kMaximumSpacingValue, m_MaximumSpacing);
    std::vector<BYTE> bytes;
    // The list comes last because a bad one ends the method. The bytes must make up whole doubles:
    // the nine default spacings take 72.
    if (parent.QueryBinary(kSpecificSpacingsValue, bytes) != ERROR_SUCCESS || bytes.empty() ||
        bytes.size() % sizeof(double) != 0)
        return;
    std::vector<double> spacings(bytes.size() / sizeof(double));
    std::memcpy(spacings.data(), bytes.data(), bytes.size());
    // One infinite or NaN entry rejects the whole list, and the current spacings stay.
    if (!std::all_of(spacings.begin(), spacings.end(), [](double spacing) { return std::isfinite(spacing); }))
        return;
    m_SpecificSpacings.RemoveAll();
    for (double spacing : spacings)
        m_SpecificSpacings.Add(spacing);
}
