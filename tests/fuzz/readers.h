#pragma once

#include <span>
#include <string_view>

/// The game's readers of outside bytes, each fed the way the game feeds it: a save file, the preferences, the record
/// store, a table, an asset table, a key-value reply, a template and a websocket frame. The fuzz targets and the test
/// that replays their kept cases call the same functions. A reader may log and refuse anything; what must never
/// happen is a crash, a hang, undefined behaviour, or an exception that the game itself would not catch, which
/// leaves the function.
namespace Fuzz {

struct Reader {
    /// Also the folder of the reader's cases, and the name of its fuzz target.
    std::string_view name;
    void (*read)(std::string_view bytes);
};

/// Sets up, once for the process, what the readers stand on: an engine with the game's components, a data folder
/// that is emptied after each reader, the save cipher, a manual clock and the shipped tables. The log stays on.
void Prepare();

std::span<const Reader> Readers();

/// Null for a name that no reader has.
const Reader* Find(std::string_view name);

}  // namespace Fuzz
