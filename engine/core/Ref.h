#pragma once
#include "engine/core/Object.h"

namespace eng {

// A cross-object reference that reads as null once its object has been destroyed (at the end of
// the frame in which Destroy was called). Cheap to copy; never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), handle_(object ? object->handle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return ptr_ && handle_.IsAlive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace eng
