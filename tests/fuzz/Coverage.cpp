// g++ marks each edge with a call of this hook (-fsanitize-coverage=trace-pc); libFuzzer counts the edges
// reached through its extra counters, as it counts clang's own.
#include <cstdint>

namespace {

constexpr std::uintptr_t EDGES = 1 << 16;

} // namespace

__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t tovrikEdges[EDGES];

extern "C" void __sanitizer_cov_trace_pc()
{
    const auto caller = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& counter = tovrikEdges[(caller ^ (caller >> 16)) % EDGES];
    counter = static_cast<std::uint8_t>(counter + 1);
}
