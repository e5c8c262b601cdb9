// The main timer screen rmMain: the two timers, the round counter, the
// workout name and its four parameters with their labels, the start and
// reset controls, the two schedulers, and what steps the timer and the
// schedulers every frame in their order (objWorkoutFrame).
#pragma once

#include <string>

#include "base/main_display.hpp"

namespace vantora {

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
              Answers answers, std::string label);
    void onPressed() override;
    void onHeld() override;
    // A button named by its label and its value ("Rounds 3"); it takes no
    // tap while a countdown runs.
    platform::Access access() const override;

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
    ParameterField(Context& ctx, std::string name, Answers answers, std::string label);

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

void createRmMain(Context& ctx);
// Each time rmMain is entered: the display stays awake, the view is fitted.
void enterRmMain(Context& ctx);

}  // namespace vantora
