#pragma once
#include <cstdint>

namespace eng {

// Identity of a live engine object. A handle outlives its object safely: once the object is
// deleted its slot's generation moves on, so every old handle reads as absent.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool IsAlive() const;
};

// Base of game objects and components. Not copyable: identity matters.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    uint32_t GetInstanceID() const { return handle_.slot; }

private:
    ObjectHandle handle_;
};

}  // namespace eng
