// The change handlers of a dialog's folder controls: each writes the control's value into the
// variable its Hint names, shows it in the bound controls, and, for a Tag-1 folder chooser,
// makes its folder the target folder's place; then the dialog's actions run.

#include "setup/wizard/PoolTemplate.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/wizard/DialogFilling.h"
#include "setup/wizard/FolderComponents.h"

void TPoolTemplate::registerFolderHandlers()
{
    const std::pair<const char*, bool> handlers[] = {{"FileListBox1Change", false}, {"DirectoryListBox1Change", false},
        {"DriveComboBox1Change", false}, {"PTShellTree1Change", false}, {"PTShellList1Change", false}, {"PTShellList1FolderChanged", true},
        {"PTShellCombo1Change", false}};
    for (const auto& [name, folderChanged] : handlers)
        handlers_[UpperCase(name)] = [this, source = std::string(name), folderChanged = folderChanged](FormComponent& sender) {
            if (DialogFillingFlag())
                return;
            const std::optional<std::string> value = FolderComponentValue(sender, folderChanged);
            if (!value)
                return;
            writeValue(sender, *value, source);
            refreshBoundControls();
            if (sender.tag() == 1)
                setTargetFolder(SameText(sender.className(), "TFileListBox") ? ExtractFilePath(*value) : *value);
            applyDialogActions();
        };
}
