#pragma once
// CSimpleNoteEquation: one line of explanation shown among an equation's displayed items.
// Its note is the stored formula text.

#include "framework/equations/Equation.h"

class CSimpleNoteEquation : public CEquation {
public:
    explicit CSimpleNoteEquation(CString note, int id = -1);
    explicit CSimpleNoteEquation(CDeferredText note, int id = -1);

    CString GetTitle() const override { return CString(); }
    int GetId() const override { return m_id; }
    bool FitsOnOneLine() const override { return true; }

private:
    int m_id;
};
