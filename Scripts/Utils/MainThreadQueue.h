#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Utils {

/// Carries work from any thread to the one that drains it.
class MainThreadQueue {
public:
    static void Enqueue(std::function<void()> action) {
        const std::scoped_lock lock(s_mutex);
        s_queue.push_back(std::move(action));
    }

    /// Runs everything in order, including what is added meanwhile.
    static void Drain() {
        const std::scoped_lock lock(s_mutex);
        while (!s_queue.empty()) {
            const std::function<void()> action = std::move(s_queue.front());
            s_queue.pop_front();
            action();
        }
    }

private:
    static inline std::recursive_mutex s_mutex;
    static inline std::deque<std::function<void()>> s_queue;
};

} // namespace Utils
