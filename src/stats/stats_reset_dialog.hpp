// Clearing the statistics: the reset control, and the dialog it opens (a box
// with OK and Cancel). Outside its box the dialog blocks nothing: the text,
// the scrolling, the menu bar and the reset control stay active, and every
// press of the reset control puts another dialog over the ones shown.
#pragma once

#include "core/base/picture_control.hpp"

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
