// The main timer screen rmMain.
#pragma once

#include "core/context.hpp"

namespace vantora {

class objRestTimer : public AppControl {
public:
    explicit objRestTimer(Context& ctx);
    void onDraw(platform::Renderer& renderer) override;
};

class objRoundNumber : public AppControl {
public:
    explicit objRoundNumber(Context& ctx);
    void onDraw(platform::Renderer& renderer) override;
};

// The text of the round counter: "Round 2 of 3".
std::string roundNumberText(const AppState& st);

void createRmMain(Context& ctx);
// Each time rmMain is entered: the display stays awake, the view is fitted.
void enterRmMain(Context& ctx);

}  // namespace vantora
