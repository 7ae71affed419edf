#include "engine/physics/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace eng::phys {

ParallelJob::ParallelJob(size_t count, size_t chunk, std::function<void(size_t, size_t)> fn)
    : count_(count), chunk_(std::max<size_t>(chunk, 1)), fn_(std::move(fn)) {
    chunks_ = (count_ + chunk_ - 1) / chunk_;
}

bool ParallelJob::RunOne() {
    size_t i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= chunks_) return false;
    size_t b = i * chunk_, e = std::min(count_, b + chunk_);
    fn_(b, e);
    if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == chunks_) {
        std::lock_guard<std::mutex> lock(mutex_);
        cv_.notify_all();
    }
    return true;
}

void ParallelJob::Wait() {
    while (RunOne()) {
    }
    if (done()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [&] { return done(); });
}

WorkerPool& WorkerPool::Instance() {
    static WorkerPool pool(std::max(1, (int)std::thread::hardware_concurrency() - 1));
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
}

std::shared_ptr<ParallelJob> WorkerPool::Run(size_t count, size_t minChunk,
                                             std::function<void(size_t, size_t)> fn) {
    // A few chunks per worker keeps them all busy without much claiming traffic.
    size_t chunk = std::max<size_t>({minChunk, 1, count / (threads_.size() * 4 + 1)});
    auto job = std::make_shared<ParallelJob>(count, chunk, std::move(fn));
    if (count == 0) return job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(job);
        pending_.fetch_add(1, std::memory_order_release);
    }
    // One sleeper is woken here; each worker that finds work left wakes the next, so the caller
    // pays for one wake-up rather than one per worker.
    cv_.notify_one();
    return job;
}

void WorkerPool::Loop() {
    for (;;) {
        std::shared_ptr<ParallelJob> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (jobs_.empty()) {
                // Spin briefly before sleeping: batches often come in pairs (spheres, then rays).
                lock.unlock();
                auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
                while (pending_.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                lock.lock();
                cv_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            }
            if (stop_) return;
            job = jobs_.front();
        }
        if (job->manyLeft()) cv_.notify_one();
        if (!job->RunOne()) {
            // Every chunk is claimed: retire the job from the queue.
            std::lock_guard<std::mutex> lock(mutex_);
            if (!jobs_.empty() && jobs_.front() == job) {
                jobs_.pop_front();
                pending_.fetch_sub(1, std::memory_order_release);
            }
            continue;
        }
        while (job->RunOne()) {
        }
    }
}

}  // namespace eng::phys
