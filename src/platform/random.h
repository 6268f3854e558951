// Uniform draws r in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace contalino {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void seed(std::uint64_t s) = 0;
};

class StdRandom : public Random {
public:
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void seed(std::uint64_t s) override { engine_.seed(s); }

private:
    std::mt19937_64 engine_{0};
};

// A uniform integer in k..k+n-1 from one draw: Int(r * n) + k.
inline int drawInt(Random& r, int n, int k) {
    const int v = int(r.next() * n) + k;
    return v < k + n ? v : k + n - 1;  // guards a scripted r of exactly 1
}

}  // namespace contalino
