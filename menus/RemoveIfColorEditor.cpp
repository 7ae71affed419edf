/*
 * Destroys its own game object as soon as it is enabled, without testing any condition.
 */
#include "menus/RemoveIfColorEditor.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(RemoveIfColorEditor) {}

void RemoveIfColorEditor::OnEnable() { Object::Destroy(gameObject()); }
