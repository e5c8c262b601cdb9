/*
 * Presents the app on the session bus as a media player, with two tables that map the bus's
 * methods and properties to small callbacks. The constructor connects, registers both tables with
 * this object as their user data and takes a name. publish() stores the state that the property
 * callbacks read and announces what changed. pump() lets sd-bus run the callbacks; commands gather
 * in a queue meanwhile and go to the caller's sink afterwards. A failure at any of these
 * connecting or processing steps leaves the object without a bus, and it goes on quietly.
 */
#include "platform/sdl/mpris_player.hpp"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace vantora::platform {

namespace {

constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char* kIdentity = "Vantora Workout Timer";
// Sent with type "o", so it has to keep the form of a D-Bus object path.
constexpr const char* kTrackId = "/org/vantora/WorkoutTimer/Workout";

// The pointer is the `this` that the constructor gave with each table.
MprisPlayer& playerOf(void* userdata) { return *static_cast<MprisPlayer*>(userdata); }

const char* statusName(PlaybackStatus status) {
    static constexpr std::array<const char*, 3> kNames{"Stopped", "Playing", "Paused"};
    // The enum's value is the index, so the names must stay in the order of PlaybackStatus; at()
    // throws for a value past the third.
    return kNames.at(static_cast<std::size_t>(status));
}

// One handler per command; Next, Previous, Seek, SetPosition and OpenUri do
// nothing, as a player that cannot do them answers them.
template <MediaCommand C>
int onCommand(sd_bus_message* m, void* userdata, sd_bus_error*) {
    // Only queues the command: the caller gets its reply at once, and pump() acts on the command
    // after the bus has been served.
    playerOf(userdata).command(C);
    return sd_bus_reply_method_return(m, "");
}

// The empty reply matters even so, since a caller that expects one would otherwise wait until its
// call times out.
int onNothing(sd_bus_message* m, void*, sd_bus_error*) { return sd_bus_reply_method_return(m, ""); }

// A table entry takes a plain function pointer, so the constant is a template argument. sd-bus
// reads a "b" as an int, hence 1 or 0.
template <bool Value>
int getBool(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
            sd_bus_error*) {
    return sd_bus_message_append(reply, "b", Value ? 1 : 0);
}

int getOne(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
           sd_bus_error*) {
    return sd_bus_message_append(reply, "d", 1.0);
}

int getZero(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
            sd_bus_error*) {
    // "x" is read from the variable arguments as 64 bits, so a plain 0, an int, would be the wrong
    // size.
    return sd_bus_message_append(reply, "x", std::int64_t{0});
}

int getNoList(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
              sd_bus_error*) {
    // An array is passed as its count and then its elements; with 0 nothing follows.
    return sd_bus_message_append(reply, "as", 0);
}

int getIdentity(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                sd_bus_error*) {
    return sd_bus_message_append(reply, "s", kIdentity);
}

int getDesktopEntry(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                    void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", playerOf(userdata).desktopEntry().c_str());
}

int getStatus(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
              sd_bus_error*) {
    return sd_bus_message_append(reply, "s", statusName(playerOf(userdata).now().status));
}

int getMetadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                void* userdata, sd_bus_error*) {
    const NowPlaying& now = playerOf(userdata).now();
    // The 4 is the number of entries and must change with them. Each entry is a key, the type of
    // its value and the value; the artist is a list, so its count of 1 comes before the name.
    return sd_bus_message_append(reply, "a{sv}", 4,                      //
                                 "mpris:trackid", "o", kTrackId,         //
                                 "xesam:title", "s", now.title.c_str(),  //
                                 "xesam:artist", "as", 1, now.artist.c_str(), "mpris:length", "x",
                                 now.lengthMicros);
}

// Tells clients that they may keep the value they read once, so it suits only properties that stay
// the same while the app is on the bus.
constexpr auto kConst = SD_BUS_VTABLE_PROPERTY_CONST;
// Promises a signal on each change, which publish() sends for the two properties marked so.
constexpr auto kChanges = SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE;
constexpr auto kNoSignal = 0;  // told on request only, as the position is

// sd-bus keeps a pointer to the table instead of copying it, so it has to outlive the slots. Raise
// and Quit are answered without effect, in line with CanRaise and CanQuit being false.
const sd_bus_vtable kRootTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Raise", "", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Quit", "", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("CanQuit", "b", getBool<false>, 0, kConst),
    SD_BUS_PROPERTY("CanRaise", "b", getBool<false>, 0, kConst),
    SD_BUS_PROPERTY("HasTrackList", "b", getBool<false>, 0, kConst),
    SD_BUS_PROPERTY("Identity", "s", getIdentity, 0, kConst),
    SD_BUS_PROPERTY("DesktopEntry", "s", getDesktopEntry, 0, kConst),
    SD_BUS_PROPERTY("SupportedUriSchemes", "as", getNoList, 0, kConst),
    SD_BUS_PROPERTY("SupportedMimeTypes", "as", getNoList, 0, kConst),
    SD_BUS_VTABLE_END,
};

