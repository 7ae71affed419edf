// The live scene: every object, the ordered lists the frame loop walks, routines and destroys.
// Internal to engine/scene.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    int64_t waitSetFrame = 0;
    bool waitSetInEndPass = false;
    ~RoutineState();
};

class SceneRuntime {
public:
    static SceneRuntime& Instance();
    /// Whether the frame loop stops calling a step a component's type leaves as the base has it
    /// (off: every step of every component each frame, the benchmarks' baseline).
    static inline bool skipIdleSteps = true;

    // Objects
    void Register(const std::shared_ptr<GameObject>& go);
    std::vector<GameObject*> LiveObjects() const;
    uint64_t NextSeq() { return ++seq_; }

    // Components
    void OnAttached(Component* c);
    /// Runs creation and enable steps of a component whose object is active (or creation only).
    void Awaken(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    /// Creation and enable steps for a whole new tree, once it exists.
    void ActivateTree(GameObject* root);
    void HierarchyActiveChanged(GameObject* go, bool wasActive);

    /// A tree being built: no steps run for it until FinishTree.
    static void SetCreating(GameObject* go, bool on) { go->creating_ = on; }
    /// Settles active flags of a built tree, then runs its creation and enable steps.
    static void FinishTree(GameObject* root);

    // Frame phases
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ResumeRoutines(bool endOfFramePass);

    // Destroy
    void QueueDestroy(Object* obj);
    void QueueDelayedDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void ProcessDestroys();
    /// Removes every object not kept alive (scene unload).
    void UnloadScene();
    /// Removes everything (shutdown).
    void Clear();

    // Routines
    RoutineHandle Start(Component* owner, Routine r);
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopAllOf(Component* owner);
    int RoutineCount() const { return static_cast<int>(routines_.size()); }

    /// The update order of a component: type order, then creation.
    static bool Before(const Component* a, const Component* b);

private:
    enum class Step { Fixed, Update, Late };
    void MergeAdded();
    /// Drops removed entries from the lists, then frees what was removed.
    void Compact();
    void RunStarts();
    void RunStep(Step step);
    void RemoveGameObject(GameObject* go);
    void RemoveComponent(Component* c);
    void Resume(const std::shared_ptr<RoutineState>& s);
    bool WaitDone(const std::shared_ptr<RoutineState>& s, bool endPass);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // sorted by Before; nulls are removed slots
    std::vector<Component*> added_;
    std::vector<Component*> pendingStart_;
    std::vector<Handle<Object>> destroyQueue_;
    struct Delayed { Handle<Object> obj; double due; };
    std::vector<Delayed> delayed_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    uint64_t seq_ = 0;
    bool inEndPass_ = false;
    bool hasNulls_ = false;
    bool iterating_ = false;
    std::vector<std::shared_ptr<Object>> graveyard_;
};

}  // namespace eng
