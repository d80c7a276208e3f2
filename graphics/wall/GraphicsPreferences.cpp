/*
 * Describes, creates and publishes the two preference objects. One static description ties the
 * fields to their labels and registry names through member pointers, so the same table serves both
 * objects. An object is made when its getter is first called, the printer's then having its fonts
 * replaced, and stays in a file-level pointer. Publishing hands out plain pointers to these
 * objects, so they have to be withdrawn before the objects are deleted.
 */
#include "graphics/wall/GraphicsPreferences.h"

#include <memory>

// The schema number goes into an MFC archive with the class, and reading an archive that has
// another number fails; raising it therefore shuts out objects archived before.
IMPLEMENT_SERIAL(CGraphicsPreferences, CObject, 0)

namespace {

// The sole owners of the two objects, null until the matching getter is first called and again
// after a reset. The getters and the publication lend the pointers out, so callers must not delete
// them.
std::unique_ptr<CGraphicsPreferences> g_screenPreferences;
std::unique_ptr<CGraphicsPreferences> g_printerPreferences;

} // namespace

CGraphicsPreferences_::CGraphicsPreferences_()
{
    // The field initialisers have run by now, so the defaults are in place. A virtual call made
    // from here reaches the overrides of this class, not those of a derived one, whose part is not
    // yet constructed.
    BuildPropertyPage(nullptr);
}

// Two pairs of colours share a label. The first of each pair keeps the shared registry name,
// which earlier versions wrote; the second has a name of its own and reads the shared one when
// its own is missing, so that neither loses its colour across a save.
const CModelDescription& CGraphicsPreferences_::GetDescription() const
{
    using C = CGraphicsPreferences_;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. It names members, not values, and thus holds nothing of a single object. A new
    // preference needs an entry here beside its field and getter, and a repeated label needs a
    // RegistryName of its own.
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Color<&C::m_ConcreteOutlineColor>("Concrete Outline Color").Help("")
            .Color<&C::m_ConcreteLightOutlineColor>("Concrete Light Outline Color").Help("")
            .Color<&C::m_ConcreteFillColor>("Concrete Fill Color").Help("")
            .Color<&C::m_ConcreteFillColor2>("Concrete Fill Color").Help("")
                .RegistryName("Concrete Fill Color 2", "Concrete Fill Color")
            .Color<&C::m_MasonryOutlineColor>("Masonry Outline Color").Help("")
            .Color<&C::m_MasonryFillColor>("Masonry Fill Color").Help("")
            .Color<&C::m_WaterColor>("Water Color").Help("")
            .Color<&C::m_SpecialBoundaryElementFillColor>("Special Boundary Element Fill Color").Help("")
            .Color<&C::m_RebarEndColor>("Rebar Color (end)").Help("")
            .Color<&C::m_RebarSideColor>("Rebar Color (side)").Help("")
            .Color<&C::m_RebarSideColor2>("Rebar Color (side)").Help("")
                .RegistryName("Rebar Color (side) 2", "Rebar Color (side)")
            .Color<&C::m_HoopTieColor>("Hoop Tie Color").Help("")
            .Color<&C::m_CrosstieColor>("Crosstie Color").Help("")
            .Color<&C::m_LappedBarColor>("Lapped Bar Color").Help("")
            .Color<&C::m_DimensionColor>("Dimension Color").Help("")
            .Color<&C::m_AnnotationColor>("Annotation Color").Help("")
            .Color<&C::m_BarLabelColor>("Bar Label").Help("")
            .Color<&C::m_BarLabelLeaderColor>("Bar Label Leader").Help("")
            .Color<&C::m_ForcePressureColor>("Force/Pressure Color").Help("")
            .Color<&C::m_GroutedCellColor>("Grouted Cell Color").Help("")
            .Color<&C::m_UngroutedCellColor>("Ungrouted Cell Color").Help("")
            .Color<&C::m_AppliedForceColor>("Applied Force Color").Help("")
            .Color<&C::m_ReactionColor>("Reaction Color").Help("")
            .Color<&C::m_CoordinateAxesColor>("Coordinate Axes Color").Help("")
            .Color<&C::m_BackfillColor>("Backfill Color").Help("")
            .Color<&C::m_CapacityPlotColor>("Capacity Plot Color").Help("")
            .Color<&C::m_AppliedForcePlotColor>("Applied Force Plot Color").Help("")
            .Color<&C::m_ShearPlotColor>("Shear Plot Color").Help("")
            .Color<&C::m_MomentPlotColor>("Moment Plot Color").Help("")
            .Color<&C::m_LateralSupportFillColor>("Lateral Support Fill").Help("")
            .Color<&C::m_LateralSupportOutlineColor>("Lateral Support Outline").Help("")
            .Color<&C::m_EquationsColor>("Equations").Help("")
            .Color<&C::m_EquationHeadersColor>("Equation Headers").Help("")
            .Color<&C::m_ViewHeaderColor>("View Header Color").Help("")
            .Font<&C::m_DimensionFont>("Dimension Font").Help("").Hidden()
            .Font<&C::m_AnnotationFont>("Annotation Font").Help("").Hidden()
            .Font<&C::m_ForceFont>("Force Font").Help("").Hidden()
            .Font<&C::m_EquationFont>("Equation Font").Help("").Hidden()
            .Font<&C::m_EquationGroupHeaderFont>("Equation Group Header Font").Help("").Hidden()
            .Font<&C::m_TableFont>("Table Font").Help("").Hidden()
            .Font<&C::m_TableColumnHeaderFont>("Table Column Header Font").Help("").Hidden()
            .Font<&C::m_TableGroupHeaderFont>("Table Group Header Font").Help("").Hidden()
            .Font<&C::m_CalcOutlineFont>("Calc Outline Font").Help("").Hidden()
            .Font<&C::m_CaptionFont>("Caption Font").Help("").Hidden()
            .Font<&C::m_CoordAxesFont>("Coord Axes Font").Help("").Hidden()
            .Font<&C::m_LoadCombinationsTableFont>("Load Combinations Table Font").Help("").Hidden()
            .Font<&C::m_StabilityCheckHeaderFont>("Stability Check Header").Help("").Hidden()
            .Font<&C::m_ViewHeaderFont>("View Header Font").Help("").Hidden()
            .Build();
    return description;
}

