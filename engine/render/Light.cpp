/*
 * Keeps enabled lights in a shared registry and serves its first entry as the sun, or null without
 * one.
 */
#include "engine/render/Light.h"

#include "engine/render/Registry.h"

namespace eng {

Light::~Light() { Registry<Light>::Remove(this); }
void Light::OnEnable() { Registry<Light>::Add(this); }
void Light::OnDisable() { Registry<Light>::Remove(this); }

Light* Light::sun() {
    const auto& lights = Registry<Light>::items();
    return lights.empty() ? nullptr : lights.front();
}

} // namespace eng
