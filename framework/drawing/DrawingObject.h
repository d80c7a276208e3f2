#pragma once
// CDrawingObject: the base of the small objects that draw one thing (a text, an arrow, a
// dimension) directly on a device context in its device units. They are made on the stack
// for the device at hand, set up through their public fields and drawn.

class CDC;

class CDrawingObject {
public:
    explicit CDrawingObject(CDC* dc) : m_dc(dc) {}
    virtual ~CDrawingObject() = default;

    // The device drawn on; without one the objects report their error and draw nothing.
    CDC* m_dc;
};
