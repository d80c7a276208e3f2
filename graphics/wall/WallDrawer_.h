#pragma once
// CWallDrawer_: what the wall drawer draws from: its drawing context (the project's inputs and
// results, the selected load case and load combinations, and the parts of them the pictures
// show), the colours and fonts of the screen's or the printer's preferences made for the device
// at hand, its 47 graphics engines and the routines that fill them, and the conditions of the
// selected load case. The drawing itself is CWallDrawer's.

#include "framework/drawing/CombinationSelector.h"
#include "framework/drawing/WallDrawerPreferencesProvider.h"
#include "framework/report/RemoteDrawReportItem.h"
#include "graphics/engine/GraphicsEngine.h"
#include "graphics/wall/EngineeringDrawingManager.h"
#include "model/project/TzqConditions.h"

#include <array>
#include <memory>
#include <optional>

class CDisplayGroupedEquationCollection;
class CForce2DCollection;
class CForceCalcs;
class CLoadSet;
class CResultsCIP;
class CRetWall;
class CSoilWeights;
class CStabilityResults;
class CStrengthResults;
class CUserInputsCIP;
class CWallWeights;

class CWallDrawer_ : public CEngineeringDrawingManager,
                     public CRemoteDrawReportItemTarget,
                     public CCombinationSelector {
public:
    static constexpr int kEngineCount = 47;

    // The drawer's colours, in the order of the preferences.
    enum EColor {
        colorConcreteOutline, colorConcreteLightOutline, colorConcreteFill, colorConcreteFill2, colorMasonryOutline,
        colorMasonryFill, colorWater, colorSpecialBoundaryElementFill, colorRebarEnd, colorRebarSide,
        colorRebarSide2, colorHoopTie, colorCrosstie, colorLappedBar, colorDimension, colorAnnotation,
        colorBarLabel, colorBarLabelLeader, colorForcePressure, colorGroutedCell, colorUngroutedCell,
        colorAppliedForce, colorReaction, colorCoordinateAxes, colorBackfill, colorCapacityPlot,
        colorAppliedForcePlot, colorShearPlot, colorMomentPlot, colorLateralSupportFill,
        colorLateralSupportOutline, colorEquations, colorEquationHeaders, colorViewHeader
    };
    // The drawer's fonts, in the order of the preferences.
    enum EFont {
        fontDimension, fontAnnotation, fontForce, fontEquation, fontEquationGroupHeader, fontTable,
        fontTableColumnHeader, fontTableGroupHeader, fontCalcOutline, fontCaption, fontCoordAxes,
        fontLoadCombinationsTable, fontStabilityCheckHeader, fontViewHeader
    };
    // Where the entities of a view come from.
    enum EProvider { providerWall, providerLoadSet, providerWallWeights, providerSoilWeights };
    // The force lists the views show.
    enum EForceList {
        forcesNone,
        forcesBackfill1, forcesBackfill2, forcesBackfill3, forcesBackfill4,
        forcesPassive1, forcesPassive2,
        forcesWater1, forcesWater2, forcesWater3, forcesWater4,
        forcesSurcharge1, forcesSurcharge2, forcesSurcharge3, forcesSurcharge4,
        forcesLineStrip1, forcesLineStrip2, forcesLineStrip3, forcesLineStrip4,
        forcesLateral1, forcesLateral2,
        forcesAxial,
        forcesSeismic1, forcesSeismic2, forcesSeismic3, forcesSeismic4,
        forcesBearing1, forcesBearing2, forcesBearing3,
        forcesWallWeights, forcesSoilWeights,
        forcesStem
    };

    CWallDrawer_();
    ~CWallDrawer_() override;
    CWallDrawer_(const CWallDrawer_&) = delete;
    CWallDrawer_& operator=(const CWallDrawer_&) = delete;

    // Points the drawer at a project and its selections (-1: none): the load case, the strength
    // combination pair and the stability combination. Indices out of range select nothing;
    // without results nothing of them is selected. Every change refreshes the conditions.
    // During a print job the new selection is the one the job's end puts back.
    void SetDrawingContext(CUserInputsCIP* inputs, CResultsCIP* results, int loadCaseIndex, int strengthIndex,
                           int stabilityIndex);
    // Selects the strength results of that index alone (none out of range or without results).
    void SetStrengthResults(int index) override;
    // The stability results the detailed report draws one record after another with: that
    // index's in the drawer's results, none out of range or without results.
    void SetCurrentStabilityResults(int index) override;
    // The report's drawings select their own combinations as they print; the end of the print
    // job or preview puts back the strength and current stability results it began with.
    void BeginPrintJob() override;
    void EndPrintJob() override;

    // The screen's and the printer's preferences (borrowed).
    void SetPreferencesProviders(const CWallDrawerPreferencesProvider* screen,
                                 const CWallDrawerPreferencesProvider* printer);
    // The printer's preferences for a printing device or when asked, else the screen's: their
    // colours, their fonts made for the device and the style's sizes. Without preferences the
    // previous colours and fonts stay.
    void UpdateStyles(CDC* dc, bool forPrinter);
    // The current preferences; the screen's before any.
    const CWallDrawerPreferencesProvider* GetPreferencesProvider() const;

    void DrawItem(int itemId, CDC* dc, CRect rect, INT_PTR param) override { DrawRemoteItem(dc, rect, itemId, param); }
    // A calculation list's size (inches) in the equation fonts of the screen's preferences, or
    // the printer's while printing is prepared: its natural size, or with its lines split to the
    // width it comes in with; false, and the outputs left alone, for any other item and for a
    // list without its source.
    bool MeasureItem(int itemId, double* width, double* height, INT_PTR param) override;

    // The item hook, once before the drawer draws an item (for a view once its engines know
    // their rectangles) and once after it; the hand-made parts of the items are drawn here.
    virtual void DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before) {}

    CUserInputsCIP* GetInputs() const { return m_inputs; }
    CRetWall* GetWall() const;
    CLoadSet* GetLoadSet() const { return m_loadSet; }
    CResultsCIP* GetResults() const { return m_results; }
    CForceCalcs* GetForceCalcs() const { return m_forceCalcs; }
    CStrengthResults* GetSelectedStrengthResults() const { return m_strengthResults; }
    CStabilityResults* GetSelectedStabilityResults() const { return m_stabilityResults; }
    CStabilityResults* GetCurrentStabilityResults() const { return m_currentStabilityResults; }
    CTzqConditions* GetConditions() const { return m_conditions.get(); }
    // The source of a calculation list by its item id; NULL for none.
    const CDisplayGroupedEquationCollection* GetCalculationSource(int itemId) const;
    const CForce2DCollection* GetForceList(EForceList list) const;

    CGraphicsEngine& GetEngine(int index) { return m_engines.at(static_cast<size_t>(index)); }
    COLORREF GetColor(EColor color) const { return m_colors[color]; }
    CFont* GetFont(EFont font) { return &m_fonts[font]; }

