#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}

// Lines up the shown children of a rectangle from left to right, centred, with equal gaps; the
// item bar's buttons come and go as tabs change. With `perRow` set, a row holds that many and
// the rows stack from the top down, the whole block centred.
class RowLayout : public eng::Component {
public:
    float spacing = 20;
    int perRow = 0;  // 0: one row for all

    void LateUpdate() override;

private:
    std::vector<eng::RectTransform*> shown_;  // kept, so a frame's pass allocates nothing
};

// Stacks the shown children of a rectangle from its top down with equal gaps, each spanning the
// width: a placeholder that hides lets the rows under it move up.
class ColumnLayout : public eng::Component {
public:
    float spacing = 0;

    void LateUpdate() override;
};

// Keeps a stretched rectangle's top edge under another one while that is shown: widgets laid
// out from the top of the screen stay clear of the banner's room.
class BelowRoom : public eng::Component {
public:
    eng::Ref<eng::RectTransform> room;

    void LateUpdate() override;
};
