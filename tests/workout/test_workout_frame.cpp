// The per-frame work of a running workout runs in one order
// (objWorkoutFrame): the round timer, then the shout scheduler, then the cue
// scheduler. A whole workout with every cue and the shouts on sounds the
// same when the main screen's three controls are created the other way
// round, also with what steps them run before every control of the screen;
// stepped in another order through a stand-in, the cues sound a frame late
// once they come before the timer, and the main screen's own order is the
// one that hears everything as the stand-in does in that order.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_app.hpp"
#include "support/workout_setup.hpp"
#include "workout/cue_scheduler.hpp"
#include "workout/round_timer.hpp"
#include "workout/shout_scheduler.hpp"
#include "workout/workout_frame.hpp"

namespace vantora {
namespace {

using testing::HeardSound;
using testing::Listener;
using testing::TestApp;

enum class Step { Timer, Shouts, Cues };

// Steps the main screen's three controls in the order it is given, in place
// of its objWorkoutFrame.
class StepsInOrder : public AppControl {
public:
    StepsInOrder(Context& ctx, objRoundTimer& timer, objTimerShoutController& shouts,
                 objTimerSoundController& cues, std::vector<Step> order)
        : AppControl(ctx, "StepsInOrder"),
          timer_(timer),
          shouts_(shouts),
          cues_(cues),
          order_(std::move(order)) {}

