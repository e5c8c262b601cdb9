// The browser calls of web_library.js, as C++ sees them. Only the web
// backend's files include this.
#pragma once

#include <cstddef>

extern "C" {
void vnt_start();
// Both sizes come back through the pointers, in canvas pixels.
void vnt_fit_canvas(int* width, int* height);

void vnt_clear(int r, int g, int b);
void vnt_fill_rect(double x, double y, double w, double h, int r, int g, int b, int a);
void vnt_outline_rect(double x, double y, double w, double h, int r, int g, int b, int a);

// The name must end in a NUL. A negative result means the page has no such picture.
int vnt_picture_find(const char* name);
double vnt_picture_width(int picture);
double vnt_picture_height(int picture);
int vnt_picture_frames(int picture);
void vnt_draw_picture(int picture, int frame, double x, double y, double w, double h);
// A value to compare with the one seen before, not a yes or no: any change means something has
// arrived.
int vnt_assets_arrived();
void vnt_load_ahead();

void vnt_set_font(int bold, int pixels);
double vnt_font_ascent();
double vnt_font_descent();
// Measures in the font last set with vnt_set_font, so that call has to come first. The text needs
// no NUL at its end.
double vnt_text_width(const char* text, std::size_t length);
void vnt_fill_text(const char* text, std::size_t length, double x, double baseline);

int vnt_sound_count();
void vnt_sound_name(int sound, char* out, int size);
int vnt_sound_state(int sound);
void vnt_sound_fetch(int sound);
int vnt_sound_size(int sound);
void vnt_sound_take_bytes(int sound, unsigned char* out);
void vnt_sound_store(int sound, const short* samples, int frames, int channels, int rate);
// `bus`: 0 the voice, 1 the cues.
void vnt_sound_play(int sound, double atMillis, int ordinal, int ahead, int bus);
// The gains of the master and the two buses, as amplitudes (0 … 1).
void vnt_set_volumes(double master, double voice, double cues);
int vnt_sound_ahead_has(int sound, double atMillis, int ordinal);
int vnt_ahead_holds();
void vnt_ahead_take_back(double afterMillis);
void vnt_ahead_forget(double throughMillis);
void vnt_checkpoint_keep(int slot, const void* stackLow, const void* stackHigh, const void* top);
void vnt_checkpoint_restore(int slot);
void vnt_make_audio();
int vnt_audio_running();
// The moment (performance.now()) since which the page waits for its audio
// context to start running; 0 when it does not wait.
double vnt_audio_waking();

int vnt_storage_usable();
// Null when there is nothing to read; otherwise the caller owns the buffer and releases it with
// std::free.
char* vnt_storage_get(const char* key, int* length);
// Zero means stored; anything else is a failure.
int vnt_storage_set(const char* key, const char* text, std::size_t length);
void vnt_storage_remove(const char* key);

void vnt_keep_awake();
void vnt_open_url(const char* url);
void vnt_listen_back();
void vnt_leave();
void vnt_toggle_fullscreen();
void vnt_say(const char* text);
void vnt_listen_pointer();

// The mirror for assistive technology (web_access_library.js): a list in
// window pixels, entry by entry (a dialog's when `dialog`), and words for
// the live region.
void vnt_access_begin(double generation, int dialog);
void vnt_access_item(int role, const char* name, double value, double min, double max,
                     const char* valueText, int checked, int enabled, int current, int focused,
                     double x, double y, double w, double h);
void vnt_access_end();
void vnt_access_say(const char* text);
}
