#pragma once

#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <utility>

namespace Tovrik {

/// `tovrik-backend` as a child process. `program` is its path, `arguments` its command line after it.
class BackendProgram {
public:
    BackendProgram(const std::string& program, const std::string& arguments)
        : output(popen(fmt::format("echo $$; exec '{}' {} 2>&1", program, arguments).c_str(), "r")),
          pid(std::stoi(ReadLine()))
    {}

    ~BackendProgram()
    {
        if (output)
            Stop(SIGKILL);
    }

    BackendProgram(const BackendProgram&) = delete;
    BackendProgram& operator=(const BackendProgram&) = delete;

    std::string ReadLine()
    {
        char line[256] = "";
        return std::fgets(line, sizeof line, output) ? line : "";
    }

    /// From the line that a server prints once it listens.
    int ReadPort()
    {
        const std::string line = ReadLine();
        EXPECT_TRUE(line.starts_with("listening on http://127.0.0.1:")) << line;
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    pid_t Pid() const { return pid; }

    /// Returns the wait status; zero is a clean exit.
    int Wait() { return pclose(std::exchange(output, nullptr)); }

    int Stop(int signal)
    {
        kill(pid, signal);
        return Wait();
    }

private:
    std::FILE* output;
    pid_t pid;
};

} // namespace Tovrik
