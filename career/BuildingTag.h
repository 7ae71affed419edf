// One row of the buildings window: how many of a building kind the career owns, its use and capacity
// with a bar, the price of the next one and the build button.
#pragma once
#include <cstdint>

#include "career/eCash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Renderer;
class TextMesh;
}  // namespace eng

class BuildingTag : public eng::Component {
    ZEL_COMPONENT(BuildingTag, eng::Component)
public:
    eBuilding type = eBuilding::hangar;
    /// Count and name; price.
    eng::Handle<eng::TextMesh> tmN, tmP;
    eng::Handle<eng::GameObject> btn;
    eng::Handle<eng::Renderer> progress, progressMediumFuel, progressLowFuel;
    eng::Handle<eng::TextMesh> textCapacity;
    /// The base price of the first building.
    int32_t price = 50;
    /// Paid in gold, else in silver.
    bool useGold = false;
    /// The paying currency when the button look was last set; -1 sets it again.
    int32_t lastRes = -1;

    /// How much of the kind is in use (planes, repairs, pilots, fuel) against what its owned buildings hold.
    static void UseAndCapacity(eBuilding kind, int32_t& use, int32_t& capacity);
    /// One more building of the kind, free (basic mode's hangar screen): saved and shown.
    static void BasicMode_Build(eBuilding kind);

    /// The price of the next building: (owned + 5) / 5 × price, less 5 % per raiseStructureCosts level.
    int32_t Price() const;
    void Print();
    /// The build button.
    void Build();

    void OnEnable() override {
        Print();
        // Shown with its window, the button may not take messages yet: the next frame sets its look again.
        lastRes = -1;
    }
    void Update() override;

private:
    void SetButtonLook();
    void PrintBars(float x);
};
