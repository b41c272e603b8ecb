/*
 * Queues jobs for a single worker thread, started by the first of them, or runs them at once on a
 * virtual clock.
 */
#include "Platform/Cloud/CloudLink.h"

#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Time.h"

namespace Platform {

using namespace Engine;

CloudLink::~CloudLink() {
    if (_worker.joinable()) {
        {
            const std::lock_guard lock(_mutex);
            // Set under the lock, or the worker could test it, miss the notice and sleep on.
            _isClosing = true;
        }
        _hasNews.notify_one();
        _worker.join();
    }
}

void CloudLink::Dispatch(Job job) {
    if (Time::GetClock().IsVirtual()) {
        job(_store);
        return;
    }
    if (!_worker.joinable()) {
        _worker = std::thread(&CloudLink::Work, this);
    }
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _hasNews.notify_one();
}

void CloudLink::Work() {
    while (true) {
        std::unique_lock lock(_mutex);
        _hasNews.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
        // Awake with an empty queue means closing, so jobs already sent are finished first.
        if (_jobs.empty()) {
            return;
        }
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked, so that Dispatch need not wait for the job.
        lock.unlock();
        job(_store);
    }
}

} // namespace Platform
