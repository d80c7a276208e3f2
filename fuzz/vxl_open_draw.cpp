// A project file opened as the document opens it (see project_file), every project of it
// calculated, and every item of the wall drawer drawn for each of its load cases on the
// recording device at a page's size, as the windows and the report draw them. A file is
// refused or draws; the sanitizers stop at any fault in between.

#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "framework/project/ProjectFile.h"
#include "fuzz/FuzzSupport.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/project/TzqDocumentData.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/mfc/File.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/TemporaryRegistry.h"

#include <memory>

namespace {

// What the program does at start-up, once, on a registry of its own.
void startDrawingProgram()
{
    static const CTemporaryRegistry registry;
    static const bool started = [] {
        InstallAnalysis();
        GetTzqLoadCombinationManager()->StartUp("Software\\Vantorell\\Zentrova\\Fuzz");
        PublishGraphicsPreferences();
        return true;
    }();
    FUZZ_CHECK(registry.IsReady() && started);
}

std::unique_ptr<CTzqDocumentData> openedDocument(const std::uint8_t* data, std::size_t size)
{
    const CString header = FormatProjectFileHeader("ZENTROVA");
    TProjectFileRetry retry;
    for (int pass = 0; pass < 3; ++pass) {
        retry.requestedThisPass = false;
        auto document = std::make_unique<CTzqDocumentData>();
        CMemFile file(data, static_cast<UINT>(size));
        CArchive ar(&file, CArchive::load);
        try {
            ReadProjectFile(ar, header, *document, retry);
            return document;
        } catch (const CException&) {
            if (!retry.requestedThisPass)
                break;
        }
    }
    return nullptr;
}

void drawProject(CTzqProjectCIP& project)
{
    project.Calculate();
    auto* results = dynamic_cast<CResultsCIP*>(project.GetResults());
    CWallDrawer drawer;
    drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
    const int loadCases = std::max(1, static_cast<int>(project.GetInputs().m_LoadSets.GetSize()));
    for (int loadCase = 0; loadCase < loadCases; ++loadCase) {
        drawer.SetDrawingContext(&project.GetInputs(), results, loadCase, 0, 0);
        for (int item = 0; item < 128; ++item) {
            CRecordingDC dc;
            drawer.Draw(&dc, CRect(0, 0, 720, 960), item, 0);
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startDrawingProgram();
    const CScopedHeadlessUserInterface user;
    const std::unique_ptr<CTzqDocumentData> document = openedDocument(data, size);
    if (document == nullptr)
        return 0;
    CProjectManager& projects = *document->GetProjectManager();
    for (int type = 0; type < 3; ++type) {
        for (int i = 0; i < projects.GetProjectCount(type); ++i) {
            if (auto* project = dynamic_cast<CTzqProjectCIP*>(projects.GetProject(type, i)))
                drawProject(*project);
        }
    }
    return 0;
}
