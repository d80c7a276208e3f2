#pragma once
// CGraphicEquationCache: the process's typeset equations by formula text, shared by every
// calculation line that shows the same text and kept until exit. An equation is built with
// the flags of the first request for its text.

#include "platform/mfc/String.h"

class CGraphicEquation;

class CGraphicEquationCache {
public:
    // The cached equation of the text, built on the first request; NULL for an empty text.
    static CGraphicEquation* GetEquation(const CString& text, int splitAtEquals, int splitLongLines);
};
