/*
 * Queues a search with the navigation system and counts it in `pending_` until Complete stores the
 * answer and calls back.
 */
#include "engine/nav/PathSeeker.h"

#include "engine/nav/NavSystem.h"

namespace eng {

void PathSeeker::StartPath(Vector3 start, Vector3 end, Callback onComplete) {
    if (NavSystem* system = NavSystem::Find()) {
        ++pending_;
        system->RequestPath(*this, start, end, std::move(onComplete));
        return;
    }
    lastPath_.Fail("no navigation system");
    if (onComplete) onComplete(lastPath_);
}

void PathSeeker::Complete(const NavPath& path, const Callback& onComplete) {
    // Counted down first, so IsDone() can already be true inside the callback.
    --pending_;
    lastPath_ = path;
    if (onComplete) onComplete(lastPath_);
}

}  // namespace eng
