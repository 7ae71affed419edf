/*
 * Keeps one process-wide list of enabled lights, which All hands out by reference, and registers
 * the light's fields by name.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace eng {
namespace {
std::vector<Light*>& List() {
    static std::vector<Light*> l;
    return l;
}
}  // namespace

ZEL_REGISTER(Light) {
    r.Field("type", &Light::type);
    r.Field("color", &Light::color);
    r.Field("intensity", &Light::intensity);
    r.Field("range", &Light::range);
    r.Field("cullingMask", &Light::cullingMask);
}

// Keeps a dangling pointer out of the list; removing a light that is already gone does nothing.
Light::~Light() { Light::OnDisable(); }

void Light::OnEnable() {
    auto& l = List();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Light::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<Light*>& Light::All() { return List(); }

}  // namespace eng
