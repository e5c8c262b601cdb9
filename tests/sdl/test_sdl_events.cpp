// SDL events as the runtime receives them: mouse and first finger as the one
// pointer in output pixels, keys without repeat, closing as Quit, and the
// dialog overlay taking its own input first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <vector>

#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

using vantora::platform::InputEvent;
using vantora::platform::Key;
using vantora::platform::Log;
using vantora::platform::MediaCommand;
using vantora::platform::SdlBackend;
using vantora::platform::Size;
using Kind = InputEvent::Kind;
namespace sdltest = vantora::sdltest;

// Builds SDL events by hand, sends them through the backend's event translator and compares the
// InputEvents that come out. The small functions at the top fill in the SDL structs, and
// EventTest::translate() feeds a list of them in order and collects the results. The order within
// a list matters, because the translator remembers which finger is the pointer and the dialog
// remembers whether it is open. SetUp() makes a new backend for each test, so none of this carries
// over. DialogEventTest adds an open question before the body runs.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL marks mouse events it makes from touches by setting `which` to SDL_TOUCH_MOUSEID; the
// default 0 stands for a real mouse.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives touch positions as parts of the window from 0 to 1, not in pixels, so (0.5, 0.25) is
// halfway across and a quarter of the way down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A wheel turned `y` away from the user (SDL's sign), the mouse at (x, y).
SDL_Event wheel(float turned, int mouseX, int mouseY, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    // The whole-number field loses fractions: -0.25 becomes 0 here and survives in preciseY alone.
    // A translator that read just this field would drop a trackpad's small turns.
    event.wheel.y = static_cast<Sint32>(turned);
    event.wheel.preciseY = turned;
    event.wheel.mouseX = mouseX;
    event.wheel.mouseY = mouseY;
    return event;
}

// A release is made with the same function by passing SDL_KEYUP; `mod` holds the modifier keys
// that are down at that moment.
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Holds one backend per test, with the log text kept to explain a backend that could not be made.
class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = sdltest::makeBackend(log_);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the bodies may use
        // backend_ without a check of their own.
        ASSERT_NE(backend_, nullptr) << logged_.str();
        // Read from the renderer instead of written as numbers, so the finger tests can scale
        // their 0 to 1 positions to whatever size the window has.
        pixels_ = backend_->sdlRenderer().sizePixels();
    }
    // The events go straight to the translator and not through SDL's queue, so nothing SDL queued
    // by itself mixes in. One SDL event may give no InputEvent at all, so tests check the size of
    // the result before they index it.
    std::vector<InputEvent> translate(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> got;
        for (const SDL_Event& event : events) {
            backend_->events().translate(event, [&](const InputEvent& e) { got.push_back(e); });
        }
        return got;
    }

    // log_ writes into logged_ and the backend is given log_, so this order of declaration makes
    // the backend go first at the end.
    std::ostringstream logged_;
    Log log_{logged_};
    std::unique_ptr<SdlBackend> backend_;
    Size pixels_;
};

TEST_F(EventTest, TheLeftMouseButtonIsThePointer) {
    auto got = translate({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 40),
                          mouseButton(SDL_MOUSEBUTTONUP, 50, 60)});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, Kind::PointerDown);
    EXPECT_EQ(got[1].kind, Kind::PointerMove);
    EXPECT_EQ(got[2].kind, Kind::PointerUp);
    EXPECT_DOUBLE_EQ(got[2].x, 50);  // the dummy window has one pixel per point
    EXPECT_DOUBLE_EQ(got[2].y, 60);
}

