// One tag of the wingman order panel: the aircraft's name, health, state or ammunition line and the
// order buttons that it turns into orders for the aircraft's AI pilot, or a take-over.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Renderer;
class TextMesh;
class Texture;
}  // namespace eng
class AIPilot;
class PlaneBody;

class PlaneTag : public eng::Component {
    ZEL_COMPONENT(PlaneTag, eng::Component)
public:
    eng::Handle<eng::TextMesh> tn;
    /// The state or ammunition line.
    eng::Handle<eng::TextMesh> ts;
    /// Slots 0 to 10: orders, the take-over picture and the parts scene data drives.
    std::vector<eng::Handle<eng::GameObject>> buttons;
    eng::Handle<eng::Renderer> hp;
    eng::Handle<eng::Renderer> portrait;
    /// Marks the flown aircraft.
    eng::Handle<eng::Transform> selector;
    eng::Color colorPlaneIconActive{1, 1, 1, 0};
    eng::Color colorPlaneIconOther{0.4f, 0.4f, 0.4f, 1};
    eng::Color colorPlaneNameActive{1, 0.9f, 0.42f, 1};
    eng::Color colorPlaneNameOther{0.4f, 1, 0.52f, 1};
    eng::Color colorCommandOn{1, 1, 1, 1};
    eng::Color colorCommandOff{0.5f, 0.5f, 0.5f, 1};
    eng::Handle<PlaneBody> planeBody;
    eng::Handle<AIPilot> aiPilot;
    bool isPlayer = false;

    /// Binds the tag to `pb`; the named message "SetPlane".
    void SetPlane(PlaneBody* pb);
    /// Refreshes slots, colours and the state line.
    void UpdateColors();
    /// The ammunition line: 20 mm shells, rockets and bombs left, one per line.
    std::string AmmoText() const;
    /// Order 0 to 6; the click action of the slots.
    void PressButton(int order);

private:
    eng::GameObject* Slot(int i) const;
    void SlotOn(int i, bool on) const;
    void SlotColor(int i, const eng::Color& c) const;
    void SetState(const std::string& s) const;
    /// Slots 0 to 4 and 6 off, 4 on: the pilot is busy and only the take-over stays.
    void BusySlots() const;
};
