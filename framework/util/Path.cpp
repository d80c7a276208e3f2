/*
 * Splits a path purely as text: quotes come off, then drive, directory and name are cut in turn.
 * The folder names come last, since that step reads the directory and the relative flag set before
 * it.
 */
#include "framework/util/Path.h"

namespace {

CString Unquoted(const CString& text)
{
    const int length = text.GetLength();
    // The length test keeps a lone quote from counting as both ends.
    if (length >= 2 && text[0] == '"' && text[length - 1] == '"')
        return text.Mid(1, length - 2);
    return text;
}

bool EndsInSeparator(const CString& text)
{
    return !text.IsEmpty() && (text.str().back() == '\\' || text.str().back() == '/');
}

} // namespace

CPath::CPath(const CString& path) : m_path(path)
{
    Split(Unquoted(path));
    SplitDirectory();
}

void CPath::Split(CString text)
{
    if (text.GetLength() >= 2 && text[1] == ':') {
        m_drive = text.Left(2);
        text = text.Mid(2);
    }
    const auto lastSeparator = text.str().find_last_of("\\/");
    // The directory keeps its last separator; without one it is empty and the whole text is the
    // name.
    const int afterDirectory = lastSeparator == std::string::npos ? 0 : static_cast<int>(lastSeparator) + 1;
    m_directory = text.Left(afterDirectory);
    m_directory.Replace('/', '\\');
    m_relative = !m_directory.IsEmpty() && m_directory[0] != '\\';

    const CString name = text.Mid(afterDirectory);
    // The last dot decides: a.tar.gz has title a.tar and extension gz.
    const int dot = name.ReverseFind('.');
    m_fileTitle = dot < 0 ? name : name.Left(dot);
    if (dot >= 0)
        m_extension = name.Mid(dot + 1);
}

void CPath::SplitDirectory()
{
    int start = 0;
    if (!m_relative) {
        while (start < m_directory.GetLength() && m_directory[start] == '\\')
            ++start;
    }
    // A directory that isn't empty ends in a separator, so the last folder is found too.
    for (int end; (end = m_directory.Find('\\', start)) >= 0; start = end + 1)
        m_folders.Add(m_directory.Mid(start, end - start));
}

CString CPath::GetExtensionWithDot() const
{
    return m_extension.IsEmpty() ? CString() : "." + m_extension;
}

CString CPath::GetDirectoryPart(int index) const
{
    if (index < 0)
        return m_directory;
    if (index >= GetDirectoryPartCount())
        return CString();
    return m_folders[index];
}

CString AddPathSeparator(const CString& text, bool slash)
{
    if (text.IsEmpty() || EndsInSeparator(text))
        return text;
    return text + (slash ? '/' : '\\');
}