protected:
    // The two colours handed to SetFonts by every Draw; the hook keeps them current.
    COLORREF m_hookColors[2] = {0, 0};

    // The conditions object of the drawer; tests give one of their own.
    virtual std::unique_ptr<CTzqConditions> CreateConditions() const;
    // Empties the engine and adds what its view shows, with the engine's angle.
    void FillEngine(int index, double angle);
    const CGraphicsEntityProvider* GetProvider(EProvider provider) const;

private:
    void UpdateConditions();
    void BuildCalculationSources();
    void DropCalculationSources();

    // The drawing context; borrowed.
    CUserInputsCIP* m_inputs = nullptr;
    CLoadSet* m_loadSet = nullptr;
    CResultsCIP* m_results = nullptr;
    CForceCalcs* m_forceCalcs = nullptr;
    CStrengthResults* m_strengthResults = nullptr;
    CStabilityResults* m_stabilityResults = nullptr;
    CStabilityResults* m_currentStabilityResults = nullptr;
    // The indices of the strength and current stability results (-1: none), and those a print
    // job under way puts back.
    struct TSelection {
        int strength = -1;
        int currentStability = -1;
    };
    TSelection m_selection;
    std::optional<TSelection> m_printJobSelection;
    // The pressure managers' equations, gathered when the context changes.
    struct TCalculationSources;
    std::unique_ptr<TCalculationSources> m_sources;

    std::array<CGraphicsEngine, kEngineCount> m_engines;
    std::array<COLORREF, kPreferenceColorCount> m_colors{};
    std::array<CFont, kPreferenceFontCount> m_fonts;
    const CWallDrawerPreferencesProvider* m_currentProvider = nullptr;
    const CWallDrawerPreferencesProvider* m_screenProvider = nullptr;
    const CWallDrawerPreferencesProvider* m_printerProvider = nullptr;
    std::unique_ptr<CTzqConditions> m_conditions;
};
