/*
 * Turns the text of clip and skeleton files into a ClipSet. Both entry points go through Parse,
 * which puts the file's path before any error, and ReadByName, which makes an entry of each key
 * and adds its name to the error. A value whose type depends on a key beside it is first held as
 * Unread, then read once the component or property is known.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/component_registry.h"

namespace Engine {
namespace {

/// A value left unread until the keys beside it have told what it is.
struct Unread {
    std::optional<FieldSource> source;

    Unread() = default;
    /// `Field` wants every type to be assignable, which a source is not.
    Unread& operator=(const Unread&) { return *this; }
    const FieldSource& Require(std::string_view key) const {
        if (!source) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
        return *source;
    }
};

// Keeps the source instead of reading it, so that `source` stays empty when the key is absent.
void ReadField(const FieldSource& source, Unread& value) {
    value.source.emplace(source);
}

/// Adds where it happened to an error of `read`.
template <class Read>
void Within(std::string_view place, Read read) {
    // Calls nest, so the places line up from the outside in: an unknown property in the clip
    // "open" of "a.clips.json" reads "a.clips.json: open: unknown property ...".
    try {
        read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

std::unique_ptr<Component> MakeLooseComponent(std::string_view className) {
    const ComponentFactory make = ComponentRegistry::Find(className);
    if (!make) throw std::runtime_error(fmt::format("unknown component \"{}\"", className));
    return make();
}

/// Reads each key's value into `variable`, which has the property's type.
std::vector<Track::Key> ReadKeys(const FieldSource& source, const Field& variable) {
    std::vector<Track::Key> keys(source.size());
    if (keys.empty()) source.Fail("at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        const FieldSource key = source[i];
        if (key.size() != 2 && key.size() != 3) key.Fail("[time, value] or [time, value, ease]");
        ReadField(key[0], keys[i].time);
        // The first key may not lie before 0, and later ones may share a time but not go back: 0,
        // 0.2, 0.2 passes and 0.2, 0.1 fails.
        if (keys[i].time < (i == 0 ? 0 : keys[i - 1].time)) source.Fail("keys in order of time");
        // The one variable serves all keys in turn, so each value has to be taken out before the
        // next is read.
        variable.Read(key[1]);
        keys[i].value = ReadTrackValue(variable);
        if (key.size() == 3) Field("ease", keys[i].easing.ease).Read(key[2]);
    }
    return keys;
}

Track ReadTrack(const FieldSource& source) {
    Track track{.node = "."};
    std::string className;
    Unread keys;
    source.ReadInto(Fields()("node", track.node)("component", className)("property", track.field)("keys", keys));

    // In the order of `Track::Property`.
    Vec2 position;
    Vec2 scale;
    float rotation = 0;
    bool active = false;
    Fields properties =
        Fields()("position", position)("offset", position)("scale", scale)("rotation", rotation)("active", active);

    // For a component's track, a throwaway instance supplies the list of fields and the storage
    // that the keys are read into. It must therefore live until ReadKeys has returned.
    const std::unique_ptr<Component> component = className.empty() ? nullptr : MakeLooseComponent(className);
    if (component) properties = Fields::Of(*component);
    const auto property = std::ranges::find(properties.all(), track.field, &Field::name);
    if (property == properties.all().end())
        throw std::runtime_error(fmt::format("unknown property \"{}\"", track.field));

    // The place in the list is the enum's value: "rotation" stands fourth and gives 3. For a
    // component the place means nothing and is overwritten below.
    track.property = static_cast<Track::Property>(property - properties.all().begin());
    if (const Component* loose = component.get()) {
        track.property = Track::Property::ComponentField;
        track.component = &typeid(*loose);
    }
    track.keys = ReadKeys(keys.Require("keys"), *property);
    return track;
}

void Read(const FieldSource& source, Clip& clip) {
    Unread tracks;
    source.ReadInto(Fields()("length", clip.length)("loop", clip.loop)("tracks", tracks)("events", clip.events));
    // Playback walks the events by index and searches them by time, so they must be sorted. The
    // stable sort leaves events of the same time in the order of the file.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);

    float end = clip.events.empty() ? 0 : clip.events.back().time;
    if (clip.length > 0 && end > clip.length) throw std::runtime_error("an event lies after the clip's end");
    for (size_t i = 0; tracks.source && i < tracks.source->size(); ++i) {
        clip.tracks.push_back(ReadTrack((*tracks.source)[i]));
        // The last key exists, as ReadKeys refuses an empty list, and is the latest, as it refuses
        // times that go back.
        end = std::max(end, clip.tracks.back().keys.back().time);
    }
    // Without a positive length the clip lasts until its latest event or key: with events up to
    // 0.8 and keys up to 1.2 it gets 1.2.
    if (clip.length <= 0) clip.length = end;
}

void Read(const FieldSource& source, Skin& skin) {
    for (size_t i = 0; i < source.size(); ++i) {
        Skin::Slot& slot = skin.slots.emplace_back(Skin::Slot{.node = "."});
        std::string className;
        Unread values;
        source[i].ReadInto(Fields()("node", slot.node)("component", className)("fields", values));
        slot.values = MakeLooseComponent(className);
        // The component also holds defaults for fields that the skin leaves alone, so the names it
        // does set are kept beside it. Require has thrown if there is no source, which makes the
        // next line's access valid.
        slot.fields = values.Require("fields").keys();
        values.source->ReadInto(Fields::Of(*slot.values));
    }
}

template <class T>
void ReadByName(const FieldSource& source, std::vector<T>& list) {
    for (const std::string& name : source.keys()) {
        list.push_back({.name = name});
        Within(name, [&] { Read(source[name], list.back()); });
    }
}

template <class ReadRoot>
std::shared_ptr<Asset> Parse(const AssetFile& file, ReadRoot readRoot) {
    auto set = std::make_shared<ClipSet>();
    Within(file.path, [&] { FieldSource::Parse(file.bytes, [&](const FieldSource& root) { readRoot(root, *set); }); });
    return set;
}

}  // namespace

std::shared_ptr<Asset> ClipSet::ParseClips(const AssetFile& file) {
    return Parse(file, [](const FieldSource& root, ClipSet& set) { ReadByName(root, set.clips); });
}

std::shared_ptr<Asset> ClipSet::ParseSkeleton(const AssetFile& file) {
    return Parse(file, [](const FieldSource& root, ClipSet& set) {
        Unread skinList;
        Unread clipList;
        root.ReadInto(Fields()("skins", skinList)("clips", clipList));
        // Either key may be left out, and its list then stays empty.
        if (skinList.source) ReadByName(*skinList.source, set.skins);
        if (clipList.source) ReadByName(*clipList.source, set.clips);
    });
}

}  // namespace Engine
