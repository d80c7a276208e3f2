#pragma once
// CWallDrawerPreferencesProvider: the colours and fonts the wall drawings, the view headers and
// the report tables are drawn with. The program keeps two, for the screen and for the printer,
// and publishes them here for the code that draws with them.

#include "platform/gdi/LogFont.h"
#include "platform/win32/WinTypes.h"

class CWallDrawerPreferencesProvider {
public:
    virtual ~CWallDrawerPreferencesProvider() = default;

    virtual COLORREF GetConcreteOutlineColor() const = 0;
    virtual COLORREF GetConcreteLightOutlineColor() const = 0;
    virtual COLORREF GetConcreteFillColor() const = 0;
    virtual COLORREF GetConcreteFillColor2() const = 0;
    virtual COLORREF GetMasonryOutlineColor() const = 0;
    virtual COLORREF GetMasonryFillColor() const = 0;
    virtual COLORREF GetWaterColor() const = 0;
    virtual COLORREF GetSpecialBoundaryElementFillColor() const = 0;
    virtual COLORREF GetRebarEndColor() const = 0;
    virtual COLORREF GetRebarSideColor() const = 0;
    virtual COLORREF GetRebarSideColor2() const = 0;
    virtual COLORREF GetHoopTieColor() const = 0;
    virtual COLORREF GetCrosstieColor() const = 0;
    virtual COLORREF GetLappedBarColor() const = 0;
    virtual COLORREF GetDimensionColor() const = 0;
    virtual COLORREF GetAnnotationColor() const = 0;
    virtual COLORREF GetBarLabelColor() const = 0;
    virtual COLORREF GetBarLabelLeaderColor() const = 0;
    virtual COLORREF GetForcePressureColor() const = 0;
    virtual COLORREF GetGroutedCellColor() const = 0;
    virtual COLORREF GetUngroutedCellColor() const = 0;
    virtual COLORREF GetAppliedForceColor() const = 0;
    virtual COLORREF GetReactionColor() const = 0;
    virtual COLORREF GetCoordinateAxesColor() const = 0;
    virtual COLORREF GetBackfillColor() const = 0;
    virtual COLORREF GetCapacityPlotColor() const = 0;
    virtual COLORREF GetAppliedForcePlotColor() const = 0;
    virtual COLORREF GetShearPlotColor() const = 0;
    virtual COLORREF GetMomentPlotColor() const = 0;
    virtual COLORREF GetLateralSupportFillColor() const = 0;
    virtual COLORREF GetLateralSupportOutlineColor() const = 0;
    virtual COLORREF GetEquationsColor() const = 0;
    virtual COLORREF GetEquationHeadersColor() const = 0;
    virtual COLORREF GetViewHeaderColor() const = 0;

    // Copies: changing one changes no preference.
    virtual CLogFont GetDimensionFont() const = 0;
    virtual CLogFont GetAnnotationFont() const = 0;
    virtual CLogFont GetForceFont() const = 0;
    virtual CLogFont GetEquationFont() const = 0;
    virtual CLogFont GetEquationGroupHeaderFont() const = 0;
    virtual CLogFont GetTableFont() const = 0;
    virtual CLogFont GetTableColumnHeaderFont() const = 0;
    virtual CLogFont GetTableGroupHeaderFont() const = 0;
    virtual CLogFont GetCalcOutlineFont() const = 0;
    virtual CLogFont GetCaptionFont() const = 0;
    virtual CLogFont GetCoordAxesFont() const = 0;
    virtual CLogFont GetLoadCombinationsTableFont() const = 0;
    virtual CLogFont GetStabilityCheckHeaderFont() const = 0;
    virtual CLogFont GetViewHeaderFont() const = 0;
};

