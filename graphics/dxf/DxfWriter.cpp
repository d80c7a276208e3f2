// The writer's groups, sections, tables, settings and plain entities.

#include "graphics/dxf/DxfWriter.h"

#include "graphics/dxf/DxfWriterState.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Writes a DXF text file group by group. The handle from DxfOpen carries the file, the open
// section and table, the parts already written and the current settings, until DxfClose gives it
// up. Entities need the ENTITIES section, and table records their own open table. Layer, colour
// and line type are read when an entity is written, so they must be set first. Results are 1 or 0,
// and a 0 can come after part of a record was written.
struct TCodeName {
    int code;
    const char* name;
};

constexpr TCodeName kSections[] = {
    {DXF_SECTION_HEADER, "HEADER"},
    {DXF_SECTION_TABLES, "TABLES"},
    {DXF_SECTION_BLOCKS, "BLOCKS"},
    {DXF_SECTION_ENTITIES, "ENTITIES"},
};

constexpr TCodeName kTables[] = {
    {DXF_TABLE_LAYER, "LAYER"},
    {DXF_TABLE_LTYPE, "LTYPE"},
    {DXF_TABLE_STYLE, "STYLE"},
    {DXF_TABLE_DIMSTYLE, "DIMSTYLE"},
};

template <std::size_t N>
const char* NameOfCode(const TCodeName (&names)[N], int code)
{
    for (const TCodeName& entry : names) {
        if (entry.code == code)
            return entry.name;
    }
    return nullptr;
}

// The code's line, then the value's, each ended by CR LF. A line break inside the value would
// start a group of its own, so it is written as a blank.
int WriteGroup(DxfHandle handle, int code, std::string_view value)
{
    std::string group = std::to_string(code);
    group += "\r\n";
    const std::size_t valueStart = group.size();
    group += value;
    // The scan starts at the value so that the CR LF after the code survives: code 8 with a value
    // of A, line feed, B becomes the lines "8" and "A B".
    for (std::size_t i = valueStart; i < group.size(); ++i) {
        if (group[i] == '\r' || group[i] == '\n')
            group[i] = ' ';
    }
    group += "\r\n";
    return std::fwrite(group.data(), 1, group.size(), handle->file) == group.size() ? 1 : 0;
}

// A section or table: begun when none is open and it was not written before, its name
// written only after its head was.
template <std::size_t N>
int BeginPart(DxfHandle handle, int& current, int written, int code, const char* head, const TCodeName (&names)[N])
{
    const char* name = NameOfCode(names, code);
    // The written parts are a bit set, tested with & against the code, so the codes of one kind
    // must be distinct bits. A part ended once can't be begun again.
    if (name == nullptr || current != 0 || (written & code))
        return 0;
    // Set before the writes: if the head fails, the part still counts as open, and EndPart can end
    // it.
    current = code;
    return DxfWriteGroupString(handle, 0, head) && DxfWriteGroupString(handle, 2, name);
}

int EndPart(DxfHandle handle, int& current, int& written, const char* end)
{
    if (current == 0)
        return 0;
    const int result = DxfWriteGroupString(handle, 0, end);
    // Marked as written and no longer open even when the end group failed, so a second call
    // answers 0 instead of writing a second end.
    written |= current;
    current = 0;
    return result;
}

bool IsInEntities(DxfHandle handle)
{
    return handle != nullptr && handle->currentSection == DXF_SECTION_ENTITIES;
}

bool IsInTable(DxfHandle handle, int table)
{
    return handle != nullptr && handle->currentSection == DXF_SECTION_TABLES && handle->currentTable == table;
}

bool FitsName(const char* name)
{
    return std::strlen(name) <= kDxfMaxNameLength;
}

