#include "framework/equations/SimpleNoteEquation.h"

CSimpleNoteEquation::CSimpleNoteEquation(const CString& note, int id) : m_id(id)
{
    SetFormulaText(note);
}
