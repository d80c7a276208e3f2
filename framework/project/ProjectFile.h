#pragma once
// The framing of a project file around the document's data. Current format: the header text
// (without length or terminator), a 32-bit format version 2, the document data, a 32-bit flag
// and, when it is 1, the save history as the archive's string. Files of an older header are
// handed to the document data's own reader.
//
// Kept as the format has it: versions above 2 read like 2 (a newer file's unknown objects fail
// in their own readers).

#include "platform/mfc/Exceptions.h"
#include "platform/mfc/String.h"

#include <optional>

class CArchive;
class CZvtDocumentData;

// The words every header of the maker's files begins with.
inline constexpr char kDataFileWords[] = "VANTORELL DATA FILE";
inline constexpr DWORD kProjectFileVersion = 2;

// "VANTORELL DATA FILE - <product id> ".
CString FormatProjectFileHeader(const CString& productId);

// A save without document data: nothing is written.
class CNothingToSaveException : public CArchiveException {
public:
    CNothingToSaveException() : CArchiveException(genericException, {}, "The document holds no project to save.") {}
};

// Writes the whole file; without a history text the flag is 0 and nothing follows it.
void WriteProjectFile(CArchive& ar, const CString& header, CZvtDocumentData& data, const std::optional<CString>& history);

// The state that carries a re-open from one pass over a file to the next.
struct TProjectFileRetry {
    bool pending = false;
    int headerId = -1;
    // Set by the pass that asked for the re-open, whose exception is not a failure.
    bool requestedThisPass = false;
};

// One pass over the file: recognises the header among the document's older ones and its own
// (or, with a re-open pending, only the one expected), then reads the current format or hands
// the older one to the data. Answers the save-history text when the file has one. Throws
// CArchiveException badIndex for an unknown header and when the file must be read again (the
// retry then says with which header).
std::optional<CString> ReadProjectFile(CArchive& ar, const CString& header, CZvtDocumentData& data, TProjectFileRetry& retry);
