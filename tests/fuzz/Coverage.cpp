// How libFuzzer learns which paths of the readers an input took, under g++: each function entered, by the
// place it was called from, is a counter of its own (-finstrument-functions), and each comparison reaches
// libFuzzer itself (-fsanitize-coverage=trace-cmp), apart from those of floating-point numbers.
#include <cstdint>

namespace {

constexpr std::uintptr_t COUNTERS = 1 << 16;

} // namespace

__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t tovrikReached[COUNTERS];

extern "C" {

__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void* caller)
{
    const auto place =
        reinterpret_cast<std::uintptr_t>(function) * 31 ^ reinterpret_cast<std::uintptr_t>(caller);
    std::uint8_t& counter = tovrikReached[(place ^ (place >> 16)) % COUNTERS];
    counter = static_cast<std::uint8_t>(counter + 1);
}

__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}

void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
