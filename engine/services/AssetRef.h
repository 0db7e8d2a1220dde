#pragma once
#include <string>
#include <string_view>

namespace eng {

template <class F>
struct AssetValue;

// A reference by name from one data asset to another, resolved once every file is loaded, so
// assets may refer to each other in any order and across files. Null when written as null.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const T* target) : target_(target) {
        if (target) name_ = target->assetName();
    }

    const std::string& name() const { return name_; }
    const T* get() const { return target_; }
    const T* operator->() const { return target_; }
    const T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const AssetRef& other) const { return target_ == other.target_; }

private:
    template <class>
    friend struct AssetValue;

    std::string name_;
    const T* target_ = nullptr;
};

}  // namespace eng
