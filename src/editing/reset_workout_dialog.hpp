// The reset-workout dialog of the editor: the reset button that opens it,
// and its box, OK (restores the current workout's defaults) and Cancel.
#pragma once

#include "base/picture_control.hpp"

namespace vantora {

class objResetWorkout : public PictureControl {
public:
    explicit objResetWorkout(Context& ctx);
    void onPressed() override;
    platform::Access access() const override;
};

class objOkReset : public PictureControl {
public:
    explicit objOkReset(Context& ctx);
    void onPressed() override;
    platform::Access access() const override;
};

// Acts when the finger is lifted over it; changes nothing.
class objCancelReset : public PictureControl {
public:
    explicit objCancelReset(Context& ctx);
    void onReleasedOver() override;
    platform::Access access() const override;
};

// The box, OK and Cancel, over everything; while they are up nothing else
// of the screen reacts, the reset button that opened them included.
void openResetWorkoutDialog(Context& ctx);

}  // namespace vantora
