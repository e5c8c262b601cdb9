#include "shell/rate_screen.hpp"

namespace vantora {

namespace {

class objRateQuestion : public AppControl {
public:
    explicit objRateQuestion(Context& ctx) : AppControl(ctx, "objRateQuestion") {}
    void onDraw(platform::Renderer& renderer) override {
        renderer.drawText(platform::Font::Small, "rmRate", 30, 200, 670);
    }
};

}  // namespace

void createRmRate(Context& ctx) { ctx.rt.create<objRateQuestion>(ctx); }

}  // namespace vantora
