#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Tovrik::Backend {

/// A raw connection to a server on loopback, for what no well-behaved client sends.
class Wire {
public:
    /// From `source`, an address of the loopback range, to 127.0.0.1; or from an IPv6 address that the host
    /// takes for its own, to ::1.
    explicit Wire(int port, const char* source = "127.0.0.1");
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    /// False when the server closed the connection, or took none of the bytes within `patience`.
    bool Send(std::string_view bytes, std::chrono::milliseconds patience = std::chrono::seconds(2));
    /// What the server sends until it closes the connection or `patience` runs out.
    std::string Read(std::chrono::milliseconds patience = std::chrono::seconds(5));
    /// Whether the server closed the connection within `patience`; what it said is dropped.
    bool ClosedWithin(std::chrono::milliseconds patience);
    /// Tells the server that nothing more will be sent, while still reading what it answers.
    void CloseWriting();
    /// Resets the connection, as a client that goes without a word does.
    void Reset();

private:
    int fd = -1;
    bool closed = false;
};

/// The status of an answer read off the wire; zero when there is none.
int StatusOf(const std::string& answer);

} // namespace Tovrik::Backend
