/*
 * Builds a translated copy of the remapping screen's text table once, in the constructor, and
 * composes element names on request. Both name methods start from the base class's wording and
 * pass it to ControllerInput for translation.
 */
#include "core/input/RemapScreenLanguage.h"

#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"

RemapScreenLanguage::RemapScreenLanguage(const eng::RemapLanguage& original) : eng::RemapLanguage(original) {
    // The base copy already holds the original wording, so a field without a translation simply
    // keeps it.
    for (auto& [field, value] : texts) {
        const std::string key = "tRI" + field;
        if (Trl::Has(key)) value = Trl::Get(key);
        else eng::Log::Error("Not found " + key);
    }
    modifierKeys = original.modifierKeys;
}

std::string RemapScreenLanguage::GetElementIdentifierName(const eng::ActionElementMap& m) const {
    // The screen's own name of the element, modifiers included, translated once as a whole.
    std::string own;
    // The base version is named explicitly: the override would translate each modifier separately
    // before the joined name is translated.
    for (eng::ModifierKey k : m.modifierKeys) own += eng::RemapLanguage::GetModifierKeyText(k) + " + ";
    return ControllerInput::TranslateControlKeyName(own + m.elementIdentifierName);
}

std::string RemapScreenLanguage::GetModifierKeyText(eng::ModifierKey k) const {
    return ControllerInput::TranslateControlKeyName(eng::RemapLanguage::GetModifierKeyText(k));
}
