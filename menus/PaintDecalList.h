// The paint shop's choice list: for the chosen slot it shows pooled buttons, the palette for a colour
// slot or the texture or decal pictures of the slot's id list, and writes a choice into the hangar
// plane's own paint scheme.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PlaneColorSetup;

class PaintDecalList : public eng::Component {
    ZEL_COMPONENT(PaintDecalList, eng::Component)
public:
    static constexpr int kColorSlots = 6;
    static constexpr int kTextureA = 6;
    static constexpr int kTextureB = 7;
    static constexpr int kFirstDecalSlot = 8;
    static constexpr int kDecalSlots = 6;
    static constexpr int kIdLists = 8;

    /// Shown while no slot is chosen.
    eng::Handle<eng::GameObject> helpText;
    /// The hidden button every choice button is copied from.
    eng::Handle<eng::GameObject> button;
    float distY = 1;
    /// Comma-separated id lists: 0 texture B, 1 texture A, 2-7 decal slots 0-5.
    std::vector<std::string> decals;

    /// The edited colour, or -1 for a texture or decal slot.
    int32_t colorID = -1;
    /// -1 texture A, -2 texture B, 0-5 a decal slot.
    int32_t decalID = 0;
    std::vector<eng::Color> colors;
    std::vector<eng::Handle<eng::GameObject>> buttons;
    std::vector<eng::Handle<eng::GameObject>> cacheButtonsColors;
    std::map<std::string, std::vector<eng::Handle<eng::GameObject>>> cacheButtonsDecals;
    int32_t currentId = -1;

    static inline PaintDecalList* instance = nullptr;

    static void SetID(int32_t slot);
    static int32_t GetCurrentID();
    /// Gives the hangar's owned plane its own scheme, complete in every slot the shop edits.
    static PlaneColorSetup* InitializePlaneColorSetup();

    void Setup(int32_t slot);
    void Reset();
    void PaintColor(eng::Color c);
    void SetDecal(int32_t id);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const std::vector<eng::Handle<eng::GameObject>>& ColorButtons();
    const std::vector<eng::Handle<eng::GameObject>>& DecalButtons(size_t list, const std::string& prefix);
    eng::GameObject* CopyTemplate();
    void Layout();
    void HideButtons();
    static void RepaintHangarModel(PlaneColorSetup& scheme);
};
