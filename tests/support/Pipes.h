#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik {

/// Pipes that nobody reads or writes, in the places of files. A program that opens one as a file waits for
/// good, so once `patience` has passed each is opened from the other end again and again to let it go, and
/// `WasStuck` tells that it had to be.
class Pipes {
public:
    explicit Pipes(std::vector<std::filesystem::path> places,
                   std::chrono::seconds patience = std::chrono::seconds(20))
        : places(std::move(places))
    {
        for (const auto& place : this->places) {
            std::filesystem::remove_all(place);
            ::mkfifo(place.c_str(), 0600);
        }
        watch = std::thread([this, patience] {
            std::unique_lock lock(mutex);
            if (changed.wait_for(lock, patience, [this] { return done; }))
                return;
            stuck = true;
            // Each time long enough for the waiting side to take its end; then it reads the pipe's end or
            // writes into it, and may open it again.
            while (!done) {
                std::vector<int> ends;
                for (const auto& place : this->places)
                    ends.push_back(::open(place.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
                changed.wait_for(lock, std::chrono::milliseconds(200), [this] { return done; });
                for (const int end : ends)
                    if (end >= 0)
                        ::close(end);
            }
        });
    }
    Pipes(const Pipes&) = delete;
    Pipes& operator=(const Pipes&) = delete;
    ~Pipes() { Stop(); }

    /// Ends the watch: true if something waited on a pipe.
    bool WasStuck()
    {
        Stop();
        return stuck;
    }

private:
    void Stop()
    {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        changed.notify_all();
        if (watch.joinable())
            watch.join();
    }

    std::vector<std::filesystem::path> places;
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::atomic<bool> stuck = false;
    std::thread watch;
};

} // namespace Tovrik
