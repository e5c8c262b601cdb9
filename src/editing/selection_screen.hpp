// The workout selection screen rmSelectWorkout: the 24 workouts as a
// scrolling list; a tap on one makes it the current workout.
#pragma once

#include <string>

#include "base/picture_control.hpp"

namespace vantora {

// A row of the list: a workout's name on its own field.
class objWorkoutSelector : public PictureControl {
public:
    objWorkoutSelector(Context& ctx, std::string text, double workoutId);
    void onPressed() override;
    void onDraw(platform::Renderer& renderer) override;
    // A row of the list, named by its workout; none is marked as the
    // current one.
    platform::Access access() const override;

    std::string text;
    double workoutId;
};

}  // namespace vantora
