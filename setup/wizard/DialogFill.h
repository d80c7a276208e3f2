#pragma once
// Before each "Display Dialog": the dialog shown before is disarmed (its event slots
// emptied), the next one armed (slots wired to the template's handlers) and filled from the
// variables: captions from their recorded design texts, translated and expanded; bound edits
// and check boxes from their variables. Nothing happens in a silent run.

#include <string>

void PrepareDialogForFill(const std::string& key);
void FillDialogFromVariables(const std::string& key);

// The recorded design texts, by dialog key and control name; the first recording stays.
void RecordDefaultText(const std::string& dialogKey, const std::string& controlName, const std::string& designText);
std::string GetRecordedText(const std::string& dialogKey, const std::string& controlName);
std::string GetLocalizedText(const std::string& dialogKey, const std::string& controlName);
void ClearRecordedTexts();
