#pragma once
#include <vector>

namespace eng {

class InputState;

// The SDL side of input: polls events into the input state, keeps game controllers open and
// applies the cursor's lock and visibility. Only exists when SDL video is running.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Pump(InputState& state);

private:
    void ApplyCursor();

    std::vector<void*> controllers_;
    int appliedLock_ = -1;
    int appliedVisible_ = -1;
};

}  // namespace eng
