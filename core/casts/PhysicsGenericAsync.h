// The batcher of one kind of queued cast: waiting casts, the batch in flight and its results.
// Fixed arrays sized once; the only per-batch allocation is the command buffer. Both kinds build
// their commands afresh for each cast and hand them to AddCommand.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/casts/HitCallback.h"
#include "engine/base/Log.h"
#include "engine/physics/JobHandle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// Size of every fixed array of a batcher; a kind holds one less waiting cast than this.
inline constexpr int kPhysicsAsyncMaxQuery = 500;

template <class T>
class PhysicsGenericAsync {
public:
    struct Item {
        T command;
        HitCallback callback;
        /// Weak: a caller destroyed meanwhile reads as none and is skipped.
        eng::Handle<eng::Component> caller;
        uint32_t token = 0;
    };

    PhysicsGenericAsync() {
        results.assign(kPhysicsAsyncMaxQuery, eng::RaycastHit{});
        awaitItems = std::make_unique<std::array<Item, kPhysicsAsyncMaxQuery>>();
        runningItems = std::make_unique<std::array<Item, kPhysicsAsyncMaxQuery>>();
    }
    virtual ~PhysicsGenericAsync() { Dispose(); }
    PhysicsGenericAsync(const PhysicsGenericAsync&) = delete;
    PhysicsGenericAsync& operator=(const PhysicsGenericAsync&) = delete;

    /// Waits for a batch in flight and drops it and every waiting cast without callbacks.
    void Dispose() {
        disposed_ = true;
        if (jobHandle) {
            jobHandle->Complete();  // writes into `results`, so before they go
            jobHandle.reset();
        }
        commands.reset();
        results.clear();
        results.shrink_to_fit();
        for (int i = 0; i < countQuery; ++i) (*awaitItems)[i] = Item{};
        for (int i = 0; i < countRunning; ++i) (*runningItems)[i] = Item{};
        countQuery = 0;
        countRunning = 0;
    }

    /// Whether one more cast may wait (the fixed arrays keep one slot spare).
    bool HasRoom() const { return countQuery < kPhysicsAsyncMaxQuery - 1; }
    /// Casts queued and not yet scheduled.
    int WaitingCount() const { return countQuery; }

    /// Queues a cast; false (and an error in the log) when the kind is full or disposed.
    bool AddCommand(const T& command, eng::Component* caller, const HitCallback& callback, uint32_t token) {
        if (disposed_) return false;
        if (!HasRoom()) {
            eng::Log::Error("PhysicsAsync: Exceeded current batch query count");
            return false;
        }
        Item& it = (*awaitItems)[countQuery];
        it.command = command;
        it.callback = callback;
        it.caller = eng::Handle<eng::Component>(caller);
        it.token = token;
        ++countQuery;
        return true;
    }

    /// Turns the waiting casts into one batch job, unless none wait or a batch is still in flight.
    bool TrySchedule() {
        if (disposed_ || countQuery == 0 || commands) return false;
        commands.emplace(countQuery);
        for (int i = 0; i < countQuery; ++i) {
            (*runningItems)[i] = std::move((*awaitItems)[i]);
            (*awaitItems)[i] = Item{};
            (*commands)[i] = (*runningItems)[i].command;
        }
        jobHandle = CreateJob();
        countRunning = countQuery;
        countQuery = 0;
        return true;
    }

    /// Delivers a finished batch: every callback whose caller still exists, in queue order.
    bool TryComplete() {
        if (disposed_ || !jobHandle || !jobHandle->IsCompleted()) return false;
        jobHandle->Complete();
        jobHandle.reset();
        commands.reset();
        for (int j = 0; j < countRunning && !disposed_; ++j) {
            Item& it = (*runningItems)[j];
            if (!it.caller) continue;
            const eng::RaycastHit hit = results[j];
            // Copied: a callback may dispose the service, which clears the item.
            const HitCallback cb = it.callback;
            const uint32_t token = it.token;
            if (cb) cb.Invoke(hit.hit(), hit, token);
        }
        if (!disposed_)
            for (int j = 0; j < countRunning; ++j) (*runningItems)[j] = Item{};
        return true;
    }

    bool disposed() const { return disposed_; }
    int queued() const { return countQuery; }
    int running() const { return countRunning; }
    bool inFlight() const { return jobHandle.has_value(); }

protected:
    /// Schedules the engine's batch of this kind over `commands` into `results`.
    virtual eng::JobHandle CreateJob() = 0;

    std::vector<eng::RaycastHit> results;
    std::optional<std::vector<T>> commands;
    std::optional<eng::JobHandle> jobHandle;
    int countQuery = 0;
    int countRunning = 0;
    std::unique_ptr<std::array<Item, kPhysicsAsyncMaxQuery>> awaitItems;
    std::unique_ptr<std::array<Item, kPhysicsAsyncMaxQuery>> runningItems;

private:
    bool disposed_ = false;
};
