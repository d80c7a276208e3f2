#pragma once
// CCalcEquation: one line of a calculation: its text (the equation number, the formula with
// its values and the qualifier), whether it is a check that holds or fails, how it is split,
// and its typeset equation, shared through the equation cache.

#include "platform/mfc/String.h"

class CGraphicEquation;

class CCalcEquation {
public:
    enum ECheckState { CHECK_NONE = 0, CHECK_SATISFIED = 1, CHECK_VIOLATED = 2 };

    virtual ~CCalcEquation() = default;

    // Fetches the typeset equation of the text from the cache, with its screen bitmap on.
    void SetText(const CString& text);
    const CString& GetText() const { return m_text; }
    // Fetches a typeset equation only when the line has a text and none yet.
    void SetSplitOptions(bool splitAtEquals, bool splitLongLines);
    bool GetSplitAtEquals() const { return m_splitAtEquals; }
    bool GetSplitLongLines() const { return m_splitLongLines; }
    void SetCheckState(int state) { m_checkState = state; }
    int GetCheckState() const { return m_checkState; }
    // NULL until the line has a text.
    CGraphicEquation* GetGraphicEquation() const { return m_equation; }

private:
    void FetchEquation();

    CString m_text;
    int m_checkState = CHECK_NONE;
    bool m_splitAtEquals = false;
    bool m_splitLongLines = false;
    CGraphicEquation* m_equation = nullptr;
};
