/*
 * Describes the program's menus as tables and registers them together with the status prompts,
 * keyboard shortcuts and two bitmaps. RegisterTzqCommandResources starts RegisterAll on its first
 * call; that builds a list of items for each popup, with AddCommand registering a command's prompt
 * as it adds the menu item, and then registers the finished menu bar and the accelerators under
 * one resource number. Commands that stand in no menu have their prompts registered separately. A
 * command's id ties its menu item, prompt and shortcut together, so a change of id must reach all
 * of them.
 */
#include "app/commands/TzqCommandResources.h"

#include "app/commands/EngineeringCommandIds.h"
#include "app/commands/TzqCommandIds.h"
#include "embedded/PreferencesTabImages.h"
#include "embedded/StemSectionGroupIcons.h"
#include "model/project/DesignCommands.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/Accelerators.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/VirtualKeys.h"

#include <utility>
#include <vector>

namespace {

// Used for both the menu and the accelerator table, which are registered separately and so can
// share the number.
constexpr UINT kMainResource = 128;
// The edit and pane commands appear here only as targets of shortcut keys; they have no entry in
// the menus below.
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_NEXT_PANE = 57680;
constexpr UINT ID_PREV_PANE = 57681;

// In menuText "&" marks the mnemonic letter, and the text after the tab is just a label: the key
// itself works through the accelerator table, so change both together. In prompt the part before
// the line break is for the status bar, the part after it for the tool tip.
struct TCommandText {
    UINT id;
    const char* menuText;
    const char* prompt;
};

// The order of the rows is the order in the menu.
const TCommandText kFileCommands[] = {
    {ID_FILE_NEW, "&New\tCtrl+N", "Create a new document\nNew"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As"},
    {ID_FILE_PRINT_DIRECT, "&Print Report...\tCtrl+P", "Print the active document using current options\nQuick Print"},
    {ID_FILE_PRINT_FULL_PAGE_DRAWING, "Print &Full Page Drawing...", "Print a full page drawing of the wall\nPrint Full Page Drawing"},
    {ID_FILE_PRINT_PREVIEW, "Pre&view Report...", "Display full pages\nPrint Preview"},
    {ID_FILE_PREVIEW_FULL_PAGE_DRAWING, "Preview Full Page &Drawing...", "Preview a full page drawing of the wall\nPreview Full Page Drawing"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_CREATE_DXF, "Create D&XF File...", "Create a DXF file with a drawing of the wall\nCreate DXF File"},
    {ID_FILE_MRU_FILE1, "Recent File", "Open this document"},
    {ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents\nExit"},
};
// The entries after which a separator stands.
const UINT kFileSeparatorsAfter[] = {ID_FILE_SAVE_AS, ID_FILE_PRINT_SETUP, ID_FILE_CREATE_DXF, ID_FILE_MRU_FILE1};

const TCommandText kProjectCommands[] = {
    {ID_PROJECT_ADD_LOAD_CASE, "&Add Load Case...", "Add a new load case\nAdd Load Case"},
    {ID_PROJECT_REMOVE_LOAD_CASE, "&Remove Load Case", "Remove an existing load case\nRemove Load Case"},
    {ID_PROJECT_SET_DEFAULTS, "&Set Defaults...", "Sets the defaults for future projects\nSet Defaults"},
    {ID_PROJECT_DELETE_SELECTED, "&Delete Selected Project \tDel", "Deletes the currently selected project in the project tree\nDelete Project"},
    {ID_PROJECT_STORED_WALLS, "Stored &Walls...", "Manage stored walls\nStored Walls"},
};

// Kept apart from a table because it follows the commands of kDesignCommands, which come from the
// model.
const TCommandText kDesignPreferences = {ID_DESIGN_PREFERENCES, "Design &Preferences...", "Design Preferences\nDesign Preferences"};

const TCommandText kOptionsCommands[] = {
    {ID_OPTIONS_UNITS, "&Units...", "Set custom units for all quantities\nUnits"},
    {ID_OPTIONS_LOAD_COMBINATIONS, "&Load Combinations...", "Add, edit, or delete load combinations.\nLoad Combinations"},
    {ID_OPTIONS_PREFERENCES, "&Preferences...", "Manage preferences such as user address, drawing colors, etc.\nPreferences"},
};

const TCommandText kHelpCommands[] = {
    {ID_HELP_FINDER, "Help &Contents\tF1", "Launches the help file\nHelp File"},
    {ID_HELP_FAQ, "&FAQ Answers...", "Launches a web browser with FAQ answers\nFAQ Answers"},
    {ID_HELP_TECH_SUPPORT, "Technical Su&pport Information...", "Launches a web browser with technical support information\nTech Support"},
    {ID_HELP_EMAIL_SUPPORT, "&Email 'support@vantorell.example'...", "Prepares an e-mail addressed to technical support\nEmail Tech Support"},
    {ID_APP_ABOUT, "&About Zentrova...", "Displays program information, version number and copyright\nAbout"},
};
const UINT kHelpSeparatorsAfter[] = {ID_HELP_FINDER, ID_HELP_EMAIL_SUPPORT};

// The array's length is deduced, so a separator list can grow without a count to keep in step.
template <std::size_t N>
bool Contains(const UINT (&ids)[N], UINT id)
{
    for (const UINT each : ids) {
        if (each == id)
            return true;
    }
    return false;
}

// Item and prompt are made from one row under one id, so no menu entry added this way lacks its
// prompt.
void AddCommand(std::vector<TMenuTemplateItem>& items, const TCommandText& command)
{
    items.push_back(MenuCommand(command.id, command.menuText));
    RegisterStringResource(command.id, command.prompt);
}

// The separator follows its command at once: the File table's 12 commands and 4 separators give 16
// items. Neither separator list names its table's last command, so no popup ends in a separator.
template <std::size_t N, std::size_t S>
std::vector<TMenuTemplateItem> Popup(const TCommandText (&commands)[N], const UINT (&separatorsAfter)[S])
{
    std::vector<TMenuTemplateItem> items;
    for (const TCommandText& command : commands) {
        AddCommand(items, command);
        if (Contains(separatorsAfter, command.id))
            items.push_back(MenuSeparator());
    }
    return items;
}

ACCEL Key(BYTE modifiers, WORD key, UINT command)
{
    // FVIRTKEY makes the key a virtual-key code, so 'C' means the C key whatever the case typed.
    // The id is cut to 16 bits, so a command with a shortcut must not exceed 65535.
    return {static_cast<BYTE>(FVIRTKEY | modifiers), key, static_cast<WORD>(command)};
}

bool RegisterAll()
{
    std::vector<TMenuTemplateItem> file = Popup(kFileCommands, kFileSeparatorsAfter);
    std::vector<TMenuTemplateItem> project;
    for (const TCommandText& command : kProjectCommands)
        AddCommand(project, command);
    std::vector<TMenuTemplateItem> design;
    for (const TDesignCommand& command : kDesignCommands)
        AddCommand(design, {command.id, command.menuText, command.prompt});
    // Added after the loop, so it stands last in the Design menu however many commands the model
    // lists.
    AddCommand(design, kDesignPreferences);
    std::vector<TMenuTemplateItem> options;
    for (const TCommandText& command : kOptionsCommands)
        AddCommand(options, command);
    std::vector<TMenuTemplateItem> help = Popup(kHelpCommands, kHelpSeparatorsAfter);
    // These two commands are reached by key, Ctrl+P and Alt with the grave accent, and stand in no
    // menu, so AddCommand does not register their prompts.
    RegisterStringResource(ID_FILE_PRINT, "Print the active document\nPrint");
    RegisterStringResource(ID_SHOW_SAVE_HISTORY, "Show the save history of the document\nSave History");

    // The popups stand on the menu bar in this order. The lists are moved from and must be
    // complete by now; an item added later would not reach the menu.
    RegisterMenuResource(kMainResource, {MenuPopup("&File", std::move(file)), MenuPopup("&Project", std::move(project)),
                                         MenuPopup("&Design", std::move(design)), MenuPopup("&Options", std::move(options)),
                                         MenuPopup("&Help", std::move(help))});
    // Copy, cut, paste and undo each have two keys, such as Ctrl+C and Ctrl+Insert for copy. The
    // entry for the save history is written without Key, because that would add FVIRTKEY and turn
    // the character into a key code.
    RegisterAcceleratorResource(kMainResource, {
        Key(FCONTROL, 'C', ID_EDIT_COPY), Key(FCONTROL, VK_INSERT, ID_EDIT_COPY),
        Key(FCONTROL, 'X', ID_EDIT_CUT), Key(FSHIFT, VK_DELETE, ID_EDIT_CUT),
        Key(FCONTROL, 'V', ID_EDIT_PASTE), Key(FSHIFT, VK_INSERT, ID_EDIT_PASTE),
        Key(FCONTROL, 'Z', ID_EDIT_UNDO), Key(FALT, VK_BACK, ID_EDIT_UNDO),
        Key(FCONTROL, 'N', ID_FILE_NEW), Key(FCONTROL, 'O', ID_FILE_OPEN),
        Key(FCONTROL, 'P', ID_FILE_PRINT), Key(FCONTROL, 'S', ID_FILE_SAVE),
        Key(0, VK_F1, ID_HELP_FINDER), Key(0, VK_F6, ID_NEXT_PANE), Key(FSHIFT, VK_F6, ID_PREV_PANE),
        // A character: Alt and the grave accent.
        {FALT, '`', static_cast<WORD>(ID_SHOW_SAVE_HISTORY)},
    });
    // The second bitmap is registered only if the first one was.
    return RegisterBitmapResource(kStemSectionGroupImages, kStemSectionGroupIconsPng) &&
           RegisterBitmapResource(kPreferencesTabImages, kPreferencesTabImagesPng);
}

} // namespace

void RegisterTzqCommandResources()
{
    // A local static is initialised once, on the first call, so later calls register nothing
    // again. The cast below only keeps the compiler from reporting an unused variable.
    static const bool registered = RegisterAll();
    (void)registered;
}
