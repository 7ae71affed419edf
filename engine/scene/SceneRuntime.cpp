/*
 * Drives the life cycle of objects and components, their removal, and the routines they own. New
 * components wait in added_ and pendingStart_ until a step merges them into the sorted behaviours_
 * and calls their Start. Removal only marks things and parks their shared pointers in graveyard_;
 * Compact later drops the raw pointers from the lists and then frees the memory. Routines are
 * resumed in passes, each according to the wait stored in its promise.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// A component step must never take the frame down with it.
template <class Fn>
void Guard(Component* c, const char* step, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(c->GetType().name + "." + step + ": " + e.what());
    } catch (...) {
        Log::Error(c->GetType().name + "." + step + ": unknown exception");
    }
}

// Children land before their parent: a root with children A and B gives A, B, root.
void CollectPostOrder(GameObject* go, std::vector<GameObject*>& out) {
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectPostOrder(t->GetChild(i)->gameObject(), out);
    out.push_back(go);
}

// Object::Destroy reaches the runtime through this, created on first use like the runtime itself.
class RuntimeDestroyQueue final : public DestroyQueue {
public:
    void Queue(Object* obj, float delay) override {
        if (delay > 0) SceneRuntime::Instance().QueueDelayedDestroy(obj, delay);
        else SceneRuntime::Instance().QueueDestroy(obj);
    }
    void RemoveNow(Object* obj) override { SceneRuntime::Instance().DestroyNow(obj); }
};

RuntimeDestroyQueue runtimeDestroyQueue;
// The comma expression installs the queue during static initialisation; the constant's value
// itself carries no meaning.
const bool destroyQueueInstalled = (Object::SetDestroyQueue(&runtimeDestroyQueue), true);

}  // namespace

// Resume and Stop clear the handle after destroying the frame, so this frees only a frame that is
// still suspended and never the same one twice.
RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

SceneRuntime& SceneRuntime::Instance() {
    static SceneRuntime* rt = new SceneRuntime();  // outlives static destructors of components
    return *rt;
}

// seq_ comes from a rising counter, so no two components tie. With order 0, seq 5 runs before seq
// 9, and a component with order -10 and seq 20 runs before both.
bool SceneRuntime::Before(const Component* a, const Component* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->seq_ < b->seq_;
}

void SceneRuntime::Register(const std::shared_ptr<GameObject>& go) {
    go->seq_ = NextSeq();
    objects_.push_back(go);
}

std::vector<GameObject*> SceneRuntime::LiveObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->IsRemoved()) out.push_back(o.get());
    return out;
}

void SceneRuntime::OnAttached(Component* c) {
    c->seq_ = NextSeq();
    // Copied once here; the sorting of behaviours_ relies on it not changing while the component
    // is listed.
    c->order_ = c->GetType().ExecutionOrder();
    if (dynamic_cast<Transform*>(c)) return;  // transforms take no steps
    added_.push_back(c);
}

void SceneRuntime::Awaken(Component* c) {
    if (c->awoken_ || c->IsRemoved()) return;
    // Set before the call, so Awake runs at most once, even if it throws or leads back here.
    c->awoken_ = true;
    Guard(c, "Awake", [&] { c->Awake(); });
}

void SceneRuntime::Enable(Component* c) {
    if (c->enabledCalled_ || c->IsRemoved() || !c->enabled_) return;
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // Pairs the two steps: OnEnable cannot run twice in a row, and OnDisable runs only after an
    // OnEnable.
    c->enabledCalled_ = true;
    // Enabling, disabling and enabling again before the first Start queues the component twice;
    // RunStarts skips the second entry because started_ is set by then.
    if (!c->started_) pendingStart_.push_back(c);
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
}

void SceneRuntime::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void SceneRuntime::ActivateTree(GameObject* root) {
    // Pre-order: a parent's components get their creation steps before its children's.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        order.push_back(go);
        Transform* t = go->transform();
        // Pushed last to first because the stack returns the newest entry first: children A and B
        // come out as root, A, everything below A, then B.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->gameObject());
    }
    // Cleared for the whole tree before the first step, so no Awake or OnEnable meets an object of
    // this tree still marked as being built.
    for (GameObject* go : order) go->creating_ = false;
    for (GameObject* go : order) {
        auto comps = go->components_;  // steps may add components
        for (auto& c : comps) {
            if (go->IsRemoved()) break;
            // Awaken does not ask whether the object is active, so Awake also runs on inactive
            // objects; Enable does ask and holds OnEnable back until activation.
            Awaken(c.get());
            Enable(c.get());
        }
    }
}

void SceneRuntime::FinishTree(GameObject* root) {
    // Enable checks activeInHierarchy, so the flags must be settled before the steps run.
    GameObject::FixActive(root);
    Instance().ActivateTree(root);
}

void SceneRuntime::HierarchyActiveChanged(GameObject* go, bool wasActive) {
    bool now = go->activeInHierarchy();
    if (now == wasActive) return;
    auto comps = go->components_;
    if (now) {
        for (auto& c : comps) {
            Awaken(c.get());
            Enable(c.get());
        }
    } else {
        for (auto& c : comps) {
            Disable(c.get());
            // Stopping is final: activating the object again does not bring its routines back.
            // Disable by itself leaves them alone.
            StopAllOf(c.get());
        }
    }
}

void SceneRuntime::MergeAdded() {
    // Removed entries go first, since Before reads through the pointers it is given.
    Compact();
    if (added_.empty()) return;
    std::vector<Component*> add;
    add.swap(added_);
    add.erase(std::remove_if(add.begin(), add.end(), [](Component* c) { return c->removedFromLoop_; }), add.end());
    std::stable_sort(add.begin(), add.end(), Before);
    // If the first new component sorts after the last existing one, appending keeps the order.
    // With equal orders and a list ending at seq 40, new ones with seq 41 and 42 are appended; one
    // with a lower order forces the full merge.
    if (behaviours_.empty() || add.empty() || !Before(add.front(), behaviours_.back())) {
        behaviours_.insert(behaviours_.end(), add.begin(), add.end());
        return;
    }
    std::vector<Component*> merged;
    merged.reserve(behaviours_.size() + add.size());
    std::merge(behaviours_.begin(), behaviours_.end(), add.begin(), add.end(), std::back_inserter(merged), Before);
    behaviours_.swap(merged);
}

void SceneRuntime::RunStarts() {
    // Starts may create objects whose starts then run in this same pass, in order.
    for (int guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
        std::vector<Component*> batch;
        // Emptied by the swap, so components enabled during a Start collect for the next round and
        // leave this batch unchanged.
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(), Before);
        // A Start may remove a component further on in the batch, so each one is looked up again
        // through its handle when its turn comes.
        std::vector<Handle<Component>> handles(batch.begin(), batch.end());
        for (auto& h : handles) {
            Component* c = h.get();
            // A component that is disabled now is dropped from the list; Enable queues it again
            // because started_ is still false.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            if (c->gameObject()->creating_) {
                // An object still being built is put back for later. The limit of 64 rounds keeps
                // such an entry from holding the loop forever.
                pendingStart_.push_back(c);
                continue;
            }
            c->started_ = true;
            Guard(c, "Start", [&] { c->Start(); });
        }
        // Brings in components added by these Starts before RunStep takes its count, so those
        // already started can join the same step.
        MergeAdded();
    }
}

void SceneRuntime::RunStep(Step step) {
    MergeAdded();
    RunStarts();
    const size_t n = behaviours_.size();  // components added during the step wait for the next one
    // Selects the bit to test in idleSteps_; with skipping turned off the mask is 0 and matches
    // nothing.
    const uint8_t idle = !skipIdleSteps          ? 0
                         : step == Step::Fixed  ? Component::kIdleFixed
                         : step == Step::Update ? Component::kIdleUpdate
                                                : Component::kIdleLate;
    // Makes Compact return early, so a removal during the step neither shifts the indexes nor
    // frees a component still in the list. Removed ones are skipped by their removedFromLoop_
    // flag.
    iterating_ = true;
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || (c->idleSteps_ & idle) || c->removedFromLoop_ || !c->started_ || !c->enabled_) continue;
        GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) continue;
        switch (step) {
            case Step::Fixed: Guard(c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
            case Step::Update: Guard(c, "Update", [&] { c->Update(); }); break;
            case Step::Late: Guard(c, "LateUpdate", [&] { c->LateUpdate(); }); break;
        }
    }
    iterating_ = false;
}

void SceneRuntime::RunFixedUpdate() { RunStep(Step::Fixed); }
void SceneRuntime::RunUpdate() { RunStep(Step::Update); }
void SceneRuntime::RunLateUpdate() { RunStep(Step::Late); }

// ---- destroy ----

void SceneRuntime::QueueDestroy(Object* obj) {
    if (!obj || obj->IsRemoved() || obj->destroyPending_) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroy: a transform cannot be destroyed; destroy its object instead");
        return;
    }
    // Makes further requests for the same object do nothing while this one waits.
    obj->destroyPending_ = true;
    destroyQueue_.emplace_back(obj);
}

void SceneRuntime::QueueDelayedDestroy(Object* obj, float delay) {
    if (!obj || obj->IsRemoved()) return;
    // The due time is on the game clock: at 12.0, a delay of 1.5 gives 13.5. destroyPending_ stays
    // unset, so a plain destroy can still come earlier.
    delayed_.push_back({Handle<Object>(obj), Time::timeAsDouble() + delay});
}

void SceneRuntime::DestroyNow(Object* obj) {
    if (!obj || obj->IsRemoved()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        RemoveGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) return;
        RemoveComponent(c);
    } else {
        obj->removed_ = true;
        obj->OnRemove();
    }
}

void SceneRuntime::RemoveComponent(Component* c) {
    if (c->IsRemoved()) return;
    GameObject* go = c->gameObject();
    Disable(c);
    StopAllOf(c);
    // A component that never had Awake gets no OnDestroy either.
    if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->removed_ = true;
    c->removedFromLoop_ = true;
    hasNulls_ = true;
    if (go) {
        auto& list = go->components_;
        for (auto i = list.begin(); i != list.end(); ++i) {
            if (i->get() == c) {
                graveyard_.push_back(*i);  // freed once no list refers to it
                list.erase(i);
                break;
            }
        }
    }
}

void SceneRuntime::RemoveGameObject(GameObject* root) {
    if (root->IsRemoved()) return;
    std::vector<GameObject*> order;
    CollectPostOrder(root, order);  // children first
    for (GameObject* go : order) {
        graveyard_.push_back(go->shared_from_this());
        auto comps = go->components_;
        for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
            Component* c = it->get();
            // Every component of the object is disabled and has its routines stopped before the
            // first OnDestroy runs, both in reverse list order.
            Disable(c);
            StopAllOf(c);
        }
        for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
            Component* c = it->get();
            if (c->awoken_ && !c->IsRemoved()) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        for (auto& c : comps) {
            c->removed_ = true;
            c->removedFromLoop_ = true;
        }
        go->removed_ = true;
    }
    // Only the root is unlinked from a parent outside the tree; links inside it are cleared below.
    if (Transform* p = root->transform()->parent()) p->RemoveChild(root->transform());
    root->transform()->parent_ = nullptr;
    hasNulls_ = true;
    // A separate loop, run after all removal steps, so a parent's OnDestroy still finds its
    // children in the hierarchy, though they are already marked removed.
    for (GameObject* go : order) {
        for (auto& c : go->components_) graveyard_.push_back(c);
        go->transform()->children_.clear();
        go->components_.clear();
    }
}

void SceneRuntime::Compact() {
    // When called during a step, hasNulls_ stays set and a later call does the work.
    if (!hasNulls_ || iterating_) return;
    auto gone = [](Component* c) { return c == nullptr || c->removedFromLoop_; };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), gone), behaviours_.end());
    added_.erase(std::remove_if(added_.begin(), added_.end(), gone), added_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone), pendingStart_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->IsRemoved(); }),
                   objects_.end());
    // Reset before `dead` is destroyed at the end of the function, so a removal caused by a
    // destructor sets it again.
    hasNulls_ = false;
    std::vector<std::shared_ptr<Object>> dead;
    dead.swap(graveyard_);  // destructors may queue more removals
}

void SceneRuntime::ProcessDestroys() {
    const double now = Time::timeAsDouble();
    // The index moves only past entries that stay, since an erase slides the next entry into the
    // current place.
    for (size_t i = 0; i < delayed_.size();) {
        Object* o = delayed_[i].obj.get();
        if (!o) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (now >= delayed_[i].due) {
            QueueDestroy(o);
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Removal steps may destroy more; those go in this same pass.
    for (int guard = 0; guard < 64 && !destroyQueue_.empty(); ++guard) {
        std::vector<Handle<Object>> q;
        q.swap(destroyQueue_);
        for (auto& h : q)
            if (Object* o = h.get()) DestroyNow(o);
    }
    Compact();
}

void SceneRuntime::UnloadScene() {
    std::vector<GameObject*> roots;
    // Only roots are collected, because RemoveGameObject takes the whole tree below; a root's
    // keptAlive therefore decides for its children too.
    for (const auto& o : objects_)
        if (!o->IsRemoved() && !o->keptAlive() && !o->transform()->parent()) roots.push_back(o.get());
    // Removing one root may remove another through its steps, hence the lookup through handles.
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    for (auto& h : handles)
        if (GameObject* go = h.get()) RemoveGameObject(go);
    // Carries out destroys requested by the removal steps before the caller builds anything new.
    ProcessDestroys();
}

void SceneRuntime::Clear() {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->IsRemoved() && !o->transform()->parent()) roots.push_back(o.get());
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    for (auto& h : handles)
        if (GameObject* go = h.get()) RemoveGameObject(go);
    destroyQueue_.clear();
    delayed_.clear();
    routines_.clear();
    iterating_ = false;
    Compact();
    behaviours_.clear();
    added_.clear();
    pendingStart_.clear();
    objects_.clear();
    hasNulls_ = false;
}

// ---- routines ----

RoutineHandle SceneRuntime::Start(Component* owner, Routine r) {
    // Takes the frame away from `r`, whose destructor would otherwise destroy it. From here on it
    // must be destroyed or given to a RoutineState.
    auto h = r.Release();
    if (!h) return {};
    if (!owner || owner->IsRemoved() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("StartRoutine: the owner is not active; the routine does not start");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->ownerHandle = Handle<Component>(owner);
    h.promise().state = s.get();
    routines_.push_back(s);
    // The coroutine is created suspended, so this runs it up to its first wait, within the
    // caller's own call. One that never waits is already finished when the handle is returned. It
    // is listed first so that StopAllOf can find it during this run.
    Resume(s);
    return RoutineHandle(s);
}

void SceneRuntime::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    s->running = true;
    // Reset so that a suspension that sets no wait reads as None and resumes in a later frame,
    // instead of repeating the last wait.
    s->handle.promise().wait = {};
    s->handle.resume();
    s->running = false;
    s->waitSetFrame = Time::frameCount();
    s->waitSetInEndPass = inEndPass_;
    if (s->handle.done() || s->stopRequested) {
        s->done = true;
        s->handle.destroy();  // locals are destroyed now, not at some later sweep
        s->handle = {};
    }
}

void SceneRuntime::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {  // stopping itself: finish once it suspends
        s->stopRequested = true;
        return;
    }
    // Set before the frame is destroyed, so a local's destructor that calls Stop again returns at
    // once.
    s->done = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

void SceneRuntime::StopAllOf(Component* owner) {
    for (auto& s : routines_)
        if (s->owner == owner) Stop(s);
}

bool SceneRuntime::WaitDone(const std::shared_ptr<RoutineState>& s, bool endPass) {
    const RoutineWait& w = s->handle.promise().wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) {
        if (!endPass) return false;
        // A wait set in the normal pass of frame 50 ends in that frame's end pass. One set during
        // the end pass of frame 50 lasts until the end pass of frame 51.
        return !(s->waitSetInEndPass && s->waitSetFrame == Time::frameCount());
    }
    if (endPass) return false;
    // A routine resumed in frame 10 cannot resume before frame 11, even after WaitForSeconds(0) or
    // with a condition that is already true.
    if (s->waitSetFrame >= Time::frameCount()) return false;  // every wait lasts into a later frame
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Frames: return Time::frameCount() >= w.untilFrame;
        case RoutineWait::Kind::Seconds: return Time::timeAsDouble() >= w.untilTime;
        case RoutineWait::Kind::RealSeconds: return Time::unscaledTime() >= w.untilTime;
        case RoutineWait::Kind::Until: return !w.cond || w.cond();
        case RoutineWait::Kind::While: return !w.cond || !w.cond();
        // An empty handle counts as finished, and so does a stopped routine, since Stop sets done.
        case RoutineWait::Kind::Routine: return !w.other || w.other->done;
        case RoutineWait::Kind::Operation: return !w.cond || w.cond();
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return true;
}

void SceneRuntime::ResumeRoutines(bool endOfFramePass) {
    // Resume copies this into the routine's state, where WaitDone uses it for end-of-frame waits.
    inEndPass_ = endOfFramePass;
    auto list = routines_;  // routines started now wait for the next pass
    for (auto& s : list) {
        if (s->done) continue;
        if (!s->ownerHandle) {
            Stop(s);
            continue;
        }
        if (!WaitDone(s, endOfFramePass)) continue;
        try {
            Resume(s);
        } catch (...) {
            s->done = true;
        }
    }
    inEndPass_ = false;
    // Stopped and finished routines stay in the list until this sweep, so RoutineCount may include
    // them before it.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->done; }),
                    routines_.end());
}

}  // namespace eng
