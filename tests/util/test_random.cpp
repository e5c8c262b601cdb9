// The random source: repeatable from a seed, always in range, and without
// the bias that a plain remainder gives for a large range.
#include <gtest/gtest.h>

#include <array>

#include "util/random.hpp"

namespace vantora::platform {
namespace {

TEST(RandomSource, ASeedGivesTheSameSequence) {
    RandomSource a, b;
    a.seed(1234);
    b.seed(1234);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.below(603), b.below(603));
}

TEST(RandomSource, DrawsStayInRangeAndCoverIt) {
    RandomSource r;
    r.seed(7);
    EXPECT_EQ(r.below(0), 0u);
    EXPECT_EQ(r.below(1), 0u);
    std::array<int, 22> counts{};
    for (int i = 0; i < 22000; ++i) {
        const auto v = r.below(counts.size());
        ASSERT_LT(v, counts.size());
        ++counts[v];
    }
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
}

// For n about 2/3 of 2^64, a plain remainder lands in the lower half of the
// range three times in four; an unbiased draw does so half of the time.
TEST(RandomSource, ALargeRangeIsNotBiasedTowardsItsLowEnd) {
    RandomSource r;
    r.seed(99);
    const std::uint64_t n = 0xAAAAAAAAAAAAAAABull;
    int low = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) low += r.below(n) < n / 2;
    EXPECT_NEAR(static_cast<double>(low) / draws, 0.5, 0.04);
}

}  // namespace
}  // namespace vantora::platform
