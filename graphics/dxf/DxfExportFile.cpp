/*
 * Owns one writer handle: Open refuses a second file, and the destructor ends table before
 * section, because DxfClose refuses an open section.
 */
#include "graphics/dxf/DxfExportFile.h"

CDxfExportFile::~CDxfExportFile()
{
    if (m_handle == nullptr)
        return;
    DxfEndTable(m_handle);
    DxfEndSection(m_handle);
    DxfClose(m_handle);
}

int CDxfExportFile::Open(const CString& path)
{
    if (m_handle != nullptr)
        return 0;
    m_handle = DxfOpen(path);
    return m_handle != nullptr ? 1 : 0;
}

int CDxfExportFile::Close()
{
    return DxfClose(m_handle);
}
