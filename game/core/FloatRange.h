#pragma once

// A minimum and a maximum authored on a component. min is tested first, so an inverted range
// yields min below it and max everywhere else.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Clamp(float value) const {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};
