#pragma once
// CWindowPositionManager: a plain container that places each registered child by a rule per
// edge, given as text "left,top,right,bottom": each piece a letter and a number, "L" inches
// from the area's left, "R" inches from its right, "T" from its top, "B" from its bottom, "F"
// a fraction of its width or height ("R1.75,T0.0,R0.0,T2.0": the top 2 in of a 1.75 in column
// on the right). The rules are applied again at every change of size or place.

#include "framework/util/StringEx.h"
#include "platform/wnd/Wnd.h"

#include <vector>

class CWindowPositionManager : public CWnd {
public:
    // Where one child goes. Inches are not used when negative; the first rule set wins, in the
    // order from-the-near-edge, from-the-far-edge, fraction.
    struct TWndData {
        CWnd* window = nullptr;
        double leftFraction = 0.0;
        double rightFraction = 1.0;
        double topFraction = 0.0;
        double bottomFraction = 1.0;
        double leftFromLeft = -1.0;
        double rightFromLeft = -1.0;
        double topFromTop = -1.0;
        double bottomFromTop = -1.0;
        double leftFromRight = -1.0;
        double rightFromRight = -1.0;
        double topFromBottom = -1.0;
        double bottomFromBottom = -1.0;
    };

    // Not for a null window. A rule of other than four pieces leaves every edge at its default
    // (the child fills the area); a piece shorter than two characters, with a letter its edge
    // does not know or with a negative number leaves that edge at its default.
    void AddWindow(CWnd* window, const CString& rule);
    // Places every registered child and repaints it.
    virtual void RecalcLayout();

    const std::vector<TWndData>& GetWindows() const { return m_windows; }

protected:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnWindowPosChanged(WINDOWPOS* windowPos) override;

private:
    std::vector<TWndData> m_windows;
};