// The accessors in the order of the preferences: the colours, then the fonts.
using TPreferenceColor = COLORREF (CWallDrawerPreferencesProvider::*)() const;
using TPreferenceFont = CLogFont (CWallDrawerPreferencesProvider::*)() const;
inline constexpr int kPreferenceColorCount = 34;
inline constexpr int kPreferenceFontCount = 14;
inline constexpr TPreferenceColor kPreferenceColors[kPreferenceColorCount] = {
    &CWallDrawerPreferencesProvider::GetConcreteOutlineColor,
    &CWallDrawerPreferencesProvider::GetConcreteLightOutlineColor,
    &CWallDrawerPreferencesProvider::GetConcreteFillColor,
    &CWallDrawerPreferencesProvider::GetConcreteFillColor2,
    &CWallDrawerPreferencesProvider::GetMasonryOutlineColor,
    &CWallDrawerPreferencesProvider::GetMasonryFillColor,
    &CWallDrawerPreferencesProvider::GetWaterColor,
    &CWallDrawerPreferencesProvider::GetSpecialBoundaryElementFillColor,
    &CWallDrawerPreferencesProvider::GetRebarEndColor,
    &CWallDrawerPreferencesProvider::GetRebarSideColor,
    &CWallDrawerPreferencesProvider::GetRebarSideColor2,
    &CWallDrawerPreferencesProvider::GetHoopTieColor,
    &CWallDrawerPreferencesProvider::GetCrosstieColor,
    &CWallDrawerPreferencesProvider::GetLappedBarColor,
    &CWallDrawerPreferencesProvider::GetDimensionColor,
    &CWallDrawerPreferencesProvider::GetAnnotationColor,
    &CWallDrawerPreferencesProvider::GetBarLabelColor,
    &CWallDrawerPreferencesProvider::GetBarLabelLeaderColor,
    &CWallDrawerPreferencesProvider::GetForcePressureColor,
    &CWallDrawerPreferencesProvider::GetGroutedCellColor,
    &CWallDrawerPreferencesProvider::GetUngroutedCellColor,
    &CWallDrawerPreferencesProvider::GetAppliedForceColor,
    &CWallDrawerPreferencesProvider::GetReactionColor,
    &CWallDrawerPreferencesProvider::GetCoordinateAxesColor,
    &CWallDrawerPreferencesProvider::GetBackfillColor,
    &CWallDrawerPreferencesProvider::GetCapacityPlotColor,
    &CWallDrawerPreferencesProvider::GetAppliedForcePlotColor,
    &CWallDrawerPreferencesProvider::GetShearPlotColor,
    &CWallDrawerPreferencesProvider::GetMomentPlotColor,
    &CWallDrawerPreferencesProvider::GetLateralSupportFillColor,
    &CWallDrawerPreferencesProvider::GetLateralSupportOutlineColor,
    &CWallDrawerPreferencesProvider::GetEquationsColor,
    &CWallDrawerPreferencesProvider::GetEquationHeadersColor,
    &CWallDrawerPreferencesProvider::GetViewHeaderColor,
};
inline constexpr TPreferenceFont kPreferenceFonts[kPreferenceFontCount] = {
    &CWallDrawerPreferencesProvider::GetDimensionFont,
    &CWallDrawerPreferencesProvider::GetAnnotationFont,
    &CWallDrawerPreferencesProvider::GetForceFont,
    &CWallDrawerPreferencesProvider::GetEquationFont,
    &CWallDrawerPreferencesProvider::GetEquationGroupHeaderFont,
    &CWallDrawerPreferencesProvider::GetTableFont,
    &CWallDrawerPreferencesProvider::GetTableColumnHeaderFont,
    &CWallDrawerPreferencesProvider::GetTableGroupHeaderFont,
    &CWallDrawerPreferencesProvider::GetCalcOutlineFont,
    &CWallDrawerPreferencesProvider::GetCaptionFont,
    &CWallDrawerPreferencesProvider::GetCoordAxesFont,
    &CWallDrawerPreferencesProvider::GetLoadCombinationsTableFont,
    &CWallDrawerPreferencesProvider::GetStabilityCheckHeaderFont,
    &CWallDrawerPreferencesProvider::GetViewHeaderFont,
};

// The screen's and the printer's preferences as the program published them; NULL until then.
void SetPublishedGraphicsPreferences(const CWallDrawerPreferencesProvider* screen,
                                     const CWallDrawerPreferencesProvider* printer);
const CWallDrawerPreferencesProvider* GetPublishedScreenGraphicsPreferences();
const CWallDrawerPreferencesProvider* GetPublishedPrinterGraphicsPreferences();
