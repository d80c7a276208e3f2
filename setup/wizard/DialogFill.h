#pragma once
// Before each "Display Dialog": the dialog shown before is disarmed (its event slots
// emptied), the next one armed (slots wired to the template's handlers) and filled from the
// variables: captions and list items from their recorded design texts, translated and
// expanded; bound controls from their variables; readme and licence memos from the dialog
// folder's files by language; progress bars and gauges from "PROGRESS". Nothing happens in a
// silent run.

#include <string>

class CDC;
class CFont;
class FormComponent;

void PrepareDialogForFill(const std::string& key);
void FillDialogFromVariables(const std::string& key);

// "$CHARSET_OVERRIDE$" names a character set ("RUSSIAN_CHARSET", ...): the fill gives the fonts
// of the dialog and of its text controls that set's number; 0 for an empty or unknown name.
bool HasCharsetOverride();
int GetCharsetOverride();
// The control's caption becomes its recorded text with the variables expanded, when different.
void RefreshControlCaption(FormComponent& component, const std::string& dialogKey);

struct AverageCharSize {
    double width = 0;
    double height = 0;
};
// The mean width of the 62 digits and Latin letters in the font on the device, and their height.
AverageCharSize GetAverageCharSize(const CFont& font, CDC& dc);
// Gives a memo the scroll bars its text needs (horizontal ones only without word wrap); it
// keeps those it has.
void AdjustMemoScrollBars(FormComponent& memo);
