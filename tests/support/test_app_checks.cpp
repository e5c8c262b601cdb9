// The TestApp helpers that fail the running test when what they are asked
// for is not there. Apart from test_app.cpp, which the fuzzers build without
// GoogleTest.
#include <gtest/gtest.h>

#include "base/screen_id.hpp"
#include "platform/services.hpp"
#include "support/test_app.hpp"

namespace vantora::testing {

void TestApp::tabTo(std::string_view name) {
    constexpr int kMostControls = 200;
    // The focus is compared before each Tab, so a control that already has it takes no key. Each
    // Tab costs two frames, one down and one up.
    for (int i = 0; i < kMostControls; ++i) {
        if (focusedName() == name) return;
        pressKey(platform::Key::Tab);
    }
    ADD_FAILURE() << "no control named \"" << name << "\" takes the focus on "
                  << (screenId() ? std::string(screenName(*screenId())) : "this screen");
}

void TestApp::tap(std::string_view controlName) {
    const platform::Control* control = rt().first(controlName);
    // This leaves only the helper: the failure is recorded, but the test goes on after the call.
    ASSERT_NE(control, nullptr) << controlName << " on " << ::testing::PrintToString(screenId());
    tap(*control);
}

void TestApp::wheelOver(std::string_view controlName, const std::vector<double>& turns) {
    const platform::Control* control = rt().first(controlName);
    ASSERT_NE(control, nullptr) << controlName << " on " << ::testing::PrintToString(screenId());
    // The centre is worked out once, so every turn lands on the same point even if the control
    // moves as it scrolls.
    const platform::Rect r = rt().bounds(*control);
    for (double notches : turns) {
        wheelAt(r.x + r.w / 2, r.y + r.h / 2, notches);
        runFrames(1);
    }
}

std::vector<std::string> TestApp::textsIn(std::string_view controlName) {
    std::vector<std::string> texts;
    const platform::Control* control = rt().first(controlName);
    // An ASSERT macro returns without a value and so fits only void functions; here the failure is
    // added by hand and the list comes back empty.
    if (control == nullptr) {
        ADD_FAILURE() << controlName << " on " << ::testing::PrintToString(screenId());
        return texts;
    }
    const platform::Rect r = rt().bounds(*control);
    for (const auto& t : backend_.renderer.texts)
        if (platform::contains(r, t.x, t.y)) texts.push_back(t.text);
    return texts;
}

}  // namespace vantora::testing
