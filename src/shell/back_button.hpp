// The device's back key and the exit question. One for the whole run: it
// sees every change of screen and still hears the answer to the question
// after the screen has changed.
#pragma once

#include "base/context.hpp"

namespace vantora {

inline constexpr const char* kExitQuestion = "Exit Vantora Workout Timer?";

class objBackButtonControl : public AppControl {
public:
    explicit objBackButtonControl(Context& ctx);
    void onScreenChange(int ended, int next) override;
    void onBackKey() override;
    void onAnswer(int questionId, bool yes) override;

    // Whether a back press leads to a screen: one shown before is recorded.
    bool leadsBack() const;

private:
    // Only the newest exit question counts; 0 is none.
    int exitQuestion_ = 0;
};

// The one of the run; null before the app has made it.
objBackButtonControl* backKeyControl(Context& ctx);

}  // namespace vantora
