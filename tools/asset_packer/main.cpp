#include <cstdio>
#include <cstdlib>
#include <exception>

#include "asset_packer/packer.h"
#include "platform/files/file.h"

int main(int argc, char** argv) {
    constexpr int kFirstExtra = 4;
    if (argc < kFirstExtra || (argc - kFirstExtra) % 2 != 0) {
        std::fputs("usage: asset_packer ASSETS_FOLDER CACHE_FOLDER PACKAGE [ENTRY_NAME FILE]...\n", stderr);
        return 2;
    }
    try {
        std::vector<Packer::ExtraFile> extraFiles;
        for (int i = kFirstExtra; i < argc; i += 2) extraFiles.push_back({argv[i], argv[i + 1]});
        Platform::ReplaceFile(argv[3], Packer::Pack(argv[1], argv[2], extraFiles));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset_packer: error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
