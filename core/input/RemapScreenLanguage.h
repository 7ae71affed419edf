// The remapping screen's texts in the game's language ("tRI" + field), with element and modifier
// names passed through the key-name translation.
#pragma once
#include "engine/input/RemapScreen.h"

class RemapScreenLanguage : public eng::RemapLanguage {
public:
    /// A translated copy of the screen's own table; missing keys are logged and keep its text.
    explicit RemapScreenLanguage(const eng::RemapLanguage& original);
    std::string GetElementIdentifierName(const eng::ActionElementMap& m) const override;
    std::string GetModifierKeyText(eng::ModifierKey k) const override;
};
