#pragma once
// A small writer of ASCII DXF drawings: the sections, the tables of line types, layers and text
// styles, the entities LINE, CIRCLE, POINT, SOLID and TEXT, and linear dimensions written as
// plain entities in a dimension style kept in memory (the DIMSTYLE table stays empty).
// Every operation answers 1 when all it wrote was written and 0 otherwise; a call at the wrong
// place, with a NULL handle, record or text, or with a value that is not finite writes nothing
// and leaves the state as it was. Nothing throws. Doubles are written with six decimals and a
// point whatever the user's locale, and every line ends in CR LF.

#include "platform/mfc/String.h"

#include <array>

enum EDxfSection : int {
    DXF_SECTION_HEADER = 1,
    DXF_SECTION_TABLES = 4,
    DXF_SECTION_BLOCKS = 8,
    DXF_SECTION_ENTITIES = 16,
};

enum EDxfTable : int {
    DXF_TABLE_DIMSTYLE = 4,
    DXF_TABLE_LAYER = 8,
    DXF_TABLE_LTYPE = 16,
    DXF_TABLE_STYLE = 32,
};

enum EDxfColor : int {
    DXF_COLOR_BYBLOCK = 0,
    DXF_COLOR_BYLAYER = 256,
};

// A text's justification word: horizontal code (group 72) in the low byte, vertical code
// (group 73) in the second.
enum EDxfJustification : int {
    DXF_JUSTIFY_DEFAULT = 0,
    DXF_JUSTIFY_MIDDLE = 4,
};

// Where a dimension's text goes; any other value writes neither line nor text.
enum EDxfTextPlacement : int {
    DXF_TEXT_IN_LINE_GAP = 0,
    DXF_TEXT_ABOVE_LINE = 1,
};

// The longest layer, line-type and dimension-style name the writer selects.
inline constexpr int kDxfMaxNameLength = 31;
inline constexpr int kDxfMaxLineTypeElements = 30;

struct DxfLineTypeRecord {
    CString name;
    int flags = 0;
    CString description;
    int elementCount = 0;
    double patternLength = 0.0;
    // A dash is positive, a gap negative, a dot 0.0.
    std::array<double, kDxfMaxLineTypeElements> elements{};
};

struct DxfTextStyleRecord {
    CString name;
    CString fontFile;
    int flags = 0;
    int generationFlags = 0;
    double fixedHeight = 0.0; // 0.0: not fixed
    double widthFactor = 0.0;
    double lastHeight = 0.0;
    double obliqueAngle = 0.0;
};

struct DxfDimensionStyleRecord {
    CString name;
    int dimensionLineColor = 0; // also the arrowheads'
    int extensionLineColor = 0;
    double extension = 0.0;       // of the extension lines beyond the dimension line
    double extensionOffset = 0.0; // of the extension lines from the measured points
    CString firstArrowBlock;
    CString secondArrowBlock;
    double arrowSize = 0.0;
    CString textStyle;
    int textColor = 0;
    double textHeight = 0.0;
    int textPlacement = DXF_TEXT_IN_LINE_GAP;
    double textGap = 0.0;
};

struct DxfWriterState;
using DxfHandle = DxfWriterState*;

// Creates or truncates the file; NULL when it cannot be opened. The state starts on layer "0",
// no line type, dimension style "ClosedFilled" and colour BYLAYER.
DxfHandle DxfOpen(const char* path);
// Refused while a section is open (the file stays open). Otherwise writes the end-of-file
// marker, closes the file, frees the state and sets the handle to NULL; 0 when the file could
// not be written or closed.
int DxfClose(DxfHandle& handle);

// One group: the code on its line, the value on the next.
int DxfWriteGroupString(DxfHandle handle, int code, const char* value);
int DxfWriteGroupInt(DxfHandle handle, int code, int value);
int DxfWriteGroupDouble(DxfHandle handle, int code, double value);

// Each section and each table once; tables only inside TABLES, one at a time.
int DxfBeginSection(DxfHandle handle, int section);
int DxfEndSection(DxfHandle handle);
int DxfBeginTable(DxfHandle handle, int table);
int DxfEndTable(DxfHandle handle);

// Table entries, each inside its own table. A dimension style is kept, not written.
int DxfAddLineType(DxfHandle handle, const DxfLineTypeRecord* record);
int DxfAddLayer(DxfHandle handle, const char* name, int color, const char* lineType);
int DxfAddTextStyle(DxfHandle handle, const DxfTextStyleRecord* record);
int DxfAddDimensionStyle(DxfHandle handle, const DxfDimensionStyleRecord* record);

// The settings of the entities that follow; a NULL line type means none.
int DxfSelectDimensionStyle(DxfHandle handle, const char* name);
int DxfSelectLayer(DxfHandle handle, const char* layer, const char* lineType);

// Entities, only inside ENTITIES, on the current layer, line type and colour.
int DxfWriteLine(DxfHandle handle, double x1, double y1, double x2, double y2);
int DxfWriteCircle(DxfHandle handle, double x, double y, double radius);
int DxfWritePoint(DxfHandle handle, double x, double y, double thickness);
int DxfWriteSolid(DxfHandle handle, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
// Rotation in degrees; a width factor of 0.0 and a NULL style name are left out, as is the
// alignment point with justification 0. Line breaks in the text are written as blanks.
int DxfWriteText(DxfHandle handle, const char* text, double x, double y, double alignX, double alignY, double height,
                 double rotation, int justification, double widthFactor, const char* styleName);

// The rows of the arrow block of that name and variant (1 at a dimension line's first end, 2
// at its second), turned by the angle (radians) about the tip at (x, y) and scaled.
int DxfInsertArrowBlock(DxfHandle handle, double x, double y, double angle, double scale, const char* blockName,
                        int variant);
// The distance between the measured points (x1, y1) and (x2, y2) along a dimension line
// through (x3, y3) at the angle (degrees), in the current dimension style: the two points,
// the line with its text, the arrowheads and the extension lines. The caller's colour is
// back afterwards when it succeeded.
int DxfWriteLinearDimension(DxfHandle handle, double x1, double y1, double x2, double y2, double x3, double y3,
                            double angle, const char* text);
