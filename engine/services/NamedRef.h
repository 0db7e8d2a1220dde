#pragma once
#include <string>
#include <string_view>

#include "engine/core/Template.h"

namespace eng {

// How a NamedRef<T> finds its object. The module that owns T fills this in at start-up, before
// the data assets load, e.g. NamedResolver<AudioClip>::find = [](std::string_view n) { ... };
// so services never depend on audio, render or animation. Templates resolve through the
// engine's template library out of the box.
template <class T>
struct NamedResolver {
    using Function = T* (*)(std::string_view name);
    static inline Function find = nullptr;
    static inline std::string_view kind = "object";  // for messages: "audio clip", "sprite", ...
};

template <>
struct NamedResolver<const Template> {
    using Function = const Template* (*)(std::string_view name);
    static inline Function find = &Template::Find;
    static inline std::string_view kind = "template";
};

// A data asset's reference to an object owned by another module (audio clip, sprite,
// animator controller, template), kept as its name and looked up on first use. The asset
// database checks every name when the resolver is registered by then; a reference still
// unresolved reads as null, which the game treats as "nothing to play / show".
template <class T>
class NamedRef {
public:
    NamedRef() = default;
    explicit NamedRef(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    T* get() const {
        if (!target_ && !name_.empty() && NamedResolver<T>::find) target_ = NamedResolver<T>::find(name_);
        return target_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::string name_;
    mutable T* target_ = nullptr;  // found objects live for the run, so the first answer holds
};

using TemplateRef = NamedRef<const Template>;

}  // namespace eng
