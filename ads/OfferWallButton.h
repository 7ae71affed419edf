// A button that opens the offerwall, and that pays the offerwall credits waiting in the sealed
// store as gold once no fade or message box is in the way.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class OfferWallButton : public eng::Component {
    ZEL_COMPONENT(OfferWallButton, eng::Component)
public:
    eng::Handle<eng::GameObject> showIfActive, showIfInactive, windowConfirm;
    eng::Handle<eng::TextMesh> confirmTitle, confirmDescription;
    eng::Handle<eng::GameObject> confirmButton;
    float lastCheckTime = 0;
    bool disabled = false;

    void OnClickOfferWall();
    void OnClickConfirmShowOfferWall();
    void OnClickCloseConfirmOfferWall() {}

    void CheckAvailable(bool fromStart);
    void CheckReceiveReward();
    void SetButtonEnabled(bool on);

    void Awake() override;
    void Start() override { CheckAvailable(true); }
    void Update() override;
};
