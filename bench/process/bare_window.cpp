// The bare SDL loop as a process of its own, the floor of the app's peak
// memory and CPU: the same window, the same textures drawn at 60 frames a
// second, on SDL's dummy drivers unless the environment names others.
//   bench_bare_window ITEMS_FILE FRAMES
// ITEMS_FILE holds what one frame of the app drew (bench_process and
// bench_window write it). Once its first frame is shown it says so, with
// the renderer SDL chose and the size of its output in pixels.
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/app_on_sdl.hpp"
#include "support/bare_loop.hpp"
#include "support/frame_capture.hpp"

int main(int argc, char** argv) {
    using namespace vantora::bench;
    if (argc != 3) {
        std::cerr << "usage: bench_bare_window ITEMS_FILE FRAMES\n";
        return 2;
    }
    useDummyDrivers();
    {
        BareLoop bare(kWindowWidth, kWindowHeight, readItems(argv[1]));
        if (!bare.ok()) {
            std::cerr << "bench_bare_window: " << SDL_GetError() << '\n';
            return 1;
        }
        const std::uint64_t frames = std::strtoull(argv[2], nullptr, 10);
        bare.frame();
        const SDL_Point output = bare.outputSize();
        std::cout << "bare: first frame shown; renderer " << bare.rendererName() << ", output "
                  << output.x << 'x' << output.y << std::endl;
        if (frames > 1) bare.run(frames - 1);
    }
    SDL_Quit();
    return 0;
}