// Entity name, layer, the colour unless BYBLOCK or BYLAYER, the line type when one is set.
int WriteEntityHead(DxfHandle handle, const char* entity)
{
    const DxfWriterState::TSettings& settings = handle->settings;
    // The &= goes on writing the later groups after a failure and keeps the 0, so one failed group
    // makes the whole entity answer 0.
    int result = DxfWriteGroupString(handle, 0, entity);
    result &= DxfWriteGroupString(handle, 8, settings.layer.c_str());
    // 0 and 256, the DXF numbers for BYBLOCK and BYLAYER, fall outside this range and write no
    // group.
    if (settings.color >= 1 && settings.color <= 255)
        result &= DxfWriteGroupInt(handle, 62, settings.color);
    if (!settings.lineType.empty())
        result &= DxfWriteGroupString(handle, 6, settings.lineType.c_str());
    return result;
}

int WritePointGroups(DxfHandle handle, int xCode, double x, double y)
{
    // DXF pairs an x code with a y code 10 higher: a line's start goes to 10 and 20, its end to 11
    // and 21.
    return DxfWriteGroupDouble(handle, xCode, x) & DxfWriteGroupDouble(handle, xCode + 10, y);
}

} // namespace

bool DxfAllFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

DxfHandle DxfOpen(const char* path)
{
    if (path == nullptr)
        return nullptr;
    auto* state = new (std::nothrow) DxfWriterState;
    if (state == nullptr)
        return nullptr;
    // Binary mode, because WriteGroup writes CR LF itself; text mode on Windows would put another
    // CR before each LF.
    state->file = std::fopen(path, "wb");
    if (state->file == nullptr) {
        delete state;
        return nullptr;
    }
    return state;
}

// Takes the handle by reference to null the caller's copy. While a section is open it answers 0
// and keeps the handle; past that check the state is deleted even when the answer is 0, so a
// failed close can't be tried again.
int DxfClose(DxfHandle& handle)
{
    if (handle == nullptr || handle->currentSection != 0)
        return 0;
    DxfWriteGroupString(handle, 0, "EOF");
    // Read before fclose, after which the stream can't be asked. The error flag stays set, so a
    // write that failed long ago, its result perhaps ignored, still makes the close answer 0.
    const bool failedBefore = std::ferror(handle->file) != 0;
    const bool closed = std::fclose(handle->file) == 0;
    delete handle;
    handle = nullptr;
    return closed && !failedBefore ? 1 : 0;
}

int DxfWriteGroupString(DxfHandle handle, int code, const char* value)
{
    if (handle == nullptr || value == nullptr)
        return 0;
    return WriteGroup(handle, code, value);
}

int DxfWriteGroupInt(DxfHandle handle, int code, int value)
{
    if (handle == nullptr)
        return 0;
    return WriteGroup(handle, code, std::to_string(value));
}

int DxfWriteGroupDouble(DxfHandle handle, int code, double value)
{
    if (handle == nullptr || !std::isfinite(value))
        return 0;
    // Fixed notation with six decimals, independent of the locale; room for the largest double.
    char text[400];
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // makes 317 characters, so 400 are enough and the error code needs no test. 2.5 gives
    // 2.500000. to_chars adds no terminator, hence the explicit length.
    const std::to_chars_result end = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);
    return WriteGroup(handle, code, std::string_view(text, end.ptr - text));
}

int DxfBeginSection(DxfHandle handle, int section)
{
    if (handle == nullptr)
        return 0;
    return BeginPart(handle, handle->currentSection, handle->sectionsWritten, section, "SECTION", kSections);
}

int DxfEndSection(DxfHandle handle)
{
    if (handle == nullptr)
        return 0;
    return EndPart(handle, handle->currentSection, handle->sectionsWritten, "ENDSEC");
}

int DxfBeginTable(DxfHandle handle, int table)
{
    if (handle == nullptr || handle->currentSection != DXF_SECTION_TABLES)
        return 0;
    return BeginPart(handle, handle->currentTable, handle->tablesWritten, table, "TABLE", kTables);
}

