#include "app/startup.hpp"

#include "base/screen_id.hpp"
#include "base/spoken.hpp"
#include "base/view_scaling.hpp"
#include "shouts/shout_catalogue.hpp"
#include "shouts/workout_catalogue.hpp"
#include "storage/settings_ini.hpp"
#include "storage/workout_records.hpp"
#include "util/random.hpp"

namespace vantora {

namespace {
constexpr int kScaleSlot = 0;
constexpr int kStartSlot = 1;
}  // namespace

objSplashController::objSplashController(Context& ctx) : AppControl(ctx, "objSplashController") {
    startCountdown(kScaleSlot, 5);
    startCountdown(kStartSlot, 30);
}

void objSplashController::onCountdown(int slot) {
    scrScaleView(ctx);
    if (slot == kStartSlot) scrRmInitial(ctx);
}

// The start-up screen keeps its designed view, one unit to the pixel, so the
// title is centred on the display itself.
void objSplashController::onDraw(platform::Renderer& renderer) {
    const char* title = "Vantora#Workout Timer";
    const platform::Size size = renderer.measureText(platform::Font::Medium, title);
    const platform::Size display = ctx.rt.displaySize();
    renderer.drawText(platform::Font::Medium, title, (display.w - size.w) / 2,
                      (display.h - size.h) / 2);
}

platform::Access objSplashController::access() const {
    return accessOf(platform::Role::Text, "Vantora Workout Timer");
}

void scrRmInitial(Context& ctx) {
    ctx.sv.device.doubleTapOn();
    ctx.sv.random.seed(static_cast<std::uint64_t>(ctx.sv.clock.nowMillis() * 1000));

    // Every value starts from its start-up value; the catalogue's column
    // numbers are part of that, so the rows are stored after it.
    ctx.st = AppState{};
    fillShoutCatalogue(ctx);
    fillWorkoutCatalogue(ctx);

    scrInitializeIni(ctx);
    scrReadIni(ctx);
    scrReadWorkoutData(ctx, ctx.st.varWorkoutId);
    ctx.st.varLastRoom = -1;

    const bool rate =
        ctx.st.varTotalMinutes > ctx.st.varRateTrigger && ctx.st.varRateStatus != "done";
    ctx.rt.gotoScreen(screenIndex(rate ? ScreenId::rmRate : ScreenId::rmMain));
}

void createRmInitial(Context& ctx) { ctx.rt.create<objSplashController>(ctx); }

}  // namespace vantora