TEST_F(EventTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    auto got =
        translate({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   mouseMotion(30, 40, SDL_TOUCH_MOUSEID),
                   mouseButton(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // All four are dropped. A touch also arrives as finger events, so letting its mouse copies
    // through would report every tap twice.
    EXPECT_TRUE(got.empty());
}

TEST_F(EventTest, OnlyTheFirstFingerIsThePointerInOutputPixels) {
    auto got =
        translate({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                   finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger
                   finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                   finger(SDL_FINGERUP, 8, 0.8f, 0.8f), finger(SDL_FINGERUP, 7, 0.5f, 0.75f),
                   finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f)});  // the next touch
    // Four of the seven events count: down, move and up of finger 7, then down of finger 9. Finger
    // 8 is ignored even when it lifts, so its release does not end the touch of finger 7.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].kind, Kind::PointerDown);
    // Compared with a tolerance because the positions come as floats, and a value such as 0.1f is
    // not exactly 0.1.
    EXPECT_NEAR(got[0].x, 0.5 * pixels_.w, 1e-3);
    EXPECT_NEAR(got[0].y, 0.25 * pixels_.h, 1e-3);
    EXPECT_EQ(got[1].kind, Kind::PointerMove);
    EXPECT_NEAR(got[1].y, 0.5 * pixels_.h, 1e-3);
    EXPECT_EQ(got[2].kind, Kind::PointerUp);
    EXPECT_NEAR(got[2].y, 0.75 * pixels_.h, 1e-3);
    EXPECT_EQ(got[3].kind, Kind::PointerDown);
    EXPECT_NEAR(got[3].x, 0.1 * pixels_.w, 1e-3);
}

// X11's buttons 4 and 5 come as a wheel of ±1; a trackpad's as fractions.
// The runtime counts notches toward the user, where the mouse is.
TEST_F(EventTest, TheWheelIsNotchesTowardTheUserWhereTheMouseIs) {
    auto got = translate({wheel(1, 10, 20), wheel(-1, 30, 40), wheel(-0.25f, 30, 40),
                          wheel(0, 30, 40), wheel(1, 30, 40, SDL_TOUCH_MOUSEID)});
    // The turn of 0 and the wheel event that came from a touch give nothing, which leaves three of
    // the five.
    ASSERT_EQ(got.size(), 3u);
    for (const InputEvent& e : got) EXPECT_EQ(e.kind, Kind::Wheel);
    // The sign is turned round: SDL's +1 is away from the user, which is -1 notch toward the user.
    EXPECT_DOUBLE_EQ(got[0].notches, -1);
    EXPECT_DOUBLE_EQ(got[0].x, 10);
    EXPECT_DOUBLE_EQ(got[0].y, 20);
    EXPECT_DOUBLE_EQ(got[1].notches, 1);
    EXPECT_DOUBLE_EQ(got[2].notches, 0.25);
    EXPECT_DOUBLE_EQ(got[2].y, 40);
}

// One row of the key table: a single key event and the input it must give, where an empty
// `expected` means that nothing may come out. `mod` stands last with a default so that rows
// without a modifier can leave it out.
struct KeyCase {
    const char* name;
    Uint32 type;
    SDL_Keycode code;
    bool repeat;
    std::vector<InputEvent> expected;
    Uint16 mod = KMOD_NONE;
};

// GoogleTest finds this by its name and the argument type, and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& item, std::ostream* out) { *out << item.name; }

// `which` and `shift` matter for key events alone; for other kinds the defaults just fill the
// fields, and the comparison skips them.
InputEvent input(Kind kind, Key which = Key::Space, bool shift = false) {
    InputEvent event;
    event.kind = kind;
    event.key = which;
    event.shift = shift;
    return event;
}

InputEvent media(MediaCommand command) {
    InputEvent event = input(Kind::Media);
    event.media = command;
    return event;
}

// Joins the fixture to the table, so each row runs as its own test with a fresh backend and no key
// left down by another row.
class KeyTranslation : public EventTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTranslation, GivesTheRuntimesKeys) {
    auto got =
        translate({key(GetParam().type, GetParam().code, GetParam().repeat, GetParam().mod)});
    const auto& expected = GetParam().expected;
    // Must stop the test on a mismatch, because the loop below indexes `expected` by positions in
    // `got`.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind);
        // Key and shift are compared just for key events: an expected Back carries the filler
        // Key::Space, which says nothing about the real event.
        if (got[i].kind == Kind::KeyDown || got[i].kind == Kind::KeyUp) {
            EXPECT_EQ(got[i].key, expected[i].key);
            EXPECT_EQ(got[i].shift, expected[i].shift);
        }
        if (got[i].kind == Kind::Media) {
            EXPECT_EQ(got[i].media, expected[i].media);
        }
    }
}

