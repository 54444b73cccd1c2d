#pragma once

#include "runtime/Observable.h"
#include "runtime/Time.h"

/// Asks a network time server for the time. Where none answers, the device's time stands in.
namespace Tovrik::TimeUtils {

inline constexpr int TS_PORT = 123;
inline constexpr int SOCKET_TIMEOUT_MS = 1000;

/// Blocks for up to a second for each address of `host`.
DateTime NtpTime(const std::string& host, int port = TS_PORT);

/// Waits on another thread and answers on this one. Disposing the subscription cancels the answer.
Observable<DateTime> NtpTimeAsync(const std::string& host, int port = TS_PORT);

} // namespace Tovrik::TimeUtils
