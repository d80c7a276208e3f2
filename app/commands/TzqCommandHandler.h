#pragma once
// The design program's command handler: the engineering handler with the session's Units, Load
// Combinations and Preferences, the help links, the wall drawer as its drawing manager, and the
// program's own commands. The Design commands run the model's design aids on the current
// project's wall under the wait cursor and, when the wall changed, recalculate and refresh the
// views; Create DXF File writes the wall's drawing to the file chosen; Alt+` shows the current
// document's save history; Design Preferences edits the design increments and bar preferences
// and stores them. The project and design commands are enabled only with an active
// project on a project page; Design Preferences always.

#include "app/commands/EngineeringCommandHandler.h"

class CTzqProjectCIP;

class CTzqCommandHandler : public CEngineeringCommandHandler {
public:
    // The design preferences are read from their key.
    explicit CTzqCommandHandler(CEngineeringWindowManager* windows);

    // A double click on a stem section's rectangle (its index) edits the section; on OK the
    // wall drops its cached geometry and the project recalculates. Clicks and drags do nothing.
    void OnRemoteWindowMouseEvent(int kind, WPARAM wParam, LPARAM lParam) override;

protected:
    // Each print command first chooses its report, which stays chosen for Print (57607).
    void OnPrintReport();
    void OnPreviewReport();
    void OnPrintFullPageDrawing();
    void OnPreviewFullPageDrawing();
    void OnUpdateNeedsProject(CCmdUI* commandUI);
    void OnUpdateAlwaysEnabled(CCmdUI* commandUI);
    void OnCreateDxfFile();
    // Asks for a name (not blank) and adds a load case of it, shown in the selectors.
    void OnAddLoadCase();
    // Lets the user choose a load case to remove, when there is more than one; the views let
    // go of the load cases before it goes, and show the first afterwards.
    void OnRemoveLoadCase();
    void OnChooseFootingReinforcement();
    void OnChooseStemReinforcement();
    void OnPositionKeyToEmbedStemBars();
    void OnSetAllEmbedmentLengths();
    void OnSetAllLapSpliceLengths();
    void OnSetBarCutoffLengths();
    void OnShowSaveHistory();
    // The design preferences' dialog; the preferences are written to their key afterwards,
    // whatever the dialog answered.
    void OnDesignPreferences();

private:
    void ChooseReport(int choice);
    // The current document's current project when it is a wall project; NULL otherwise.
    static CTzqProjectCIP* CurrentProject();
    void RecalculateAndRefresh(CTzqProjectCIP& project);

    DECLARE_MESSAGE_MAP()
};
