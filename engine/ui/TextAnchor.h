/*
 * Lists alignments row by row, three columns each; text drawing computes with this order.
 */
#pragma once

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

}  // namespace eng
