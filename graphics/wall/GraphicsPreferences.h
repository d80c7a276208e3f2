/*
 * Holds each preference as a public field with its default and offers it through two routes. The
 * description names the fields for the property pages and the registry, while drawing code reads
 * them through the getters of the provider interface, without knowing this class. The base class
 * carries the fields, description and getters; the derived class adds MFC serialization and the
 * switch to printer fonts. Both objects start with the screen's values, and the printer's is
 * changed afterwards.
 */
#pragma once
// The graphics preferences: the 34 colours and 14 fonts the wall drawings, view headers,
// calculation outlines and report tables are drawn with. The program keeps one object for the
// screen and one for the printer, which differ only in their fonts. Their pages show the
// colours alone; the colours are kept in the registry, the fonts always have their defaults.

#include "framework/drawing/WallDrawerPreferencesProvider.h"
#include "framework/preferences/DescribedPreferences.h"

// The two bases meet in the fields: CDescribedPreferences works on them by way of GetDescription
// and FieldOwner, CWallDrawerPreferencesProvider by way of the getters. A field left out of the
// description still draws with its default but is unknown to the pages and the registry.
class CGraphicsPreferences_ : public CDescribedPreferences, public CWallDrawerPreferencesProvider {
public:
    CGraphicsPreferences_();
    const CModelDescription& GetDescription() const override;
    // The getters read the fields at the time of the call, so a changed colour is seen by the next
    // call; a caller that keeps the value keeps the old colour.
    COLORREF GetConcreteOutlineColor() const override { return m_ConcreteOutlineColor; }
    COLORREF GetConcreteLightOutlineColor() const override { return m_ConcreteLightOutlineColor; }
    COLORREF GetConcreteFillColor() const override { return m_ConcreteFillColor; }
    COLORREF GetConcreteFillColor2() const override { return m_ConcreteFillColor2; }
    COLORREF GetMasonryOutlineColor() const override { return m_MasonryOutlineColor; }
    COLORREF GetMasonryFillColor() const override { return m_MasonryFillColor; }
    COLORREF GetWaterColor() const override { return m_WaterColor; }
    COLORREF GetSpecialBoundaryElementFillColor() const override { return m_SpecialBoundaryElementFillColor; }
    COLORREF GetRebarEndColor() const override { return m_RebarEndColor; }
    COLORREF GetRebarSideColor() const override { return m_RebarSideColor; }
    COLORREF GetRebarSideColor2() const override { return m_RebarSideColor2; }
    COLORREF GetHoopTieColor() const override { return m_HoopTieColor; }
    COLORREF GetCrosstieColor() const override { return m_CrosstieColor; }
    COLORREF GetLappedBarColor() const override { return m_LappedBarColor; }
    COLORREF GetDimensionColor() const override { return m_DimensionColor; }
    COLORREF GetAnnotationColor() const override { return m_AnnotationColor; }
    COLORREF GetBarLabelColor() const override { return m_BarLabelColor; }
    COLORREF GetBarLabelLeaderColor() const override { return m_BarLabelLeaderColor; }
    COLORREF GetForcePressureColor() const override { return m_ForcePressureColor; }
    COLORREF GetGroutedCellColor() const override { return m_GroutedCellColor; }
    COLORREF GetUngroutedCellColor() const override { return m_UngroutedCellColor; }
    COLORREF GetAppliedForceColor() const override { return m_AppliedForceColor; }
    COLORREF GetReactionColor() const override { return m_ReactionColor; }
    COLORREF GetCoordinateAxesColor() const override { return m_CoordinateAxesColor; }
    COLORREF GetBackfillColor() const override { return m_BackfillColor; }
    COLORREF GetCapacityPlotColor() const override { return m_CapacityPlotColor; }
    COLORREF GetAppliedForcePlotColor() const override { return m_AppliedForcePlotColor; }
    COLORREF GetShearPlotColor() const override { return m_ShearPlotColor; }
    COLORREF GetMomentPlotColor() const override { return m_MomentPlotColor; }
    COLORREF GetLateralSupportFillColor() const override { return m_LateralSupportFillColor; }
    COLORREF GetLateralSupportOutlineColor() const override { return m_LateralSupportOutlineColor; }
    COLORREF GetEquationsColor() const override { return m_EquationsColor; }
    COLORREF GetEquationHeadersColor() const override { return m_EquationHeadersColor; }
    COLORREF GetViewHeaderColor() const override { return m_ViewHeaderColor; }
    // Fonts are returned by value: a caller may alter its copy, for instance to shrink it, without
    // touching the preference.
    CLogFont GetDimensionFont() const override { return m_DimensionFont; }
    CLogFont GetAnnotationFont() const override { return m_AnnotationFont; }
    CLogFont GetForceFont() const override { return m_ForceFont; }
    CLogFont GetEquationFont() const override { return m_EquationFont; }
    CLogFont GetEquationGroupHeaderFont() const override { return m_EquationGroupHeaderFont; }
    CLogFont GetTableFont() const override { return m_TableFont; }
    CLogFont GetTableColumnHeaderFont() const override { return m_TableColumnHeaderFont; }
    CLogFont GetTableGroupHeaderFont() const override { return m_TableGroupHeaderFont; }
    CLogFont GetCalcOutlineFont() const override { return m_CalcOutlineFont; }
    CLogFont GetCaptionFont() const override { return m_CaptionFont; }
    CLogFont GetCoordAxesFont() const override { return m_CoordAxesFont; }
    CLogFont GetLoadCombinationsTableFont() const override { return m_LoadCombinationsTableFont; }
    CLogFont GetStabilityCheckHeaderFont() const override { return m_StabilityCheckHeaderFont; }
    CLogFont GetViewHeaderFont() const override { return m_ViewHeaderFont; }

