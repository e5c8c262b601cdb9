// Clearing the statistics: the reset control, and the dialog it opens (a box
// with OK and Cancel). While it is up nothing else of the screen reacts: not
// the scrolling, the menu bar nor the reset control.
#pragma once

#include "base/picture_control.hpp"

namespace vantora {

class objStatsReset : public PictureControl {
public:
    explicit objStatsReset(Context& ctx);
    void onPressed() override;
    platform::Access access() const override;
};

// Acts when the finger goes down: all 32 counters to 0, written at once.
class objOkStatsReset : public PictureControl {
public:
    explicit objOkStatsReset(Context& ctx);
    void onPressed() override;
    platform::Access access() const override;
};

// Acts when the finger is lifted over it; changes nothing.
class objCancelStatsReset : public PictureControl {
public:
    explicit objCancelStatsReset(Context& ctx);
    void onReleasedOver() override;
    platform::Access access() const override;
};

// The box, OK and Cancel, centred on the middle of the visible area, so that
// the dialog is seen wherever the list has scrolled to.
void openResetStatsDialog(Context& ctx);

}  // namespace vantora
