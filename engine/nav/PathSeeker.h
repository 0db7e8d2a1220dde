#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"

namespace eng {

// The path searcher on an object: asks the scene's navigation mesh for a path and calls back on
// the main thread, after this frame's updates, with the error flag and the nodes walked through.
class PathSeeker : public Component {
public:
    using Callback = std::function<void(const NavPath&)>;

    // Without a navigation system the callback still comes, with an error.
    void StartPath(Vector3 start, Vector3 end, Callback onComplete);

    bool IsDone() const { return pending_ == 0; }
    const NavPath& lastPath() const { return lastPath_; }

private:
    friend class NavSystem;
    void Complete(const NavPath& path, const Callback& onComplete);

    NavPath lastPath_;
    int pending_ = 0;
};

}  // namespace eng