int DxfEndTable(DxfHandle handle)
{
    if (handle == nullptr)
        return 0;
    return EndPart(handle, handle->currentTable, handle->tablesWritten, "ENDTAB");
}

int DxfAddLineType(DxfHandle handle, const DxfLineTypeRecord* record)
{
    if (!IsInTable(handle, DXF_TABLE_LTYPE) || record == nullptr || record->elementCount < 0 ||
        record->elementCount > kDxfMaxLineTypeElements || !DxfAllFinite({record->patternLength}))
        return 0;
    // All elements are tested before the first group goes out, so a non-finite one leaves no
    // half-written entry. The count was bounded above before it serves as an index.
    for (int i = 0; i < record->elementCount; ++i) {
        if (!std::isfinite(record->elements[i]))
            return 0;
    }
    int result = DxfWriteGroupString(handle, 0, "LTYPE");
    result &= DxfWriteGroupString(handle, 2, record->name);
    result &= DxfWriteGroupInt(handle, 70, record->flags);
    result &= DxfWriteGroupString(handle, 3, record->description);
    // The alignment code goes out as a number, the character code of A, 65.
    result &= DxfWriteGroupInt(handle, 72, 'A');
    result &= DxfWriteGroupInt(handle, 73, record->elementCount);
    result &= DxfWriteGroupDouble(handle, 40, record->patternLength);
    for (int i = 0; i < record->elementCount; ++i)
        result &= DxfWriteGroupDouble(handle, 49, record->elements[i]);
    return result;
}

int DxfAddLayer(DxfHandle handle, const char* name, int color, const char* lineType)
{
    if (!IsInTable(handle, DXF_TABLE_LAYER) || name == nullptr || lineType == nullptr)
        return 0;
    int result = DxfWriteGroupString(handle, 0, "LAYER");
    result &= DxfWriteGroupString(handle, 2, name);
    result &= DxfWriteGroupInt(handle, 70, 0);
    result &= DxfWriteGroupInt(handle, 62, color);
    result &= DxfWriteGroupString(handle, 6, lineType);
    return result;
}

int DxfAddTextStyle(DxfHandle handle, const DxfTextStyleRecord* record)
{
    if (!IsInTable(handle, DXF_TABLE_STYLE) || record == nullptr ||
        !DxfAllFinite({record->fixedHeight, record->widthFactor, record->lastHeight, record->obliqueAngle}))
        return 0;
    int result = DxfWriteGroupString(handle, 0, "STYLE");
    result &= DxfWriteGroupString(handle, 2, record->name);
    result &= DxfWriteGroupString(handle, 3, record->fontFile);
    result &= DxfWriteGroupInt(handle, 70, record->flags);
    result &= DxfWriteGroupInt(handle, 71, record->generationFlags);
    result &= DxfWriteGroupDouble(handle, 40, record->fixedHeight);
    result &= DxfWriteGroupDouble(handle, 41, record->widthFactor);
    result &= DxfWriteGroupDouble(handle, 42, record->lastHeight);
    result &= DxfWriteGroupDouble(handle, 50, record->obliqueAngle);
    return result;
}