    // The initialisers are the defaults of both objects, as UsePrinterFonts touches no colour.
    // They run before the constructor's body, which builds the property page.
    COLORREF m_ConcreteOutlineColor = RGB(0, 0, 0);
    COLORREF m_ConcreteLightOutlineColor = RGB(150, 150, 150);
    COLORREF m_ConcreteFillColor = RGB(240, 240, 240);
    // Shares its page label with the fill colour above but has a registry name of its own,
    // "Concrete Fill Color 2". Its default is darker, 200 against 240 in each channel.
    COLORREF m_ConcreteFillColor2 = RGB(200, 200, 200);
    COLORREF m_MasonryOutlineColor = RGB(0, 0, 0);
    COLORREF m_MasonryFillColor = RGB(240, 225, 225);
    COLORREF m_WaterColor = RGB(0, 0, 255);
    COLORREF m_SpecialBoundaryElementFillColor = RGB(230, 210, 210);
    COLORREF m_RebarEndColor = RGB(0, 0, 200);
    COLORREF m_RebarSideColor = RGB(150, 150, 255);
    // The second field labelled "Rebar Color (side)", stored under "Rebar Color (side) 2". It
    // starts paler than the first: 220, 220, 255 against 150, 150, 255.
    COLORREF m_RebarSideColor2 = RGB(220, 220, 255);
    COLORREF m_HoopTieColor = RGB(40, 180, 232);
    // Starts equal to the hoop tie colour, yet the two are separate preferences, and changing one
    // leaves the other alone.
    COLORREF m_CrosstieColor = RGB(40, 180, 232);
    COLORREF m_LappedBarColor = RGB(220, 220, 220);
    COLORREF m_DimensionColor = RGB(0, 128, 0);
    COLORREF m_AnnotationColor = RGB(0, 0, 0);
    COLORREF m_BarLabelColor = RGB(4, 67, 255);
    COLORREF m_BarLabelLeaderColor = RGB(151, 203, 255);
    COLORREF m_ForcePressureColor = RGB(128, 0, 0);
    // The same default as the second side colour of the rebar, with no link between the two
    // fields.
    COLORREF m_GroutedCellColor = RGB(220, 220, 255);
    COLORREF m_UngroutedCellColor = RGB(255, 255, 255);
    COLORREF m_AppliedForceColor = RGB(128, 0, 0);
    COLORREF m_ReactionColor = RGB(0, 0, 128);
    COLORREF m_CoordinateAxesColor = RGB(0, 0, 0);
    COLORREF m_BackfillColor = RGB(153, 51, 0);
    COLORREF m_CapacityPlotColor = RGB(0, 128, 0);
    COLORREF m_AppliedForcePlotColor = RGB(255, 0, 0);
    COLORREF m_ShearPlotColor = RGB(0, 0, 200);
    COLORREF m_MomentPlotColor = RGB(200, 0, 200);
    COLORREF m_LateralSupportFillColor = RGB(220, 255, 245);
    COLORREF m_LateralSupportOutlineColor = RGB(120, 155, 145);
    // The calculation text and its headers have separate colours, black and dark blue here.
    // CEngineeringDrawingManager keeps its own pair, which starts as red, so these values have to
    // be handed to it.
    COLORREF m_EquationsColor = RGB(0, 0, 0);
    COLORREF m_EquationHeadersColor = RGB(0, 0, 128);
    COLORREF m_ViewHeaderColor = RGB(120, 120, 120);
    // These are the screen's fonts: face, size and three flags. UsePrinterFonts assigns every one
    // of them anew for the printer, so a font added here needs a line there too, or the printer's
    // object keeps the screen's size.
    CLogFont m_DimensionFont{"Arial", 11, FALSE, FALSE, FALSE};
    CLogFont m_AnnotationFont{"Arial", 11, FALSE, FALSE, FALSE};
    CLogFont m_ForceFont{"Arial", 11, FALSE, FALSE, FALSE};
    CLogFont m_EquationFont{"Arial", 12, FALSE, FALSE, FALSE};
    CLogFont m_EquationGroupHeaderFont{"Verdana", 13, FALSE, TRUE, FALSE};
    CLogFont m_TableFont{"Arial", 12, FALSE, FALSE, FALSE};
    CLogFont m_TableColumnHeaderFont{"Arial", 13, TRUE, TRUE, FALSE};
    CLogFont m_TableGroupHeaderFont{"Tahoma", 12, TRUE, FALSE, FALSE};
    // This font has the same values in UsePrinterFonts, as do the table group header, coordinate
    // axes and load combinations table fonts. To change one of them for both devices, edit both
    // places.
    CLogFont m_CalcOutlineFont{"Times New Roman", 10, FALSE, FALSE, TRUE};
    CLogFont m_CaptionFont{"Arial Narrow", 12, TRUE, TRUE, FALSE};
    CLogFont m_CoordAxesFont{"Verdana", 9, TRUE, FALSE, FALSE};
    CLogFont m_LoadCombinationsTableFont{"Verdana", 7, FALSE, FALSE, FALSE};
    CLogFont m_StabilityCheckHeaderFont{"Verdana", 13, FALSE, FALSE, FALSE};
    CLogFont m_ViewHeaderFont{"Tahoma", 13, FALSE, FALSE, FALSE};

protected:
    // The address passes through void*, which loses its type, so it must be that of the class
    // whose member pointers the description holds. With two base classes, a pointer to the
    // provider base may have a different address, and the fields would then be looked for in the
    // wrong place.
    void* FieldOwner() override { return this; }
};

// The concrete class that the program creates. It adds no fields, so the description of its base
// covers it whole, and its implicit default constructor is the one MFC needs to create an object
// while reading an archive.
class CGraphicsPreferences : public CGraphicsPreferences_ {
    DECLARE_SERIAL(CGraphicsPreferences)
public:
    // The printer's fonts in place of the screen's; the colours stay.
    void UsePrinterFonts();
};

// The program's two objects, made on the first call; the printer's has the printer fonts.
CGraphicsPreferences* GetScreenGraphicsPreferences();
// Both getters lend a pointer that stays valid until ResetGraphicsPreferences; ask again after a
// reset instead of keeping it.
CGraphicsPreferences* GetPrinterGraphicsPreferences();
// Publishes both objects' colours and fonts for the code that draws with them.
void PublishGraphicsPreferences();
// Deletes both objects (and their publication), so that the next calls make fresh ones: for tests.
void ResetGraphicsPreferences();
