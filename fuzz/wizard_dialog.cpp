// A dialog file of the support folder made into its windows as the dialog engine loads it
// for "Display Dialog", on the null window backend: refused, or made into a dialog the engine
// keeps whose drawn components draw, and freed with everything it made.

#include "fuzz/FuzzMachine.h"
#include "fuzz/FuzzSupport.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "setup/base/SetupErrors.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/wizard/DialogEngine.h"

namespace {

void drawDrawnComponents(const FormComponent& component)
{
    if (component.kind() == FormControlKind::Drawn) {
        CRecordingDC dc;
        component.draw(dc);
    }
    for (const std::unique_ptr<FormComponent>& child : component.children())
        drawDrawnComponents(*child);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CScopedHeadlessUserInterface ui;
    static CScopedNullBackend backend;
    static const bool folder = (OpenFuzzMachine(), CreateDirectoryTree("C:\\Setup"));
    FUZZ_CHECK(folder);
    const std::string path = "C:\\Setup\\page.dfm";
    FUZZ_CHECK(WriteFileContents(path, std::string_view(reinterpret_cast<const char*>(data), size)));
    FUZZ_CHECK(WriteFileContents(path + ".zubf", ""));
    DialogEngine& engine = TheDialogEngine();
    try {
        if (engine.loadDialog("1", path) != -1) {
            TPoolTemplate* dialog = engine.getDialog("1", false);
            FUZZ_CHECK(dialog != nullptr && dialog->GetSafeHwnd() != nullptr);
            drawDrawnComponents(dialog->form());
        }
    } catch (const SetupError&) {
    }
    ResetDialogEngine();
    return 0;
}
