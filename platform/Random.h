#pragma once
#include <cstdint>
#include <random>

namespace lab {

// Uniform random source on [0, 1). Seeded; tests fix the seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    double next() { return std::generate_canonical<double, 53>(engine_) * (1.0 - 1e-16); }
    // Whole number in [0, n).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }
private:
    std::mt19937_64 engine_;
};

}
