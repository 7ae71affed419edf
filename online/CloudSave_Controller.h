// The cloud-save controller: one kept-alive component that keeps the local career and the account's
// cloud copy in step. The career and the editor ask it to send a changed save; the main menu asks
// whether the background login runs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class CloudSave_Controller : public eng::Component {
    ZEL_COMPONENT(CloudSave_Controller, eng::Component)
public:
    static inline eng::Handle<CloudSave_Controller> instance;

    /// The controller; made on a scene object of its own when none exists.
    static CloudSave_Controller* Instance();
    /// Forgets the recorded store time, so the next send is not held back by the minimum delay.
    static void ResetLastSendTime();

    /// The background login runs.
    bool IsLoggingIn() const;
    /// Sends the local saves when they are better than the cloud copy.
    void TrySendChangedLocalSave();
    /// Sends the (emptied) local saves at once.
    void TrySendDeletedSave();

    void Awake() override;
    void OnDestroy() override;

private:
    void LogNotSetUpOnce();
    bool notSetUpLogged_ = false;
};
