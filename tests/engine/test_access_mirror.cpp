// What the page's mirror is handed: a list only when it changed (a value, a
// name, the focus, a place, the dialog over the app), each under a new
// generation, and an element's index read against the list it came from.
#include <gtest/gtest.h>

#include <vector>

#include "engine/access_mirror.hpp"

namespace vantora::platform {
namespace {

AccessItem button(const char* name, bool focused = false) {
    AccessItem item;
    item.access.role = Role::Button;
    item.access.name = name;
    item.bounds = {10, 20, 100, 50};
    item.focused = focused;
    return item;
}

class Mirror : public ::testing::Test {
protected:
    std::vector<std::uint64_t> published;
    AccessMirror mirror{
        [this](std::uint64_t generation, AccessMirror::Source, const std::vector<AccessItem>&) {
            published.push_back(generation);
        }};
};

TEST_F(Mirror, HandsOnAListOnlyWhenItChanged) {
    using S = AccessMirror::Source;
    mirror.update({button("Start")}, S::App);
    mirror.update({button("Start")}, S::App);  // the next frame, the same screen
    EXPECT_EQ(published, (std::vector<std::uint64_t>{1}));
    mirror.update({button("Start", true)}, S::App);  // the focus came
    AccessItem moved = button("Start", true);
    moved.bounds.y = 30;  // the list scrolled
    mirror.update({moved}, S::App);
    mirror.update({moved}, S::Dialog);  // the same words, from a dialog
    EXPECT_EQ(published, (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

TEST_F(Mirror, AnIndexCountsOnlyForTheListShown) {
    using S = AccessMirror::Source;
    mirror.update({button("Yes"), button("No")}, S::Dialog);
    const auto entry = mirror.entry(1, 1);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->source, S::Dialog);
    EXPECT_EQ(entry->index, 1);
    EXPECT_FALSE(mirror.entry(1, 2).has_value());
    mirror.update({button("Start")}, S::App);
    EXPECT_FALSE(mirror.entry(1, 0).has_value());  // an element of the dialog's list
    EXPECT_TRUE(mirror.entry(2, 0).has_value());
}

}  // namespace
}  // namespace vantora::platform
