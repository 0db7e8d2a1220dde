#pragma once
#include <exception>
#include <memory>

namespace eng {

// Thrown into a task that awaits with a token once the token is cancelled.
struct OperationCanceledException : std::exception {
    const char* what() const noexcept override { return "operation cancelled"; }
};

// Read side of a cancellation source. A default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && *state_; }
    bool CanBeCanceled() const { return state_ != nullptr; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
    std::shared_ptr<const bool> state_;
};

class CancellationTokenSource {
public:
    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel() { *state_ = true; }
    bool IsCancellationRequested() const { return *state_; }

private:
    std::shared_ptr<bool> state_ = std::make_shared<bool>(false);
};

}  // namespace eng
