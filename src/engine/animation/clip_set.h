#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/assets/asset.h"

namespace Engine {

/// A moment of a clip that is announced by `name` to listeners, or as the message `call` to components.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string call;

    void Bind(Fields& fields) { fields("time", time)("name", name)("call", call); }
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

/// One look of a skeleton: values for some fields of the components on its bones.
struct Skin {
    struct Slot {
        std::string node;
        /// A component on no node, which holds the values and so keeps their sprites loaded.
        std::shared_ptr<Component> values;
        std::vector<std::string> fields;
    };

    std::string name;
    std::vector<Slot> slots;
};

/// The asset of a `.clips.json` or `.skeleton.json` file; only the latter has skins. See docs/components.md.
class ClipSet final : public Asset {
public:
    /// Both throw an error that names the file and the clip or skin at fault.
    static std::shared_ptr<Asset> ParseClips(const AssetFile& file);
    static std::shared_ptr<Asset> ParseSkeleton(const AssetFile& file);

    std::vector<Clip> clips;
    std::vector<Skin> skins;
};

}  // namespace Engine
