// The desktop's media controls: the app as an MPRIS media player on the
// session bus, so that the desktop's media panel, a headset's button and the
// media keys the desktop takes reach it. Without a session bus (or when the
// bus refuses it) it does nothing and says nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/media_controls.hpp"

struct sd_bus;
struct sd_bus_slot;

namespace vantora::platform {

class MprisPlayer : public MediaControls {
public:
    static constexpr const char* kBusName = "org.mpris.MediaPlayer2.VantoraWorkoutTimer";
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";

    // `desktopEntry`: the installed .desktop file's name without ".desktop".
    explicit MprisPlayer(std::string desktopEntry);
    ~MprisPlayer() override;
    MprisPlayer(const MprisPlayer&) = delete;
    MprisPlayer& operator=(const MprisPlayer&) = delete;

    // On the bus under its name; false when there is no session bus.
    bool connected() const { return bus_ != nullptr; }
    // Says a change of status or metadata on the bus (PropertiesChanged).
    void publish(const NowPlaying& now) override;
    // Answers what waits on the bus without ever waiting, and hands each
    // command that came to `sink`, in order.
    void pump(const std::function<void(MediaCommand)>& sink);

    // For the bus's callbacks (mpris_player.cpp).
    const NowPlaying& now() const { return now_; }
    const std::string& desktopEntry() const { return desktopEntry_; }
    void command(MediaCommand c) { commands_.push_back(c); }

private:
    void disconnect();

    std::string desktopEntry_;
    sd_bus* bus_ = nullptr;
    sd_bus_slot* rootSlot_ = nullptr;
    sd_bus_slot* playerSlot_ = nullptr;
    NowPlaying now_;
    std::vector<MediaCommand> commands_;
};

}  // namespace vantora::platform
