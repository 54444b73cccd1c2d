#include "backend/Answering.h"

#include <algorithm>
#include <cstdint>

namespace Tovrik::Backend {
namespace {

std::size_t Bound(std::size_t most)
{
    return most == 0 ? SIZE_MAX : most;
}

Answer Unavailable(const Exchange& call)
{
    return Refuse(call.AsSuccess, {Errors::SERVICE_UNAVAILABLE, "The backend is stopping"});
}

} // namespace

Answering::Answering(Limits limits, Respond respond, const std::atomic<std::size_t>& buffered)
    : limits(limits), respond(std::move(respond)), buffered(buffered)
{
    for (unsigned i = 0; i < limits.Threads; ++i)
        threads.emplace_back([this] { Run(); });
}

Answering::~Answering()
{
    Stop();
}

bool Answering::Enqueue(std::shared_ptr<const Exchange> call, Done done, Begins begins)
{
    {
        const std::scoped_lock lock(mutex);
        if (refusing)
            return false;
        waiting.push_back({std::move(call), std::move(done), std::move(begins)});
    }
    // One call more is waiting, so one thread at most can take it.
    callsChanged.notify_one();
    return true;
}

bool Answering::Withdraw(const Exchange* call)
{
    const std::scoped_lock lock(mutex);
    const auto found =
        std::ranges::find(waiting, call, [](const Waiting& queued) { return queued.Call.get(); });
    if (found == waiting.end())
        return false;
    waiting.erase(found);
    return true;
}

void Answering::GiveBack(const std::string& address, std::size_t size)
{
    bool wake = false;
    {
        const std::scoped_lock lock(mutex);
        const auto found = size == 0 ? unsent.end() : unsent.find(address);
        if (found != unsent.end()) {
            const std::size_t most = Bound(limits.UnsentPerAddress);
            const bool full = found->second >= most;
            found->second -= std::min(found->second, size);
            wake = full && found->second < most;
            if (found->second == 0)
                unsent.erase(found);
        }
        wake = std::exchange(yielding, false) || wake;
    }
    if (wake)
        callsChanged.notify_all();
}

void Answering::RoomMade()
{
    bool wake = false;
    {
        const std::scoped_lock lock(mutex);
        wake = std::exchange(yielding, false);
    }
    if (wake)
        callsChanged.notify_all();
}

void Answering::RefuseWaiting()
{
    std::deque<Waiting> refused;
    {
        const std::scoped_lock lock(mutex);
        refusing = true;
        refused.swap(waiting);
    }
    callsChanged.notify_all();
    for (Waiting& call : refused)
        call.Finished(Unavailable(*call.Call), 0);
}

void Answering::Stop()
{
    RefuseWaiting();
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    callsChanged.notify_all();
    for (std::thread& thread : threads) {
        if (thread.joinable())
            thread.join();
    }
}

std::deque<Answering::Waiting>::iterator Answering::Next()
{
    const std::size_t share = Bound(limits.PerAddress);
    auto next = waiting.end();
    std::pair<std::size_t, std::uint64_t> first{SIZE_MAX, 0};
    for (auto call = waiting.begin();
         call != waiting.end() && first != std::pair<std::size_t, std::uint64_t>(); ++call) {
        const std::string& address = call->Call->Address;
        const auto found = working.find(address);
        const auto taken = lastTaken.find(address);
        const std::pair<std::size_t, std::uint64_t> order{found == working.end() ? 0 : found->second,
                                                          taken == lastTaken.end() ? 0 : taken->second};
        if (order < first && order.first < share && HasRoom(address) && !Yields(address)) {
            next = call;
            first = order;
        }
    }
    return next;
}

void Answering::NoteTaken(const std::string& address)
{
    // The addresses with no call waiting nor being answered are forgotten once those noted are many, as if
    // no call of theirs had been taken.
    if (lastTaken.size() >= 2 * (waiting.size() + working.size()) + 256) {
        std::unordered_map<std::string, std::uint64_t> kept;
        for (const Waiting& call : waiting) {
            if (const auto found = lastTaken.find(call.Call->Address); found != lastTaken.end())
                kept.insert(*found);
        }
        for (const auto& [busy, count] : working) {
            if (const auto found = lastTaken.find(busy); found != lastTaken.end())
                kept.insert(*found);
        }
        lastTaken.swap(kept);
    }
    lastTaken[address] = ++takes;
}

bool Answering::HasRoom(const std::string& address) const
{
    const auto held = unsent.find(address);
    return held == unsent.end() || held->second < Bound(limits.UnsentPerAddress);
}

bool Answering::Yields(const std::string& address)
{
    const std::size_t bound = Bound(limits.BufferedInAll);
    if (buffered.load(std::memory_order_relaxed) < bound - bound / 8 || !unsent.contains(address))
        return false;
    yielding = true;
    return true;
}

void Answering::Run()
{
    std::unique_lock lock(mutex);
    while (true) {
        auto next = waiting.end();
        callsChanged.wait(lock, [&] {
            next = Next();
            return next != waiting.end() || stopping;
        });
        if (next == waiting.end())
            return;
        Waiting call = std::move(*next);
        waiting.erase(next);
        const std::string& address = call.Call->Address;
        ++working[address];
        NoteTaken(address);
        lock.unlock();
        if (call.Began)
            call.Began();
        Answer answer = respond(*call.Call);
        const std::size_t size = answer.Body.size();
        lock.lock();
        if (size > 0)
            unsent[address] += size;
        if (const auto found = working.find(address); found != working.end() && --found->second == 0)
            working.erase(found);
        lock.unlock();
        call.Finished(std::move(answer), size);
        call = {};
        lock.lock();
        // A call of the same address may be waiting for this one, and this thread takes it next.
    }
}

} // namespace Tovrik::Backend
