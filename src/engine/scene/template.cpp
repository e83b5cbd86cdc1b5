/*
 * Builds a template's node tree from its source and turns failures into messages that say where
 * they happened. `Template::Parse` runs a `TemplateBuilder`, which makes the root under
 * `Scene::shelf()` and works down the records recursively, setting node properties at once and
 * queuing component fields in `m_Pending`. The queue is read when the whole tree stands. A record
 * with `use` starts from a copy of another template, and `s_Building`, shared by all builders,
 * stops a file from being built inside itself.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Fractions of the parent with y upwards, so "top" has y 1. "stretch-top" runs from {0, 1} to {1,
// 1}: the parent's full width, and no height of its own.
constexpr auto kAnchorPresets = std::to_array<AnchorPreset>({
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
});

// `Apply` refuses a key that is not listed here, so a new key needs an entry as well as the code
// that reads it.
constexpr auto kNodeKeys =
    std::to_array<std::string_view>({"name", "use", "active", "tag", "layer", "anchor", "pivot", "position", "size",
                                     "margin", "scale", "rotation", "components", "override", "children", "index"});

/// An error that already says where it is.
class LocatedError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The value under `key`, or `value` when the record has none.
template <class T>
T Read(const FieldSource& record, const std::string& key, T value) {
    if (record.Has(key)) ReadField(record[key], value);
    return value;
}

void ApplyAnchor(const FieldSource& anchor, Node& node) {
    if (anchor.isText()) {
        const auto preset = std::ranges::find(kAnchorPresets, anchor.AsText(), &AnchorPreset::name);
        if (preset == kAnchorPresets.end()) anchor.Fail("the name of an anchor");
        node.SetAnchors(preset->min, preset->max);
    } else if (anchor.size() == 2) {
        Vec2 point;
        ReadField(anchor, point);
        node.SetAnchors(point, point);
    } else {
        Rect corners;
        ReadField(anchor, corners);
        node.SetAnchors(corners.min(), corners.size());
    }
}

// One number serves all four sides; a list goes left, top, right, bottom. With [10, 20, 30, 40]
// the offsets are {10, 40} and {-30, -20}, so a node stretched over a 200 by 100 parent becomes
// 160 by 40.
void ApplyMargin(const FieldSource& margin, Node& node) {
    const auto side = [&](size_t index) {
        float value = 0;
        ReadField(margin.isNumber() ? margin : margin[index], value);
        return value;
    };
    node.SetOffsets({side(0), side(3)}, {-side(2), -side(1)});
}

// An absent key keeps the node's present value, which lets an override change one property alone.
// The margin comes after size and position because it replaces both.
void ApplyGeometry(const FieldSource& source, Node& node) {
    if (source.Has("anchor")) ApplyAnchor(source["anchor"], node);
    node.SetPivot(Read(source, "pivot", node.pivot()));
    node.SetSizeDelta(Read(source, "size", node.sizeDelta()));
    const Vec3 position = Read(source, "position", Vec3(node.anchoredPosition(), node.localPosition().z));
    // This is here for z: the x and y that it stores are overwritten by the next call, which keeps
    // z.
    node.SetLocalPosition({0, 0, position.z});
    node.SetAnchoredPosition(position.xy());
    if (source.Has("margin")) ApplyMargin(source["margin"], node);
    node.SetLocalScale(Read(source, "scale", node.localScale()));
    node.SetLocalRotation(Read(source, "rotation", node.localRotation()));
}

void SetTreeLayer(Node& root, int layer) {
    root.ForEachNode([layer](Node& node) { node.SetLayer(layer); });
}

}  // namespace

/// Builds a template's original in two passes: first every node and component, then the components' fields, which
/// may refer to any node.
class TemplateBuilder {
public:
    TemplateBuilder(const AssetFile& file, Template& result) : m_File(file), m_Result(result) {
        // The check precedes the push because a constructor that throws gets no destructor call,
        // and so no matching pop.
        if (std::ranges::find(s_Building, file.path) != s_Building.end()) {
            throw std::runtime_error(fmt::format("{} uses itself", file.path));
        }
        s_Building.push_back(file.path);
    }
    ~TemplateBuilder() { s_Building.pop_back(); }
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    void Build(const FieldSource& source) {
        Node& root = MakeNode(source, Scene::shelf());
        // Stored before anything is applied, so that the destructor of a half-built template still
        // finds the tree and destroys it.
        m_Result.m_Root = root;
        root.SetName(std::string(m_File.name));
        Apply(source, root);
        // Entries are read in the order they were queued, so where two set the same field of a
        // component, the later wins. A component may be gone by now, erased by a null entry that
        // came after it was queued.
        for (const PendingFields& pending : m_Pending) {
            if (!pending.component) continue;
            At(pending.component->node(), pending.className + ": ", [&] { ReadFields(pending); });
        }
    }

private:
    struct PendingFields {
        Ref<Component> component;
        std::string className;
        FieldSource source;
    };

    // Runs the work and puts file and node in front of an error's message. Calls nest as `Apply`
    // recurses; the innermost one labels the error and the outer ones pass it on, so the deepest
    // node is named, once.
    template <class Work>
    void At(const Node& node, std::string_view context, Work work) const {
        try {
            work();
        } catch (const LocatedError&) {
            throw;
        } catch (const std::exception& error) {
            throw LocatedError(fmt::format("{}: node \"{}\": {}{}", m_File.path, node.path(), context, error.what()));
        }
    }

    // Makes the node that a record describes, without applying the record. An error in here is
    // reported at the parent, whose `Apply` is running; for the root there is none, and `Parse`
    // adds only the file.
    Node& MakeNode(const FieldSource& source, Node& parent) {
        if (!source.Has("use")) return Node::Create("Node", &parent);
        const auto used = Assets::Load<Template>(source["use"].AsText());
        m_Result.m_Used.push_back(used);
        Node& node = used->Instantiate(&parent);
        // A copy takes the layer of the parent it is put under, except that a parent on layer 0
        // leaves it the layers it came with.
        if (parent.layer() != 0) SetTreeLayer(node, parent.layer());
        return node;
    }

    // Serves new nodes and overridden ones alike. The name is set first so that later errors show
    // it. The layer spreads over the nodes that came with `use` but not over this record's
    // children, which are added last; for the same reason override paths cannot reach those
    // children.
    void Apply(const FieldSource& source, Node& node) {
        At(node, "", [&] {
            node.SetName(Read(source, "name", node.name()));
            for (const std::string& key : source.keys()) {
                if (std::ranges::find(kNodeKeys, key) == kNodeKeys.end()) {
                    throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
                }
            }
            node.SetActive(Read(source, "active", node.activeSelf()));
            node.SetTag(Read(source, "tag", node.tag()));
            if (source.Has("layer")) SetTreeLayer(node, Read(source, "layer", 0));
            if (source.Has("index")) node.SetSiblingIndex(Read(source, "index", 0));
            ApplyGeometry(source, node);
            if (source.Has("components")) ApplyComponents(source["components"], node);
            if (source.Has("override")) ApplyOverrides(source["override"], node);
            if (source.Has("children")) AddChildren(source["children"], node);
        });
    }

    // A class is recognised on the node by its factory. An entry with fields reuses the component
    // found or adds one, and a null entry removes it, which is an error when there is none.
    void ApplyComponents(const FieldSource& components, Node& node) {
        for (const std::string& className : components.keys()) {
            const ComponentFactory make = ComponentRegistry::Find(className);
            if (!make) throw std::runtime_error(fmt::format("unknown class \"{}\"", className));
            const auto present = std::ranges::find_if(
                node.m_Components, [make](const auto& component) { return component->m_MakeAnother == make; });
            const bool isPresent = present != node.m_Components.end();
            if (!components[className].isNull()) {
                Component& component = isPresent ? **present : node.AddComponent(make);
                m_Pending.push_back({component, className, components[className].From(node)});
            } else if (isPresent) {
                node.m_Components.erase(present);
            } else {
                throw std::runtime_error(fmt::format("there is no {} to remove", className));
            }
        }
    }

    void ApplyOverrides(const FieldSource& overrides, Node& node) {
        for (const std::string& path : overrides.keys()) {
            // `Apply` accepts the key but leaves it to `MakeNode`, which an override never goes
            // through, so it would be ignored without a word.
            if (overrides[path].Has("use")) throw std::runtime_error("an override cannot use another template");
            Apply(overrides[path], FieldSource::FindNode(node, path));
        }
    }

    void AddChildren(const FieldSource& children, Node& node) {
        for (size_t i = 0; i < children.size(); ++i) Apply(children[i], MakeNode(children[i], node));
    }

    // The enabled state travels through a local variable that starts at its present value, so a
    // record without the key changes nothing, and the new state is set after the other fields are
    // in.
    static void ReadFields(const PendingFields& pending) {
        bool isEnabled = pending.component->enabled();
        Fields fields = Fields::Of(*pending.component);
        pending.source.ReadInto(fields("enabled", isEnabled));
        pending.component->SetEnabled(isEnabled);
    }

    /// The files being read, outermost first.
    static inline std::vector<std::string_view> s_Building;

    const AssetFile& m_File;
    Template& m_Result;
    std::vector<PendingFields> m_Pending;
};

std::shared_ptr<Template> Template::Parse(const AssetFile& file) {
    auto result = std::make_shared<Template>();
    result->SetName(std::string(file.name));
    try {
        FieldSource::Parse(file.bytes,
                           [&](const FieldSource& source) { TemplateBuilder(file, *result).Build(source); });
    } catch (const std::exception& error) {
        // Rethrown as a plain error, so that a template which uses this one adds its own place.
        const bool isLocated = dynamic_cast<const LocatedError*>(&error) != nullptr;
        throw std::runtime_error(isLocated ? error.what() : fmt::format("{}: {}", file.path, error.what()));
    }
    return result;
}

Template::~Template() {
    if (m_Root) m_Root->Destroy();
}

}  // namespace Engine
