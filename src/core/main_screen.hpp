// The main timer screen rmMain: the two timers, the round counter, the
// workout name and its four parameters with their labels, the start and
// reset controls, and the two schedulers.
#pragma once

#include <string>

#include "core/context.hpp"

namespace vantora {

// A display of the main screen: its picture, then its text centred on it.
class MainDisplay : public AppControl {
public:
    MainDisplay(Context& ctx, std::string name, std::string picture, platform::Font font);
    void onDraw(platform::Renderer& renderer) override;

protected:
    virtual std::string text() const = 0;
    virtual int look() const { return 0; }
    platform::Font font_;
};

class objRestTimer : public MainDisplay {
public:
    explicit objRestTimer(Context& ctx);

protected:
    std::string text() const override;
    int look() const override;
};

class objRoundNumber : public MainDisplay {
public:
    explicit objRoundNumber(Context& ctx);

protected:
    std::string text() const override;
};

// The fields that lead to the editing screens, while the timer stands still.
// The workout name and the round length answer only to a touch that goes
// down on them; the other three also to one that slides onto them.
class MainField : public MainDisplay {
public:
    // Press: a touch going down on it; Held: a touch over it in any frame.
    enum class Answers { Press, Held };
    MainField(Context& ctx, std::string name, std::string picture, platform::Font font,
              Answers answers);
    void onPressed() override;
    void onHeld() override;

protected:
    virtual void open() = 0;

private:
    void tapped();
    Answers answers_;
};

class objWorkoutName : public MainField {
public:
    explicit objWorkoutName(Context& ctx);

protected:
    std::string text() const override;
    void open() override;
};

class ParameterField : public MainField {
public:
    ParameterField(Context& ctx, std::string name, Answers answers);

protected:
    void open() override;
};

class objRoundLength : public ParameterField {
public:
    explicit objRoundLength(Context& ctx);

protected:
    std::string text() const override;
};

class objRestLength : public ParameterField {
public:
    explicit objRestLength(Context& ctx);

protected:
    std::string text() const override;
};

class objRoundQuantity : public ParameterField {
public:
    explicit objRoundQuantity(Context& ctx);

protected:
    std::string text() const override;
};

class objIntensity : public ParameterField {
public:
    explicit objIntensity(Context& ctx);

protected:
    std::string text() const override;
};

// "Round 2 of 3": both numbers whole, without leading zeros.
std::string roundNumberText(const AppState& st);
// A count shown whole ("3"), and the intensity with one decimal ("1.0").
std::string wholeNumberText(double value);
std::string intensityText(double intensity);

bool timerRunning(const AppState& st);

void createRmMain(Context& ctx);
// Each time rmMain is entered: the display stays awake, the view is fitted.
void enterRmMain(Context& ctx);

}  // namespace vantora
