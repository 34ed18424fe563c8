#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace kvr::test {

// Ends the test program with a message when a road has not come to its end in time: a frozen
// event loop never returns to the test to let it fail.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit,
                      std::string message = "the program froze on the road")
        : thread_([this, limit, message = std::move(message)] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "%s\n", message.c_str());
                  std::abort();
              }
          })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace kvr::test
