// Localised names of keys and controller elements for the action map, from "tKeyName_" texts.
#pragma once
#include "engine/input/ActionMap.h"

class KeyNameStringProvider : public eng::LocalizedStringProvider {
public:
    bool isInitialized = false;
    bool initialized() const override { return isInitialized; }
    bool Initialize() override {
        isInitialized = true;
        return true;
    }
    /// "Keyboard/LeftShift" -> "tKeyName_Keyboard_LeftShift"; "A/B" also tries "A/pad/B".
    bool TryGetLocalizedString(const std::string& key, std::string& out) override;
};
