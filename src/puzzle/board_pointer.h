#pragma once

#include "engine/input.h"

// Takes the finger that works on the board. A gesture is Down, then BeginDrag and Drags if the finger moves, then Up
// or Cancel.
class IBoardPointer {
public:
    virtual ~IBoardPointer() = default;

    virtual void Down(const Touch& touch) = 0;
    // The finger has begun to move, or it rested for `secondsHeld` before Down and so neither pans nor pinches.
    virtual void BeginDrag(double secondsHeld) = 0;
    virtual void Drag(const Touch& touch) = 0;
    virtual void Up(const Touch& touch) = 0;
    virtual void Cancel() = 0;

    // A finger never rests quite still: this many window pixels from where it came down, it still taps.
    static bool HasMoved(const Touch& touch) { return (touch.position - touch.pressPosition).manhattanLength() > 4; }
};
