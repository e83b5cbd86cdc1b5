/*
 * Reads the operands, packs the assets and writes the package. Wrong usage ends with status 2 and
 * a failed run with EXIT_FAILURE, each with a message on stderr.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "asset_packer/packer.h"
#include "platform/files/file.h"
#include "platform/option_parser.h"

int main(int argc, char** argv) {
    constexpr int kFirstExtra = 3;
    std::vector<std::string> operands;
    try {
        Platform::OptionParser parser;
        parser.AddOperands("ARGUMENT", [&](const std::string& operand) { operands.push_back(operand); });
        parser.Parse(argc, argv);
        // The size is compared first because the subtraction is unsigned and would wrap below
        // three. Five operands pass with one extra file; four leave a name without its file.
        if (operands.size() < kFirstExtra || (operands.size() - kFirstExtra) % 2 != 0) {
            throw Platform::UsageError("takes ASSETS_FOLDER CACHE_FOLDER PACKAGE [ENTRY_NAME FILE]...");
        }
    } catch (const Platform::UsageError& error) {
        std::fprintf(stderr, "usage: asset_packer: %s\n", error.what());
        return 2;
    }
    try {
        std::vector<Packer::ExtraFile> extraFiles;
        for (size_t i = kFirstExtra; i < operands.size(); i += 2) extraFiles.push_back({operands[i], operands[i + 1]});
        // Packing ends before the file is replaced, so an error in the assets leaves the previous
        // package untouched.
        Platform::ReplaceFile(operands[2], Packer::Pack(operands[0], operands[1], extraFiles));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset_packer: error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