// The strings after a method's name are its argument and result types: SetPosition takes an object
// path and a 64-bit integer, "ox". The Can... answers are fixed whatever the status, so Play and
// Pause can arrive at any time and the sink has to cope with that.
const sd_bus_vtable kPlayerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Play", "", "", onCommand<MediaCommand::Play>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Pause", "", "", onCommand<MediaCommand::Pause>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("PlayPause", "", "", onCommand<MediaCommand::PlayPause>,
                  SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Stop", "", "", onCommand<MediaCommand::Stop>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Next", "", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Previous", "", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Seek", "x", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SetPosition", "ox", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("OpenUri", "s", "", onNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("Seeked", "x", 0),
    SD_BUS_PROPERTY("PlaybackStatus", "s", getStatus, 0, kChanges),
    SD_BUS_PROPERTY("Metadata", "a{sv}", getMetadata, 0, kChanges),
    SD_BUS_PROPERTY("Rate", "d", getOne, 0, kConst),
    SD_BUS_PROPERTY("MinimumRate", "d", getOne, 0, kConst),
    SD_BUS_PROPERTY("MaximumRate", "d", getOne, 0, kConst),
    SD_BUS_PROPERTY("Volume", "d", getOne, 0, kConst),
    SD_BUS_PROPERTY("Position", "x", getZero, 0, kNoSignal),
    SD_BUS_PROPERTY("CanGoNext", "b", getBool<false>, 0, kConst),
    SD_BUS_PROPERTY("CanGoPrevious", "b", getBool<false>, 0, kConst),
    SD_BUS_PROPERTY("CanPlay", "b", getBool<true>, 0, kConst),
    SD_BUS_PROPERTY("CanPause", "b", getBool<true>, 0, kConst),
    SD_BUS_PROPERTY("CanSeek", "b", getBool<false>, 0, kConst),
    SD_BUS_PROPERTY("CanControl", "b", getBool<true>, 0, kConst),
    SD_BUS_VTABLE_END,
};

// A second copy (another settings folder) takes a name of its own, as
// media players do.
bool takeName(sd_bus* bus) {
    // Flags of 0 mean neither queueing for the name nor taking it from its owner, so the call
    // fails while another copy has it. Process 4242 then asks for the same name with
    // ".instance4242" at its end.
    if (sd_bus_request_name(bus, MprisPlayer::kBusName, 0) >= 0) return true;
    const std::string own =
        std::string(MprisPlayer::kBusName) + ".instance" + std::to_string(getpid());
    return sd_bus_request_name(bus, own.c_str(), 0) >= 0;
}

}  // namespace

// No session bus named in the environment is no bus: sd-bus would otherwise
// look for one in the runtime folder, which a desktop session names anyway.
MprisPlayer::MprisPlayer(std::string desktopEntry) : desktopEntry_(std::move(desktopEntry)) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') return;
    if (sd_bus_open_user(&bus_) < 0) {
        bus_ = nullptr;
        return;
    }
    // The name comes last, so that a client that sees it appear finds both interfaces already
    // there. The chain stops at the first failure.
    const bool ready = sd_bus_add_object_vtable(bus_, &rootSlot_, kObjectPath, kRootInterface,
                                                kRootTable, this) >= 0 &&
                       sd_bus_add_object_vtable(bus_, &playerSlot_, kObjectPath, kPlayerInterface,
                                                kPlayerTable, this) >= 0 &&
                       takeName(bus_);
    // Also undoes a partial setup, such as a first table registered before the second was refused.
    if (!ready) disconnect();
}

MprisPlayer::~MprisPlayer() { disconnect(); }

void MprisPlayer::disconnect() {
    // The slots go before the bus they belong to. Each call accepts null and returns null, so this
    // can run again, as it does when the destructor follows a failure in pump().
    playerSlot_ = sd_bus_slot_unref(playerSlot_);
    rootSlot_ = sd_bus_slot_unref(rootSlot_);
    bus_ = sd_bus_flush_close_unref(bus_);
}

void MprisPlayer::publish(const NowPlaying& now) {
    // Both comparisons need the old state, so they come before it is overwritten.
    const bool status = now.status != now_.status;
    const bool metadata = now.title != now_.title || now.artist != now_.artist ||
                          now.lengthMicros != now_.lengthMicros;
    // Stored even without a bus, and before the signal goes out: sd-bus fetches the announced
    // values through getStatus() and getMetadata(), which read now_.
    now_ = now;
    if (bus_ == nullptr || (!status && !metadata)) return;
    const char* first = status ? "PlaybackStatus" : "Metadata";
    // The list of names ends at the first null. With only the metadata changed it is "Metadata"
    // and null; with both changed, "PlaybackStatus", "Metadata" and null.
    const char* second = status && metadata ? "Metadata" : nullptr;
    sd_bus_emit_properties_changed(bus_, kObjectPath, kPlayerInterface, first, second, nullptr);
}

// A bus that fails (the session ended) is let go; the app goes on without.
void MprisPlayer::pump(const std::function<void(MediaCommand)>& sink) {
    if (bus_ == nullptr) return;
    int r = 0;
    // A positive result means that something was handled and more may wait, 0 that nothing is
    // left, and a negative one that the connection failed.
    while ((r = sd_bus_process(bus_, nullptr)) > 0) {
    }
    if (r < 0) disconnect();
    std::vector<MediaCommand> commands;
    // The queue is emptied before any sink call, so a command added during one waits for the next
    // pump() and cannot disturb the loop. Commands that came before a failure are still handed on.
    commands.swap(commands_);
    for (MediaCommand c : commands) sink(c);
}

}  // namespace vantora::platform
