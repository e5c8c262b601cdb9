// The app as a whole: its state and its screens on a runtime and its
// services. A backend builds the runtime and services; the app starts on
// the start-up screen and the frame loop does the rest.
#pragma once

#include <memory>

#include "engine/runtime.hpp"
#include "platform/services.hpp"

namespace vantora {

struct AppState;
struct Context;
class HistoryLog;

class App {
public:
    App(platform::Runtime& runtime, platform::Services& services);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Registers the screens and enters the start-up screen.
    void start();
    // Presses the start control once the main screen shows (scripted runs).
    void pressStartWhenShown();

    AppState& state();
    Context& context();

private:
    std::unique_ptr<AppState> state_;
    std::unique_ptr<HistoryLog> history_;
    std::unique_ptr<Context> context_;
};

}  // namespace vantora
