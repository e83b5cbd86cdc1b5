/*
 * Hands the command line a callback that opens the data folder, launches the game and runs frames
 * until the window stops polling.
 */
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/runtime.h"
#include "engine/window/window.h"
#include "game/boot_and_arena/launch/launch.h"
#include "platform/files/data_folder.h"

using namespace Tallowin::Game;

int main(int argc, char** argv) {
    CommandLine commandLine("tallowin", "Drop balls and merge them up to 2048. All money in the game is play money.");
    return commandLine.Run(argc, argv, [](const Options& options) {
        // Declared first and so destroyed last: the folder stays current until the window and the
        // runtime are gone.
        const Platform::DataFolder dataFolder(options.dataFolder);
        Runtime runtime;
        Launch(options);

        Window window("Tallowin", options.size);
        Audio::OpenDevice();
        while (window.PollEvents(runtime)) {
            runtime.Frame();
            window.Present();
        }
        runtime.Quit();
        return EXIT_SUCCESS;
    });
}
