// A row of the workout editor: the shout's name on the left and its
// frequency on the right, which opens the frequency picker.
#pragma once

#include "base/picture_control.hpp"

namespace vantora {

inline constexpr double kEditorFirstRowY = 560;
inline constexpr double kEditorRowSpacing = 80;
inline constexpr double kEditorNameX = 50;
inline constexpr double kEditorFrequencyX = 545;

constexpr double editorRowY(double shoutId) {
    return kEditorFirstRowY + kEditorRowSpacing * shoutId;
}

class objShoutName : public PictureControl {
public:
    objShoutName(Context& ctx, double shoutId);
    void onDraw(platform::Renderer& renderer) override;

    double shoutId;
};

class objFreqSelector : public PictureControl {
public:
    objFreqSelector(Context& ctx, double shoutId, double value);
    void onPressed() override;
    void onDraw(platform::Renderer& renderer) override;
    // A row of the list: the shout and its frequency ("Jab, frequency 5").
    platform::Access access() const override;

    double shoutId;
    double value;

private:
    bool onTheMenuBar() const;
};

}  // namespace vantora
