// The scene's pool of visual effects: up to `arraySize` effects per type, made from the templates
// "FX/FX_<n>" on demand and shown again once they have hidden themselves.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/effects/eFX.h"
#include "engine/scene/Component.h"

namespace eng {
class Template;
}
class FX_Effect;

class FX_Manager : public eng::Component {
    ZEL_COMPONENT(FX_Manager, eng::Component)
public:
    /// Valid types are 1 … kTypes.
    static constexpr int kTypes = 47;

    /// Pooled effects per type.
    int32_t arraySize = 128;
    static inline eng::Handle<FX_Manager> instance;
    /// Type t owns slots (t − 1) × arraySize … t × arraySize − 1.
    std::vector<eng::Handle<FX_Effect>> data;
    /// Entry t is the template of type t; entry 0 and types without a resource stay empty.
    std::array<std::shared_ptr<eng::Template>, kTypes + 1> templates{};

    /// Creates the scene's manager once (a new object "FX Manager").
    static void Init();
    /// An effect of that type shown at the position, at rest; none for type 0 or a full pool.
    static FX_Effect* Get(eFX type, float x, float y, float z);
    static FX_Effect* Get(eFX type, float x, float y, float z, float vx, float vy, float vz);

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadTemplates();
    bool templatesLoaded_ = false;
};
