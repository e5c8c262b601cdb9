// Words for a screen reader: lengths of time, and shown texts as lines or
// as one line.
#include <gtest/gtest.h>

#include <string>

#include "base/spoken.hpp"

namespace vantora {
namespace {

struct DurationCase {
    double seconds;
    const char* words;
};

class SpokenDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(SpokenDuration, SaysMinutesAndSecondsInWords) {
    EXPECT_EQ(spokenDuration(GetParam().seconds), GetParam().words);
}

// A part that is zero goes unsaid, so 60 is "1 minute", yet 0 still gives "0 seconds". A count of
// one takes the singular, and 9.6 is spoken as 10, not cut to 9.
INSTANTIATE_TEST_SUITE_P(
    Lengths, SpokenDuration,
    ::testing::Values(DurationCase{1, "1 second"}, DurationCase{10, "10 seconds"},
                      DurationCase{60, "1 minute"}, DurationCase{90, "1 minute 30 seconds"},
                      DurationCase{121, "2 minutes 1 second"}, DurationCase{9.6, "10 seconds"},
                      DurationCase{0, "0 seconds"}));

TEST(SpokenText, ALineBreakIsASpaceInOneLine) {
    EXPECT_EQ(spokenText("Punching#Combinations"), "Punching Combinations");
}

TEST(SpokenText, LinesKeepTheirBreaksAndDropATitlesRule) {
    // The row of dashes goes together with its own break, the empty line between the two # stays,
    // and the last line ends in a break though the input has none there.
    EXPECT_EQ(spokenLines("Title#-----#Text##More"), "Title\nText\n\nMore\n");
}

}  // namespace
}  // namespace vantora