// The function at the end names each test after its row, as in
// Keys/KeyTranslation.GivesTheRuntimesKeys/SpaceDown. Names must therefore be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"EscapeIsBack", SDL_KEYDOWN, SDLK_ESCAPE, false, {input(Kind::Back)}},
        KeyCase{"BackspaceIsBack", SDL_KEYDOWN, SDLK_BACKSPACE, false, {input(Kind::Back)}},
        KeyCase{"AndroidBackIsBack", SDL_KEYDOWN, SDLK_AC_BACK, false, {input(Kind::Back)}},
        KeyCase{"BackIsNotRepeated", SDL_KEYDOWN, SDLK_ESCAPE, true, {}},
        KeyCase{"ReleasingBackIsNothing", SDL_KEYUP, SDLK_ESCAPE, false, {}},
        KeyCase{"SpaceDown", SDL_KEYDOWN, SDLK_SPACE, false, {input(Kind::KeyDown, Key::Space)}},
        KeyCase{"SpaceUp", SDL_KEYUP, SDLK_SPACE, false, {input(Kind::KeyUp, Key::Space)}},
        KeyCase{"SpaceRepeat", SDL_KEYDOWN, SDLK_SPACE, true, {}},
        KeyCase{"R", SDL_KEYDOWN, SDLK_r, false, {input(Kind::KeyDown, Key::R)}},
        KeyCase{"Enter", SDL_KEYDOWN, SDLK_RETURN, false, {input(Kind::KeyDown, Key::Enter)}},
        KeyCase{"KeypadEnter", SDL_KEYUP, SDLK_KP_ENTER, false, {input(Kind::KeyUp, Key::Enter)}},
        KeyCase{"Tab", SDL_KEYDOWN, SDLK_TAB, false, {input(Kind::KeyDown, Key::Tab)}},
        KeyCase{"ShiftTab",
                SDL_KEYDOWN,
                SDLK_TAB,
                false,
                {input(Kind::KeyDown, Key::Tab, true)},
                KMOD_LSHIFT},
        KeyCase{"Up", SDL_KEYDOWN, SDLK_UP, false, {input(Kind::KeyDown, Key::Up)}},
        KeyCase{"PageDown", SDL_KEYUP, SDLK_PAGEDOWN, false, {input(Kind::KeyUp, Key::PageDown)}},
        KeyCase{"End", SDL_KEYDOWN, SDLK_END, false, {input(Kind::KeyDown, Key::End)}},
        KeyCase{"Y", SDL_KEYDOWN, SDLK_y, false, {input(Kind::KeyDown, Key::Y)}},
        KeyCase{"Digit", SDL_KEYDOWN, SDLK_7, false, {input(Kind::KeyDown, Key::Digit7)}},
        KeyCase{"KeypadDigit", SDL_KEYDOWN, SDLK_KP_0, false, {input(Kind::KeyDown, Key::Digit0)}},
        KeyCase{"EqualsIsPlus", SDL_KEYDOWN, SDLK_EQUALS, false, {input(Kind::KeyDown, Key::Plus)}},
        KeyCase{
            "KeypadMinus", SDL_KEYDOWN, SDLK_KP_MINUS, false, {input(Kind::KeyDown, Key::Minus)}},
        KeyCase{"F1", SDL_KEYDOWN, SDLK_F1, false, {input(Kind::KeyDown, Key::F1)}},
        KeyCase{"CtrlRIsTheDesktops", SDL_KEYDOWN, SDLK_r, false, {}, KMOD_LCTRL},
        KeyCase{"F11IsTheWindowsOwn", SDL_KEYDOWN, SDLK_F11, false, {}},
        KeyCase{"OtherKeys", SDL_KEYDOWN, SDLK_a, false, {}},
        // SDL 2 has one key for XF86AudioPlay and XF86AudioPause.
        KeyCase{"PlayKeyPlaysOrPauses",
                SDL_KEYDOWN,
                SDLK_AUDIOPLAY,
                false,
                {media(MediaCommand::PlayPause)}},
        KeyCase{"StopKeyStops", SDL_KEYDOWN, SDLK_AUDIOSTOP, false, {media(MediaCommand::Stop)}},
        KeyCase{"MediaKeyIsNotRepeated", SDL_KEYDOWN, SDLK_AUDIOPLAY, true, {}},
        KeyCase{"ReleasingAMediaKeyIsNothing", SDL_KEYUP, SDLK_AUDIOSTOP, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// F11 switches fullscreen once per press, through the window; the app never
// hears of it.
TEST_F(EventTest, F11GoingDownTogglesFullscreenOnce) {
    int toggles = 0;
    // The callback refers to the local counter, so no event may be translated after this body
    // returns.
    backend_->events().onToggleFullscreen = [&toggles] { ++toggles; };
    auto got = translate({key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYDOWN, SDLK_F11, true),
                          key(SDL_KEYUP, SDLK_F11), key(SDL_KEYDOWN, SDLK_F11)});
    EXPECT_TRUE(got.empty());
    // The first and the last of the four events count; the repeat and the release in between do
    // not.
    EXPECT_EQ(toggles, 2);
}

TEST_F(EventTest, ClosingTheWindowIsQuit) {
    // SDL can report the same closing both ways, first for the window and then for the whole
    // program, so both must be understood. Two Quit inputs for one closing are accepted here.
    auto got = translate({windowEvent(SDL_WINDOWEVENT_CLOSE), SDL_Event{SDL_QUIT}});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, Kind::Quit);
    EXPECT_EQ(got[1].kind, Kind::Quit);
}