// Replaces all 14 fonts, though four get the values they have on the screen: the table group
// header, calc outline, coordinate axes and load combinations table fonts. The other ten change,
// as the dimension font does from 11 to 7.
void CGraphicsPreferences::UsePrinterFonts()
{
    m_DimensionFont = CLogFont("Arial", 7, FALSE, FALSE, FALSE);
    m_AnnotationFont = CLogFont("Arial", 8, FALSE, FALSE, FALSE);
    m_ForceFont = CLogFont("Arial", 8, FALSE, FALSE, FALSE);
    m_EquationFont = CLogFont("Arial", 8, FALSE, FALSE, FALSE);
    m_EquationGroupHeaderFont = CLogFont("Verdana", 8, FALSE, TRUE, FALSE);
    m_TableFont = CLogFont("Arial", 7, FALSE, FALSE, FALSE);
    // Besides going from 13 to 8, this font drops the second of its three flags, which the
    // screen's font sets; the caption font does the same.
    m_TableColumnHeaderFont = CLogFont("Arial", 8, TRUE, FALSE, FALSE);
    m_TableGroupHeaderFont = CLogFont("Tahoma", 12, TRUE, FALSE, FALSE);
    m_CalcOutlineFont = CLogFont("Times New Roman", 10, FALSE, FALSE, TRUE);
    m_CaptionFont = CLogFont("Arial Narrow", 9, TRUE, FALSE, FALSE);
    m_CoordAxesFont = CLogFont("Verdana", 9, TRUE, FALSE, FALSE);
    m_LoadCombinationsTableFont = CLogFont("Verdana", 7, FALSE, FALSE, FALSE);
    m_StabilityCheckHeaderFont = CLogFont("Verdana", 7, FALSE, FALSE, FALSE);
    m_ViewHeaderFont = CLogFont("Tahoma", 12, FALSE, FALSE, FALSE);
}

CGraphicsPreferences* GetScreenGraphicsPreferences()
{
    if (!g_screenPreferences)
        g_screenPreferences = std::make_unique<CGraphicsPreferences>();
    return g_screenPreferences.get();
}

CGraphicsPreferences* GetPrinterGraphicsPreferences()
{
    if (!g_printerPreferences) {
        g_printerPreferences = std::make_unique<CGraphicsPreferences>();
        // Done only when the object is made, so later calls return it as it stands, with any
        // changes since.
        g_printerPreferences->UsePrinterFonts();
    }
    return g_printerPreferences.get();
}

void PublishGraphicsPreferences()
{
    // The getters make whichever object does not exist yet, so this can be the first call of all.
    SetPublishedGraphicsPreferences(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
}

void ResetGraphicsPreferences()
{
    // Withdrawn first, since the published pointers would otherwise outlive their objects. Nothing
    // is published again until PublishGraphicsPreferences is called; the getters alone do not do
    // it.
    SetPublishedGraphicsPreferences(nullptr, nullptr);
    g_screenPreferences.reset();
    g_printerPreferences.reset();
}
