#pragma once
// The component classes a dialog file may name, and what each becomes.

#include <optional>
#include <string_view>

enum class FormControlKind {
    Label,      // a static text window
    Edit,       // single-line edits (masked ones too)
    Memo,       // multi-line edits, rich edits too
    Button,     // push buttons of every kind
    CheckBox,
    RadioButton,
    ListBox,
    CheckListBox,
    ComboBox,
    GroupBox,
    Panel,      // a container window painted in its colour
    ProgressBar,
    TreeView,
    HtmlViewer, // a read-only page of HTML
    TrackBar,
    UpDown,
    PageControl, // a tab control whose pages are its tab sheets
    TabSheet,    // a container shown while its tab is chosen
    Animation,
    ListView,    // report style
    FolderView, // file, directory, drive and filter lists; shell trees, lists and combo boxes
    Drawn,      // images, shapes, bevels, gauges: drawn by their parent
    Windowless, // glass sheets and form shapes
    Placeholder // loaded, kept hidden
};

// Nothing for a class no dialog may hold.
std::optional<FormControlKind> FormClassKind(std::string_view className);
