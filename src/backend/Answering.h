#pragma once

#include "backend/Exchange.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tovrik::Backend {

/// The threads that make the answers, so that a call waiting for the database holds no connection but its
/// own, and their fair turn: of the calls waiting, the first of the address with the fewest answers being
/// made goes first, of addresses with as many the one that a thread last took a call of longest ago, among
/// those with fewer than their share at work and room for another answer not yet sent.
class Answering {
public:
    struct Limits {
        unsigned Threads = 16;
        /// Zero bounds nothing, in each.
        std::size_t PerAddress = 0;
        std::size_t UnsentPerAddress = 0;
        std::size_t BufferedInAll = 0;
    };
    using Respond = std::function<Answer(const Exchange&)>;
    /// Told the answer, on the thread that made it, and the bytes of it counted among its address's unsent
    /// ones, to be given back with GiveBack once its connection ends.
    using Done = std::function<void(Answer answer, std::size_t unsent)>;
    /// Told, on the thread that takes the call, as it begins to make its answer.
    using Begins = std::function<void()>;

    /// `buffered` is what the bodies and answers hold in all: while it is nearly all they may, the calls of
    /// an address with answers not yet sent wait, so that the threads do not make answers only for them to
    /// give way.
    Answering(Limits limits, Respond respond, const std::atomic<std::size_t>& buffered);
    ~Answering();
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

    /// Queues the call; false once the waiting calls have been refused for a stop.
    bool Enqueue(std::shared_ptr<const Exchange> call, Done done, Begins begins = {});
    /// Takes a call that waits out of the queue; false when a thread has taken it, or it is not there.
    bool Withdraw(const Exchange* call);
    /// Gives back the bytes of an answer that were counted among its address's unsent ones.
    void GiveBack(const std::string& address, std::size_t unsent);
    /// Wakes the threads for calls that waited while the bodies and answers held nearly all they may.
    void RoomMade();

    /// Refuses each call that waits, and each queued later, with 503 `ServiceUnavailable`, without making it.
    void RefuseWaiting();
    /// Returns once the answers being made are made and the threads have ended.
    void Stop();

private:
    struct Waiting {
        std::shared_ptr<const Exchange> Call;
        Done Finished;
        Begins Began;
    };

    void Run();
    std::deque<Waiting>::iterator Next();
    void NoteTaken(const std::string& address);
    bool HasRoom(const std::string& address) const;
    bool Yields(const std::string& address);

    const Limits limits;
    const Respond respond;
    const std::atomic<std::size_t>& buffered;

    std::mutex mutex;
    std::condition_variable callsChanged;
    std::deque<Waiting> waiting;
    /// The answers being made for each address that has any.
    std::unordered_map<std::string, std::size_t> working;
    /// When a thread last took a call of each address, counted in calls taken.
    std::unordered_map<std::string, std::uint64_t> lastTaken;
    std::uint64_t takes = 0;
    /// The bytes of the answers made for each address and not yet sent whole, for those that have any.
    std::unordered_map<std::string, std::size_t> unsent;
    /// Set when a call has waited because its address yields.
    bool yielding = false;
    bool refusing = false;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace Tovrik::Backend