    void onFrame() override {
        for (Step s : order_) {
            if (s == Step::Timer) timer_.step();
            if (s == Step::Shouts) shouts_.step();
            if (s == Step::Cues) cues_.step();
        }
    }

private:
    objRoundTimer& timer_;
    objTimerShoutController& shouts_;
    objTimerSoundController& cues_;
    std::vector<Step> order_;
};

template <class T>
T& control(TestApp& app, std::string_view name) {
    platform::Control* c = app.rt().first(name);
    if (c == nullptr) throw std::runtime_error("no " + std::string(name) + " on the screen");
    return dynamic_cast<T&>(*c);
}

objRoundTimer& timerOf(TestApp& app) { return control<objRoundTimer>(app, "objRoundTimer"); }
objTimerShoutController& shoutsOf(TestApp& app) {
    return control<objTimerShoutController>(app, "objTimerShoutController");
}
objTimerSoundController& cuesOf(TestApp& app) {
    return control<objTimerSoundController>(app, "objTimerSoundController");
}

// Where the control that steps the three stands among the controls of the
// screen: after them, as the main screen creates it, or before every one of
// them (a persistent control is run before the screen's).
enum class FramePlace { AfterThem, BeforeThem };

// The main screen's three controls created anew the other way round (the
// cue scheduler first, the round timer last), and what steps them.
void createInReverse(TestApp& app, FramePlace place) {
    Context& ctx = app.ctx();
    platform::Runtime& rt = app.rt();
    objRoundTimer& old = timerOf(app);
    const double x = old.x, y = old.y;
    rt.remove(old);
    rt.remove(shoutsOf(app));
    rt.remove(cuesOf(app));
    rt.remove(control<objWorkoutFrame>(app, "objWorkoutFrame"));
    auto& cues = rt.create<objTimerSoundController>(ctx);
    auto& shouts = rt.create<objTimerShoutController>(ctx);
    auto& timer = rt.create<objRoundTimer>(ctx);
    timer.x = x;
    timer.y = y;
    if (place == FramePlace::AfterThem)
        rt.create<objWorkoutFrame>(ctx, timer, shouts, cues);
    else
        rt.createPersistent<objWorkoutFrame>(ctx, timer, shouts, cues);
}

void stepInOrder(TestApp& app, std::vector<Step> order) {
    app.rt().remove(control<objWorkoutFrame>(app, "objWorkoutFrame"));
    app.rt().create<StepsInOrder>(app.ctx(), timerOf(app), shoutsOf(app), cuesOf(app),
                                  std::move(order));
}

struct Heard {
    std::vector<HeardSound> cues;
    std::vector<HeardSound> shouts;
    std::vector<HeardSound> all;
};

// Two rounds of mixed martial arts and exercises with every cue and the
// chime on, from the tap on Start to Ready, after `rebuild` has changed the
// main screen.
template <class Rebuild>
Heard heardWorkout(Rebuild rebuild) {
    TestApp app;
    app.startUp();
    app.backend().random.seed(20270102);
    testing::WorkoutSetup setup;
    setup.workoutId = 15;
    setup.intensity = 3;
    testing::configureWorkout(app, setup);
    testing::setAllCues(app.st(), true);
    rebuild(app);
    Listener ear(app);
    testing::tapStart(app, ear);
    EXPECT_TRUE(ear.runUntil([&] { return testing::isStopped(app.st()); }));

    const AppState& st = app.st();
    const std::set<std::string> cueSounds = {
        st.varStartOfRoundSound, st.varEndOfRoundSound, st.varEndOfRoundWarningSound,
        st.varEndOfRestWarningSound, st.varRepeatingChimeSound};
    Heard heard{{}, ear.shouts(), ear.heard()};
    for (const HeardSound& h : ear.nonShouts())
        if (cueSounds.contains(h.name)) heard.cues.push_back(h);
    return heard;
}

Heard asBuilt() {
    Heard built = heardWorkout([](TestApp&) {});
    EXPECT_GE(built.cues.size(), 12u) << "the five cues and chimes of two rounds";
    EXPECT_GE(built.shouts.size(), 10u);
    return built;
}

// Equal sounds (names and the timer's state) in frames `late` after the
// others'.
void expectLater(const std::vector<HeardSound>& later, const std::vector<HeardSound>& built,
                 std::uint64_t late) {
    ASSERT_EQ(later.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "as built: " << built[i]);
        EXPECT_EQ(later[i].name, built[i].name);
        EXPECT_EQ(later[i].frame, built[i].frame + late);
        if (late == 0) {
            EXPECT_EQ(later[i], built[i]);
        }
    }
}

// No control of the screen does any of the work on its own: wherever the
// runtime's order puts them, every sound comes in the same frame.
TEST(WorkoutFrame, TheOrderOfCreationChangesNothingHeard) {
    const Heard built = asBuilt();
    for (FramePlace place : {FramePlace::AfterThem, FramePlace::BeforeThem}) {
        SCOPED_TRACE(place == FramePlace::AfterThem ? "stepped after them" : "before them");
        const Heard reversed = heardWorkout([&](TestApp& app) { createInReverse(app, place); });
        expectLater(reversed.all, built.all, 0);
    }
}

// The first row is the main screen's own order, stepped by the stand-in.
struct OrderCase {
    const char* label;
    std::vector<Step> order;
    std::uint64_t cuesLate;  // frames after the main screen's
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.label; }

class WorkoutStepOrder : public ::testing::TestWithParam<OrderCase> {};

// The shouts and the cues read nothing the other scheduler sets, so only
// the place of the cues before or after the timer moves a cue; the shouts
// stay where they were.
TEST_P(WorkoutStepOrder, MovesTheCuesByTheFramesTheyWaitForTheTimer) {
    const Heard built = asBuilt();
    const Heard stepped = heardWorkout([](TestApp& app) { stepInOrder(app, GetParam().order); });
    expectLater(stepped.shouts, built.shouts, 0);
    expectLater(stepped.cues, built.cues, GetParam().cuesLate);
}

INSTANTIATE_TEST_SUITE_P(
    WorkoutFrame, WorkoutStepOrder,
    ::testing::Values(OrderCase{"TimerShoutsCues", {Step::Timer, Step::Shouts, Step::Cues}, 0},
                      OrderCase{"TimerCuesShouts", {Step::Timer, Step::Cues, Step::Shouts}, 0},
                      OrderCase{"CuesTimerShouts", {Step::Cues, Step::Timer, Step::Shouts}, 1}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.label; });

}  // namespace
}  // namespace vantora
