#pragma once
// The design texts of the dialogs' controls, recorded at their first fill by dialog key (the
// dialog file's name) and control name, so that every later fill starts again from the design
// with its $NAME$ references; a dialog made again finds its texts still there. The first
// recording of a key stays. Emptied when the dialogs are freed.

#include <string>
#include <unordered_map>

class RecordedTextTable {
public:
    // Records the control's text unless its key is known: the active translation's text when
    // it has a non-empty one, else the design text.
    void RecordDefaultText(const std::string& dialogKey, const std::string& controlName, const std::string& designText);
    // The recorded text; empty for an unknown key.
    std::string GetRecordedText(const std::string& dialogKey, const std::string& controlName) const;
    // The first row of the language tables for the dialog and control (case rule), else the
    // recorded text.
    std::string GetLocalizedText(const std::string& dialogKey, const std::string& controlName) const;
    void clear() { texts_.clear(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

RecordedTextTable& TheRecordedTextTable();
