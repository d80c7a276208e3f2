#include "framework/equations/SimpleNoteEquation.h"

#include <utility>

CSimpleNoteEquation::CSimpleNoteEquation(CString note, int id) : m_id(id)
{
    SetFormulaText(std::move(note));
}

CSimpleNoteEquation::CSimpleNoteEquation(CDeferredText note, int id) : m_id(id)
{
    SetFormulaText(std::move(note));
}
