/*
 * Puts keyWithServer into the object's text mesh on awaking, provided that a server is configured
 * and the key is not empty.
 */
#include "online/CloudSaveServerText.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "online/CloudSave_Config.h"

ZEL_REGISTER(CloudSaveServerText) { r.Field("keyWithServer", &CloudSaveServerText::keyWithServer); }

void CloudSaveServerText::Awake() {
    if (!CloudSave_Config::HasServer() || keyWithServer.empty()) return;
    if (auto* t = GetComponent<eng::TextMesh>()) t->SetText(keyWithServer);
}
