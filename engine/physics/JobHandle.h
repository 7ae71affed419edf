// The handle of a batched cast job: poll it, or complete it on the main thread to get the results.
#pragma once
#include <memory>

namespace eng {

namespace phys {
class CastBatch;
}

class JobHandle {
public:
    JobHandle() = default;
    /// Whether the job's work is done (an empty handle counts as done). Results still need Complete().
    bool IsCompleted() const;
    /// Waits for the work (helping it along), then writes the results with hit colliders resolved:
    /// a collider destroyed since scheduling reads as a miss. Main thread only; a second call does nothing.
    void Complete();
    /// Whether the handle names a job that has not been completed yet.
    bool pending() const;
    /// For runs that must repeat themselves (headless, fixed frame length): a job polled with
    /// IsCompleted is waited for, so its results never arrive a frame later on a busy machine.
    static void SetWaitWhenPolled(bool on);

    /// Engine side: wraps a batch in flight.
    explicit JobHandle(std::shared_ptr<phys::CastBatch> b) : batch_(std::move(b)) {}

private:
    std::shared_ptr<phys::CastBatch> batch_;
};

}  // namespace eng