int DxfAddDimensionStyle(DxfHandle handle, const DxfDimensionStyleRecord* record)
{
    if (!IsInTable(handle, DXF_TABLE_DIMSTYLE) || record == nullptr)
        return 0;
    try {
        // Keeps the record in the handle and writes nothing to the file; DxfWriteLinearDimension
        // later takes sizes, colours and arrow blocks from the selected one.
        handle->dimensionStyles.push_back(*record);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

int DxfSelectDimensionStyle(DxfHandle handle, const char* name)
{
    if (handle == nullptr || name == nullptr || !FitsName(name))
        return 0;
    // Only a style added before can be selected; for an unknown name the earlier selection stays.
    for (const DxfDimensionStyleRecord& style : handle->dimensionStyles) {
        if (style.name == name) {
            handle->settings.dimensionStyle = name;
            return 1;
        }
    }
    return 0;
}

int DxfSelectLayer(DxfHandle handle, const char* layer, const char* lineType)
{
    if (handle == nullptr || layer == nullptr || !FitsName(layer) || (lineType != nullptr && !FitsName(lineType)))
        return 0;
    // Both names passed their checks before either is stored, so a refused call changes nothing. A
    // null line type replaces the earlier one rather than keeping it.
    handle->settings.layer = layer;
    handle->settings.lineType = lineType != nullptr ? lineType : "";
    return 1;
}

int DxfWriteLine(DxfHandle handle, double x1, double y1, double x2, double y2)
{
    if (!IsInEntities(handle) || !DxfAllFinite({x1, y1, x2, y2}))
        return 0;
    int result = WriteEntityHead(handle, "LINE");
    result &= WritePointGroups(handle, 10, x1, y1);
    result &= WritePointGroups(handle, 11, x2, y2);
    return result;
}

int DxfWriteCircle(DxfHandle handle, double x, double y, double radius)
{
    if (!IsInEntities(handle) || !DxfAllFinite({x, y, radius}))
        return 0;
    int result = WriteEntityHead(handle, "CIRCLE");
    result &= WritePointGroups(handle, 10, x, y);
    result &= DxfWriteGroupDouble(handle, 40, radius);
    return result;
}

int DxfWritePoint(DxfHandle handle, double x, double y, double thickness)
{
    if (!IsInEntities(handle) || !DxfAllFinite({x, y, thickness}))
        return 0;
    int result = WriteEntityHead(handle, "POINT");
    result &= WritePointGroups(handle, 10, x, y);
    // DXF takes a missing group 39 as thickness 0, so a 0 is left out.
    if (thickness != 0.0)
        result &= DxfWriteGroupDouble(handle, 39, thickness);
    return result;
}

int DxfWriteSolid(DxfHandle handle, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4)
{
    if (!IsInEntities(handle) || !DxfAllFinite({x1, y1, x2, y2, x3, y3, x4, y4}))
        return 0;
    const double corners[4][2] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    int result = WriteEntityHead(handle, "SOLID");
    // Corner i uses codes 10 + i, 20 + i and 30 + i, so the fourth goes to 13, 23 and 33. A
    // triangle repeats its third corner as the fourth.
    for (int i = 0; i < 4; ++i) {
        result &= WritePointGroups(handle, 10 + i, corners[i][0], corners[i][1]);
        result &= DxfWriteGroupDouble(handle, 30 + i, 0.0);
    }
    return result;
}

int DxfWriteText(DxfHandle handle, const char* text, double x, double y, double alignX, double alignY, double height,
                 double rotation, int justification, double widthFactor, const char* styleName)
{
    if (!IsInEntities(handle) || text == nullptr ||
        !DxfAllFinite({x, y, alignX, alignY, height, rotation, widthFactor}))
        return 0;
    int result = WriteEntityHead(handle, "TEXT");
    if (styleName != nullptr)
        result &= DxfWriteGroupString(handle, 7, styleName);
    result &= WritePointGroups(handle, 10, x, y);
    // The low byte of the justification goes to group 72 and the next byte to 73: 0x0201 would
    // give 1 and 2. With DXF_JUSTIFY_DEFAULT the alignment point is not written, though it must
    // still be finite.
    if (justification != DXF_JUSTIFY_DEFAULT) {
        result &= DxfWriteGroupInt(handle, 72, justification & 0xFF);
        result &= DxfWriteGroupInt(handle, 73, (justification >> 8) & 0xFF);
        result &= WritePointGroups(handle, 11, alignX, alignY);
    }
    result &= DxfWriteGroupDouble(handle, 40, height);
    if (widthFactor != 0.0)
        result &= DxfWriteGroupDouble(handle, 41, widthFactor);
    result &= DxfWriteGroupDouble(handle, 50, rotation);
    result &= DxfWriteGroupString(handle, 1, text);
    return result;
}
