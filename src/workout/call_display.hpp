// The call on screen: the display name of the shout called last, large in
// its own strip of the main screen between the round timer and the rest
// timer, from its first sound until the next call or the round's end (and a
// reset); a pause keeps it, as the call goes on after the pause.
#pragma once

#include <string>
#include <string_view>

#include "base/context.hpp"

namespace vantora {

class objCallDisplay : public AppControl {
public:
    // The strip at (x, y), `w` × `h` virtual units.
    objCallDisplay(Context& ctx, double x, double y, double w, double h);
    // Nothing while no call is shown or the setting is off; the name as large
    // as the strip holds it, centred.
    void onDraw(platform::Renderer& renderer) override;

    // The name drawn now; empty for none.
    std::string_view shown() const;

private:
    std::string fittedName_;
    platform::Size fittedFor_;
    double fittedScale_ = 1;
};

}  // namespace vantora
