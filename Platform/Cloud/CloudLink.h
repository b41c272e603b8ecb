#pragma once

#include "Platform/Cloud/CloudStore.h"
#include "Platform/ServiceConditions.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Platform {

/// Carries requests to the local cloud's store and brings back the answers. On the real clock a thread of its own does
/// the work, in order, so that no frame waits for a disk or for another game's lock. On a virtual clock the work is
/// done on the spot, so that every run gets its answer in the same frame.
class CloudLink final : public Engine::Object {
public:
    CloudLink(std::filesystem::path folder, const ServiceConditions& conditions)
        : _store(std::move(folder)), _conditions(&conditions) {}

    /// Finishes the requests that have been sent.
    ~CloudLink() override;

    /// The request takes a CloudStore&. It may run on another thread, so it must own all that it uses.
    template <class Request, class Answer = std::invoke_result_t<Request, CloudStore&>>
    Engine::Task<Answer> SendAsync(Request request, Service service = Service::Cloud,
                                   double deadlineSeconds = ServiceConditions::DefaultDeadlineSeconds) {
        co_await _conditions->ReachAsync(service, deadlineSeconds);
        const auto work = std::make_shared<std::packaged_task<Answer(CloudStore&)>>(std::move(request));
        std::future<Answer> answer = work->get_future();
        Dispatch([work](CloudStore& store) { (*work)(store); });
        co_await Engine::Until(
            [&answer] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        co_return answer.get();
    }

private:
    using Job = std::function<void(CloudStore&)>;

    void Dispatch(Job job);
    void Work();

    CloudStore _store;
    const ServiceConditions* _conditions;
    std::thread _worker;
    std::mutex _mutex; ///< Guards what follows.
    std::condition_variable _hasNews;
    std::deque<Job> _jobs;
    bool _isClosing = false;
};

} // namespace Platform
