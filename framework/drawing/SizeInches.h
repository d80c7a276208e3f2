#pragma once
// TSizeInches: a width and height in inches, as the report measures its items.

class CDC;

struct TSizeInches {
    // Each side becomes the larger of the two.
    void SetToLargerSize(const TSizeInches& other);
    // The pixel size over the device's resolutions; nothing without a device or a resolution.
    void PixelsToInches(int cx, int cy, CDC* dc);

    double width = 0.0;
    double height = 0.0;
};
