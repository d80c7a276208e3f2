#pragma once
// One DXF file written through the writer: the writer's state for that file and whether it is
// open. Each operation answers the writer's result unchanged (0 while the file is not open).

#include "graphics/dxf/DxfWriter.h"

class CDxfExportFile {
public:
    CDxfExportFile() = default;
    // Ends an open table and section and closes the file, so that it never lacks its end.
    ~CDxfExportFile();
    CDxfExportFile(const CDxfExportFile&) = delete;
    CDxfExportFile& operator=(const CDxfExportFile&) = delete;

    // Refused while a file is open.
    int Open(const CString& path);
    // Stays open only while the writer refuses to close (a section is open).
    int Close();
    bool IsOpen() const { return m_handle != nullptr; }

    int BeginSection(int section) { return DxfBeginSection(m_handle, section); }
    int EndSection() { return DxfEndSection(m_handle); }
    int BeginTable(int table) { return DxfBeginTable(m_handle, table); }
    int EndTable() { return DxfEndTable(m_handle); }
    int AddLineType(const DxfLineTypeRecord* record) { return DxfAddLineType(m_handle, record); }
    int AddLayer(const char* name, int color, const char* lineType)
    {
        return DxfAddLayer(m_handle, name, color, lineType);
    }
    int AddTextStyle(const DxfTextStyleRecord* record) { return DxfAddTextStyle(m_handle, record); }
    int AddDimensionStyle(const DxfDimensionStyleRecord* record) { return DxfAddDimensionStyle(m_handle, record); }
    int SelectDimensionStyle(const char* name) { return DxfSelectDimensionStyle(m_handle, name); }
    int SelectLayer(const char* layer, const char* lineType) { return DxfSelectLayer(m_handle, layer, lineType); }
    int WriteLine(double x1, double y1, double x2, double y2) { return DxfWriteLine(m_handle, x1, y1, x2, y2); }
    int WriteCircle(double x, double y, double radius) { return DxfWriteCircle(m_handle, x, y, radius); }
    int WriteLinearDimension(double x1, double y1, double x2, double y2, double x3, double y3, double angle,
                             const char* text)
    {
        return DxfWriteLinearDimension(m_handle, x1, y1, x2, y2, x3, y3, angle, text);
    }
    // Left-aligned at (x, y); rotation in degrees.
    int WriteText(const char* text, double x, double y, double height, double rotation, double widthFactor,
                  const char* styleName)
    {
        return DxfWriteText(m_handle, text, x, y, x, y, height, rotation, DXF_JUSTIFY_DEFAULT, widthFactor, styleName);
    }

private:
    DxfHandle m_handle = nullptr;
};
