/*
 * Keeps one project's inputs together with the results calculated from them, and reads and writes
 * the inputs. Calculate replaces the results as a whole, so they are either from the latest run or
 * absent. Serialize reads a version first, then picks the current or the older layout by the
 * process-wide switch.
 */
#include "model/project/TzqProjectCIP.h"

#include "model/criteria/SizingCriteria.h"
#include "model/project/OlderProjectLayout.h"

IMPLEMENT_SERIAL(CTzqProjectCIP, CEngineeringProject, 0)

namespace {

constexpr DWORD kVersion = 1;

} // namespace

CTzqProjectCIP::CTzqProjectCIP()
{
    m_Inputs.Attach(this);
}

// Only the inputs are copied here; results and conditions stay with the original, and the clone
// makes its own.
std::unique_ptr<CProject> CTzqProjectCIP::Clone() const
{
    auto clone = std::make_unique<CTzqProjectCIP>();
    clone->m_Inputs = m_Inputs;
    // Binding follows the copy because the load sets have just been replaced, as it does at the
    // end of ReadOlderLayout.
    clone->m_Inputs.BindLoadSets();
    return clone;
}

void CTzqProjectCIP::Calculate()
{
    // The old results go first, so if making new ones fails, GetResults answers NULL and not
    // outdated figures.
    m_Results.reset();
    m_Results = CreateProjectResults();
    if (m_Results == nullptr)
        return;
    try {
        m_Results->Calculate(m_Inputs);
    } catch (...) {
        m_Results.reset();
        throw;
    }
}

CTzqConditions* CTzqProjectCIP::GetConditions()
{
    if (m_Conditions == nullptr)
        m_Conditions = std::make_unique<CTzqConditions>();
    // Pointed afresh on each request, because the first load set may have changed since the last
    // one. Callers share this one object.
    m_Conditions->SetInputs(&m_Inputs, m_Inputs.GetFirstLoadSet());
    return m_Conditions.get();
}

void CTzqProjectCIP::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion;
        m_Inputs.Serialize(ar);
        return;
    }
    DWORD version = 0;
    ar >> version;
    if (g_bOlderProjectLayout) {
        // The older reader knew one version and marked any other as a bad index.
        if (version != kVersion)
            throw CArchiveException(CArchiveException::badIndex, "CProject");
        ReadOlderLayout(ar);
        return;
    }
    if (version != kVersion)
        throw CArchiveException(CArchiveException::badSchema, "CTzqProjectCIP");
    m_Inputs.Serialize(ar);
}

// The criteria, the wall and the title block; sizing criteria and six values that are no
// longer used; the load cases and the stored walls.
void CTzqProjectCIP::ReadOlderLayout(CArchive& ar)
{
    m_Inputs.m_Criteria.Serialize(ar);
    m_Inputs.m_Wall.Serialize(ar);
    m_Inputs.m_ProjectInfo.Serialize(ar);
    // Dropped values must still be read in full, since the archive has no other way to reach the
    // load cases behind them. The numbers alone take 36 bytes: three doubles of 8 and three LONGs
    // of 4.
    CSizingCriteria dropped;
    dropped.Serialize(ar);
    double droppedNumber = 0.0;
    LONG droppedWhole = 0;
    for (int i = 0; i < 3; ++i)
        ar >> droppedNumber;
    for (int i = 0; i < 3; ++i)
        ar >> droppedWhole;
    m_Inputs.m_LoadSets.Serialize(ar);
    m_Inputs.m_StoredWalls.Serialize(ar);
    m_Inputs.BindLoadSets();
}
