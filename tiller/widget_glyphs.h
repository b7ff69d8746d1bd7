// The built-in font's widget shapes by code (their bitmaps: guiletters in font_glyphs.cpp). A
// shape 16 pixels wide is two cells, its left and its right half.
#pragma once

namespace tiller {
namespace glyph {

enum : int {
    None = 0,                  // no glyph: drawCharAndBack then draws the back glyph alone
    UpperHalfSolid = 128,      // 8 x 8 square in the upper half of the cell (small swatch)
    SquareLeft = 129,          // square outline (box, unchecked check box)
    SquareRight = 130,         //
    CrossedSquareLeft = 131,   // square outline with a diagonal cross (checked check box)
    CrossedSquareRight = 132,  //
    SolidLeft = 133,           // whole cell solid (insides of boxes, swatches, menu bars)
    SolidRight = 134,          //
    RailMiddle = 135,          // two horizontal lines, 4 pixels apart
    RailLeftEnd = 136,         // rounded rail ends
    RailRightEnd = 137,        //
    RailInside = 138,          // the three rows between the rail's lines
    CircleLeft = 139,          // circle outline (radio button, button ends)
    CircleRight = 140,         //
    CircleInsideLeft = 141,    // inside of the circle
    CircleInsideRight = 142,   //
    DotLeft = 143,             // small solid disc (radio selection dot)
    DotRight = 144,            //
    Knob = 145,                // small circle outline (slider knob)
    KnobInside = 146,          // small solid disc
    DropLeft = 147,            // drop outline, rounded at the bottom, pointed at the top
    DropRight = 148,           //
    DropInsideLeft = 149,      // inside of the drop
    DropInsideRight = 150,     //
    ButtonMiddle = 151,        // top and bottom lines of a button's middle cells
    ButtonMiddleInside = 152,  // inside of a button's middle cells
    TriangleRight = 153,       // triangle outline pointing right (right stepper)
    TriangleLeft = 154,        // triangle outline pointing left (left stepper)
    TriangleRightInside = 155, // inside of the right triangle
    TriangleLeftInside = 156,  // inside of the left triangle
    First = UpperHalfSolid,
    Last = TriangleLeftInside
};

} // namespace glyph
} // namespace tiller
