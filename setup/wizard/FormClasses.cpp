/*
 * Maps the class names found in dialog files to the kinds of control that stand for them.
 * FormClassKind searches one constant table from the top, ignoring case, and an unlisted name
 * gives nothing. Several classes may share a kind, and code that needs the difference has to look
 * at the class name again.
 */
#include "setup/wizard/FormClasses.h"

#include "setup/base/TextCase.h"

#include <array>
#include <utility>

namespace {

using Kind = FormControlKind;

// The length must match the number of rows: too many do not compile, while too few leave rows with
// an empty name and the first kind, Label, and an empty class name would then match. No row leads
// to Placeholder.
constexpr std::array<std::pair<std::string_view, FormControlKind>, 45> kFormClasses{{
    {"TLabel", Kind::Label},
    {"TEdit", Kind::Edit},
    {"TMemo", Kind::Memo},
    {"TButton", Kind::Button},
    {"TRzCheckBox", Kind::CheckBox},
    {"TRzRadioButton", Kind::RadioButton},
    {"TListBox", Kind::ListBox},
    {"TComboBox", Kind::ComboBox},
    {"TGroupBox", Kind::GroupBox},
    {"TPanel", Kind::Panel},
    {"TBitBtn", Kind::Button},
    {"TSpeedButton", Kind::Button},
    {"TMaskEdit", Kind::Edit},
    {"TImage", Kind::Drawn},
    {"TShape", Kind::Drawn},
    {"TBevel", Kind::Drawn},
    {"TStaticText", Kind::Label},
    {"TGauge", Kind::Drawn},
    {"TPageControl", Kind::PageControl},
    {"TTabSheet", Kind::TabSheet},
    {"TRichEdit", Kind::Memo},
    {"TTrackBar", Kind::TrackBar},
    {"TProgressBar", Kind::ProgressBar},
    {"TUpDown", Kind::UpDown},
    {"TAnimate", Kind::Animation},
    {"TCheckListBox", Kind::CheckListBox},
    {"TTreeView", Kind::TreeView},
    {"THtmlViewer", Kind::HtmlViewer},
    {"TFileListBox", Kind::FolderView},
    {"TDirectoryListBox", Kind::FolderView},
    {"TDriveComboBox", Kind::FolderView},
    {"TFilterComboBox", Kind::FolderView},
    {"TPTShellTree", Kind::FolderView},
    {"TPTShellList", Kind::FolderView},
    {"TPTShellCombo", Kind::FolderView},
    {"TFlashFrame", Kind::Panel},
    {"TRzFormShape", Kind::Windowless},
    {"TRzBmpButton", Kind::Button},
    {"TVistaGlass", Kind::Windowless},
    {"TGlowLabel", Kind::Label},
    {"TAeroButton", Kind::Button},
    {"TAeroPngImage", Kind::Drawn},
    {"TAeroBackButton", Kind::Button},
    {"TAeroPngButton", Kind::Button},
    {"TListView", Kind::ListView},
}};

} // namespace

std::optional<FormControlKind> FormClassKind(std::string_view className)
{
    for (const auto& [name, kind] : kFormClasses)
        if (SameText(name, className))
            return kind;
    return std::nullopt;
}
