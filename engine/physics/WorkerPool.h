// A pool of worker threads that lives as long as the physics world. Starting threads per batch costs
// more than a batch of casts, so the threads stay and sleep between jobs.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::phys {

/// One parallel-for job: [0, count) split into chunks that workers (and a waiting thread) claim.
class ParallelJob {
public:
    ParallelJob(size_t count, size_t chunk, std::function<void(size_t begin, size_t end)> fn);
    /// Whether every chunk has finished.
    bool done() const { return finished_.load(std::memory_order_acquire) == chunks_; }
    /// Runs unclaimed chunks on this thread, then waits for the others.
    void Wait();
    /// Claims and runs one chunk; false when none is left.
    bool RunOne();
    /// Whether more than one chunk is still unclaimed.
    bool manyLeft() const { return next_.load(std::memory_order_relaxed) + 1 < chunks_; }

private:
    size_t count_, chunk_, chunks_;
    std::function<void(size_t, size_t)> fn_;
    std::atomic<size_t> next_{0};
    std::atomic<size_t> finished_{0};
    std::mutex mutex_;
    std::condition_variable cv_;
};

class WorkerPool {
public:
    /// The shared pool (started on first use; hardware threads - 1 workers, at least 1).
    static WorkerPool& Instance();
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Starts a job over [0, count) in chunks of at least minChunk items.
    std::shared_ptr<ParallelJob> Run(size_t count, size_t minChunk, std::function<void(size_t, size_t)> fn);
    int threads() const { return (int)threads_.size(); }

private:
    void Loop();
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<ParallelJob>> jobs_;
    std::atomic<int> pending_{0};
    bool stop_ = false;
};

}  // namespace eng::phys
