#pragma once
// The wall's cross-section as a DXF drawing: the concrete outline of footing, key and stem, the
// bars with a label per bar group, the bars seen end-on as circles and six dimensions, on the
// layers "Outline", "Rebar" and "Dimensions", in inches with the origin at the footing's bottom
// toe corner.

#include "platform/mfc/String.h"

class CRetWall;
class CUserInterface;

enum class EWallDxfExportResult {
    succeeded,
    openFailed, // the file could not be made
    writeFailed,
};

// Writes the drawing to a temporary file beside the path and puts it in the path's place only
// when every part of it was written; otherwise nothing is left behind and a file already at
// the path stays as it was.
EWallDxfExportResult ExportWallDxf(const CRetWall& wall, const CString& path);

// The save dialog of the "Create DXF File" command.
inline constexpr const char* kWallDxfDialogTitle = "Save DXF File As";
inline constexpr const char* kWallDxfDialogFilter = "DXF file format(*.dxf) |*.dxf|All Files (*.*)|*.*||";

// The command after its save dialog: a name without an extension gets ".dxf", the wall is
// written there and the user is told how it went.
EWallDxfExportResult CreateWallDxfFile(const CRetWall& wall, const CString& chosenName, CUserInterface& ui);