TEST_F(EventTest, AResizeReportsTheNewOutputSize) {
    SDL_Window* window = SDL_RenderGetWindow(backend_->sdlRenderer().native());
    // This makes SDL queue its own window events, which is why the test drains the real queue with
    // pumpAll() instead of calling translate().
    SDL_SetWindowSize(window, 300, 500);
    std::vector<InputEvent> got;
    backend_->events().pumpAll([&](const InputEvent& e) { got.push_back(e); });
    ASSERT_FALSE(got.empty());
    // Resizing may queue other events first, so the test looks at the last input and does not
    // count them.
    EXPECT_EQ(got.back().kind, Kind::Resize);
    EXPECT_DOUBLE_EQ(backend_->sdlRenderer().sizePixels().w, 300);
    EXPECT_DOUBLE_EQ(backend_->sdlRenderer().sizePixels().h, 500);
}

// With a question shown: the keys that answer it and presses on its buttons
// are the dialog's, never the app's.
class DialogEventTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // The ASSERT in the base SetUp() returns from that function alone; without this check the
        // next line would use a null backend.
        if (HasFatalFailure()) return;
        id_ = backend_->dialogs().ask("Exit Vantora Workout Timer?");
        // Drawn with a plain view so that the numbers from layout() can be used directly as mouse
        // positions.
        backend_->dialogs().draw(vantora::platform::View{});  // one pixel per unit
    }
    // The number ask() returned; an Answer must carry it so that the runtime can tell which
    // question was answered.
    int id_ = 0;
};

TEST_F(DialogEventTest, EscapeAnswersNoAndIsNotBack) {
    auto got = translate({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE),
                          key(SDL_KEYDOWN, SDLK_ESCAPE)});
    // The first press becomes the answer, its release is swallowed although the dialog has closed
    // by then, and the second press goes to the app.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, Kind::Answer);
    EXPECT_EQ(got[0].questionId, id_);
    EXPECT_FALSE(got[0].yes);
    EXPECT_EQ(got[1].kind, Kind::Back);  // the dialog is gone: Escape is Back again
}

TEST_F(DialogEventTest, EnterAnswersYesAndNeitherItsPressNorItsReleaseReachTheApp) {
    auto got = translate({key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Kind::Answer);
    EXPECT_TRUE(got[0].yes);
}

// Space under the exit question starts no round: it presses the focused
// button, and no key at all goes past the question.
TEST_F(DialogEventTest, NoKeyReachesTheAppUnderTheQuestion) {
    auto got = translate({key(SDL_KEYDOWN, SDLK_r), key(SDL_KEYUP, SDLK_r),
                          key(SDL_KEYDOWN, SDLK_TAB), key(SDL_KEYUP, SDLK_TAB),
                          key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE)});
    // Six events give one answer: R is swallowed, Tab moves the focus and Space presses the
    // focused button. The answer would be yes if Tab had not moved the focus.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Kind::Answer);
    EXPECT_EQ(got[0].questionId, id_);
    EXPECT_FALSE(got[0].yes);  // Tab moved the focus to No
}

// A key held before the question opened is still released to the app, so
// that a hold of Space does not stay down for ever.
TEST_F(DialogEventTest, TheReleaseOfAKeyPressedBeforeTheQuestionIsTheApps) {
    // The dialog saw no press of this key, so the release is not its own to swallow; compare Enter
    // above, where the dialog took the press.
    auto got = translate({key(SDL_KEYUP, SDLK_SPACE)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Kind::KeyUp);
}

TEST_F(DialogEventTest, AClickOnNoAnswersAndTheClickIsNotTheApps) {
    auto layout = backend_->dialogs().layout();
    // Checked first because the lines below read through the optional.
    ASSERT_TRUE(layout.has_value());
    // The middle of the button, cut to a whole pixel, stays inside it whatever the text or font
    // makes the layout.
    int x = static_cast<int>(layout->no.x + layout->no.w / 2);
    int y = static_cast<int>(layout->no.y + layout->no.h / 2);
    auto got =
        translate({mouseButton(SDL_MOUSEBUTTONDOWN, x, y), mouseButton(SDL_MOUSEBUTTONUP, x, y),
                   mouseButton(SDL_MOUSEBUTTONDOWN, x, y)});
    // Press and release together give one answer and no pointer input. The third event is at the
    // same place, but finds no dialog there any more.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, Kind::Answer);
    EXPECT_EQ(got[0].questionId, id_);
    EXPECT_FALSE(got[0].yes);
    EXPECT_EQ(got[1].kind, Kind::PointerDown);  // with the dialog gone, the app's again
}

// A click beside the box, a hover and the wheel reach nothing while the
// question is up: the question holds the window.
TEST_F(DialogEventTest, AClickBesideTheBoxAndTheWheelReachNothing) {
    auto got =
        translate({mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), mouseMotion(6, 6),
                   mouseButton(SDL_MOUSEBUTTONUP, 6, 6), mouseMotion(7, 7), wheel(-1, 5, 5)});
    EXPECT_TRUE(got.empty());
    // A click outside the box does not dismiss the question; it still waits for an answer.
    EXPECT_TRUE(backend_->dialogs().showing());
}

}  // namespace
