/*
 * Saves and loads the document's projects and takes in files with older headers. Current files go
 * through Serialize, which puts a version in front of the project manager's data. For an older
 * file, GetLegacyHeaders supplies the recognised header texts and ReadLegacyFile acts on the
 * matching id: it refuses one generation and passes the other to ReadOldProjectFile. That reader
 * fills the same project manager, so both routes end in the same data.
 */
#include "model/project/TzqDocumentData.h"

#include "framework/util/AutoRestoreValue.h"
#include "framework/util/IntArray.h"
#include "model/project/OlderProjectLayout.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectConfig.h"
#include "platform/mfc/Archive.h"
#include "platform/ui/UserInterface.h"

namespace {

constexpr DWORD kDocumentDataVersion = 1;
constexpr DWORD kOlderMarker = 1;

constexpr char kOldestFileRefusal[] =
    "This is a very old project file, created with Zentrova 1.0 or 1.5.  Support for reading this old file format is not "
    "currently implemented.\n\nIf you have Zentrova 2.0, 2.1, or 3.0, you can open this file with that version, then save it "
    "with that version, then open that saved file with this version.";

} // namespace

CTzqDocumentData::CTzqDocumentData() : m_projectManager(GetTzqProjectConfig())
{
    m_projectManager.AddObserver(this);
}

CTzqDocumentData::~CTzqDocumentData() = default;

void CTzqDocumentData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kDocumentDataVersion;
        m_projectManager.Serialize(ar);
        return;
    }
    DWORD version = 0;
    ar >> version;
    // Checked before the manager reads anything, so a file of another version leaves the projects
    // untouched.
    if (version != kDocumentDataVersion)
        throw CArchiveException(CArchiveException::badSchema, "CTzqDocumentData");
    m_projectManager.Serialize(ar);
}

void CTzqDocumentData::GetLegacyHeaders(std::map<int, CString>& headers) const
{
    headers[HEADER_OLDEST] = "VXL DATA FILE";
    headers[HEADER_OLDER] = "VANTORELL DATA FILE";
}

void CTzqDocumentData::ReadLegacyFile(CArchive& ar, int headerId)
{
    if (headerId == HEADER_OLDEST) {
        AfxMessageBox(kOldestFileRefusal, MB_OK | MB_ICONERROR);
        throw CUserException();
    }
    // Any other id falls through and reads nothing.
    if (headerId == HEADER_OLDER)
        ReadOldProjectFile(ar);
}

void CTzqDocumentData::ReadOldProjectFile(CArchive& ar)
{
    DWORD version = 0;
    ar >> version;
    if (version != 1 && version != 2)
        throw CArchiveException(CArchiveException::badIndex, "CTzqDocumentData");
    DWORD marker = 0;
    ar >> marker;
    if (marker != kOlderMarker)
        throw CArchiveException(CArchiveException::badIndex, "CTzqDocumentData");
    {
        // The block bounds the switch: its old value returns when the block ends, also when
        // loading throws, so later projects are not read in the older layout.
        const CAutoRestoreValue<BYTE> olderLayout(g_bOlderProjectLayout, 1);
        // Older files store their projects under the class name CProject, so the alias has to be
        // in place before the arrays are loaded.
        ar.SetClassAlias("CProject", RUNTIME_CLASS(CTzqProjectCIP));
        CIntArray typeIds;
        // The order of the ids matters, as it says which wall type each array in the file belongs
        // to.
        for (int typeId : {CTzqProjectConfig::CANTILEVER_WALL, CTzqProjectConfig::RESTRAINED_WALL, CTzqProjectConfig::GRAVITY_WALL})
            typeIds.Add(typeId);
        m_projectManager.LoadOlderProjectArrays(ar, typeIds);
    }
    if (version == 2) {
        WORD unused = 0;
        // Read only to move the archive past these two bytes.
        ar >> unused;
    }
}
