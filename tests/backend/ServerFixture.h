#pragma once

#include "backend/Operator.h"
#include "backend/Server.h"

#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace Tovrik::Backend {

using Json = nlohmann::json;
using Headers = std::map<std::string, std::string>;

struct Reply {
    /// Zero when no answer came.
    int Status = 0;
    std::string Body;

    /// The envelope's data; fails the test unless the call succeeded.
    Json Data() const;
    /// The envelope's error name; empty after a success.
    std::string Error() const;
};

/// One game talking to a backend over HTTP.
struct TestClient {
    Reply Post(const std::string& path, const std::string& body, const Headers& headers = {}) const;
    Reply Get(const std::string& path) const;

    Reply Call(const std::string& name, const Json& body = Json::object()) const;
    Reply Function(const std::string& name, const Json& parameter = nullptr) const;
    /// Logs in with a device id, making the account if need be, and returns all the combined info.
    Json LogIn(const std::string& device);
    std::string AuthCode(const std::string& recoveryCode) const;

    int Port = 0;
    std::string Id;
    std::string Ticket;
    std::string EntityToken;
};

/// A real server over a small title and a fresh database, on a clock that the test moves.
class ServerFixture : public ::testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    /// The options that the fixture starts its server with.
    ServerOptions Options();
    void Restart() { Restart(Options()); }
    void Restart(ServerOptions options);
    void Write(const std::filesystem::path& relativePath, const std::string& text) const;
    void Advance(std::chrono::milliseconds span) { now = now.load() + span; }
    TestClient Stranger() const { return {server->Port()}; }
    TestClient Player(const std::string& device) const;
    Operator Admin() const { return Operator(root / "data"); }

    std::filesystem::path root;
    /// Starts at 2030-01-02T03:04:05.678Z.
    std::atomic<std::chrono::system_clock::time_point> now;
    std::unique_ptr<Server> server;
};

} // namespace Tovrik::Backend
