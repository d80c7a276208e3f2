#pragma once
// Tests on a screen of their own. Qt takes its screen and its scale when the program starts,
// so such a test runs again in a program of its own: the offscreen screen of that size in
// device pixels, with Qt's scale factor (a window of w logical pixels covers w * scale device
// pixels). The test program as ctest runs it only starts that program and passes or fails by
// what it reported.
//
//   TEST_P(Summary, HasNoElidedRatio) { if (!RunsOnScreen(GetParam())) return; ... }

#include <QSize>

#include <iosfwd>

struct TTestScreen {
    double scale = 1.0;
    // Empty: the test program's own screen, where the test runs without a program of its own.
    QSize devicePixels;
};

std::ostream& operator<<(std::ostream& out, const TTestScreen& screen);

// In the program of that screen: true, and the test goes on. Elsewhere: runs the current test
// in a program of that screen, fails with its output unless it passed there, and answers
// false (the test ends).
bool RunsOnScreen(const TTestScreen& screen);
