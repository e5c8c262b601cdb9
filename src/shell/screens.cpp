#include "shell/screens.hpp"

#include "core/main_screen.hpp"
#include "core/startup.hpp"
#include "shell/rate_screen.hpp"

namespace vantora {

namespace {

// A screen whose content comes later: it exists by name and shows its name.
class objScreenTitle : public AppControl {
public:
    objScreenTitle(Context& ctx, std::string title)
        : AppControl(ctx, "objScreenTitle"), title_(std::move(title)) {}
    void onDraw(platform::Renderer& renderer) override {
        renderer.drawText(platform::Font::Medium, title_, 60, 200);
    }

private:
    std::string title_;
};

}  // namespace

void registerScreens(Context& ctx) {
    auto screen = [&ctx](std::string name, void (*create)(Context&),
                         void (*enter)(Context&) = nullptr) {
        platform::ScreenDef def{name, [&ctx, create] { create(ctx); }, {}};
        if (enter) def.enter = [&ctx, enter] { enter(ctx); };
        ctx.rt.addScreen(std::move(def));
    };
    auto placeholder = [&ctx](std::string name) {
        ctx.rt.addScreen({name, [&ctx, name] { ctx.rt.create<objScreenTitle>(ctx, name); }, {}});
    };
    screen("rmMain", createRmMain, enterRmMain);          // 0
    placeholder("rmSettings");                             // 1
    placeholder("rmEdit");                                 // 2
    placeholder("rmHelp");                                 // 3
    screen("rmInitial", createRmInitial);                  // 4: keeps its designed view
    placeholder("rmShare");                                // 5
    placeholder("rmStats");                                // 6
    screen("rmRate", createRmRate);                        // 7
}

}  // namespace vantora
