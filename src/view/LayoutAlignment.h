#pragma once

// Where an aspect layout places its element: the element's anchor point (fractions of the
// element's size) goes onto the target point (fractions of the area's size).
struct LayoutAlignment {
    double targetXPct = 0;
    double targetYPct = 0;
    double anchorXPct = 0;
    double anchorYPct = 0;
};
