#pragma once
// Compares a rendering with its reviewed golden PNG. A pixel differs when any channel differs
// by more than 16; the images match when their sizes are equal and at most 0.1 % of the pixels
// differ. On a mismatch the rendering and a difference image are written to the output folder.
// With ZV_UPDATE_GOLDEN=1 in the environment the golden file is rewritten instead (for a
// developer, after review; CI never sets it).

#include <QImage>

#include <gtest/gtest.h>

#include <string>

testing::AssertionResult MatchesGolden(const QImage& rendering, const std::string& goldenPath, const std::string& outputFolder);
