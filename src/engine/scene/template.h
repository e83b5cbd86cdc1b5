#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace Engine {

/// A tree of nodes and components read from JSON, to be copied into the scene. See docs/templates.md.
class Template final : public Asset {
public:
    /// Throws an error that names the file and the node when anything in it is unknown or malformed.
    static std::shared_ptr<Template> Parse(const AssetFile& file);

    ~Template() override;

    /// The original. It stands outside the scene, gets no hooks, and goes when the template does.
    Node& root() const { return *m_Root; }
    Node& Instantiate(Node* parent = nullptr) const { return m_Root->Instantiate(parent); }

private:
    friend class TemplateBuilder;

    Ref<Node> m_Root;
    /// The templates that this one uses, kept so that the next template to use them finds them loaded.
    std::vector<std::shared_ptr<Template>> m_Used;
};

}  // namespace Engine
