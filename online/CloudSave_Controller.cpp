#include "online/CloudSave_Controller.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(CloudSave_Controller) {}

CloudSave_Controller* CloudSave_Controller::Instance() {
    if (!instance) eng::GameObject::Create("CloudSave_Controller")->AddComponent<CloudSave_Controller>();
    return instance.get();
}

void CloudSave_Controller::Awake() {
    if (instance && instance.get() != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

void CloudSave_Controller::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void CloudSave_Controller::ResetLastSendTime() {}

bool CloudSave_Controller::IsLoggingIn() const { return false; }

void CloudSave_Controller::TrySendChangedLocalSave() { LogNotSetUpOnce(); }

void CloudSave_Controller::TrySendDeletedSave() { LogNotSetUpOnce(); }

void CloudSave_Controller::LogNotSetUpOnce() {
    if (notSetUpLogged_) return;
    notSetUpLogged_ = true;
    eng::Log::Info("CloudSave: the cloud save is not set up; nothing is sent");
}
