#pragma once
// What the command handler asks of the printing manager it owns: print after asking for the
// content, print as set, preview, whether printing is possible now, and the document data to
// print from, handed over before each of them.

#include "app/commands/ZvtCmdTarget.h"

class CZvtDocumentData;

class CZvtPrintingManager : public CZvtCmdTarget {
public:
    virtual void Print() = 0;
    virtual void PrintWithoutOptions() = 0;
    virtual void Preview() = 0;
    virtual BOOL CanPrint() { return TRUE; }
    // NULL when there is no document.
    virtual void SetDocumentData(CZvtDocumentData* data) = 0;
};
