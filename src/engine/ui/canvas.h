#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/draw_modifier.h"

namespace Engine {

class Camera;
class Graphic;
class TouchArea;

/// Draws the graphics on and under its node, in the order of the tree, as one renderer: sprites and particles sort
/// among canvases by the same sorting order, and the canvas's layer stands for all it draws.
///
/// A canvas inside another is part of that one until it overrides sorting. A canvas with a camera covers that
/// camera's view, one local unit to a logical pixel; a root canvas without one stands in the world like any node.
class Canvas final : public Renderer {
public:
    /// The enabled canvases.
    static const std::vector<Canvas*>& all();

    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Its own camera or the nearest outer canvas's; null in the world.
    Camera* camera() const;
    void SetCamera(Camera* camera);
    Canvas& rootCanvas();
    /// Scales a canvas with a camera until this size just fits into it, in place of one unit to a pixel.
    void SetReferenceResolution(Vec2 size);
    /// False for a canvas that is part of an outer one.
    bool drawsItself() const { return m_OverrideSorting || !outerCanvas(); }

    /// The topmost node of this canvas that takes a touch at the point.
    Node* TopHit(Vec2 screenPoint, const Camera& camera);

    void Draw(DrawList& list) override;
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kNoScope = -1;

    /// A modifier, and what it makes of the scope around it in the present picture.
    struct Scope {
        const DrawModifier* modifier;
        const Node* owner;
        int outer;
        DrawState state;
        /// The states that a hidden scope is about to show in; see `DrawModifier::Coming`.
        std::vector<DrawState> coming;
    };
    struct Drawn {
        Graphic* graphic;
        int scope;
    };
    struct Touchable {
        Node* node;
        const TouchArea* area;
    };

    void FitToCamera();
    Canvas* outerCanvas() const;
    void RefreshContents();
    int OpenScopes(const Node& node, int outer);
    int OpenScopesDownTo(const Node* node);
    void Collect(Node& node, int outer);
    /// Makes ready what the graphic will draw from in each of the states.
    static void DrawAhead(DrawList& list, Graphic& graphic, const std::vector<DrawState>& states);
    /// For a scope that its modifier hides while a clip on its node plays: makes ready what the graphics inside it
    /// will draw from in the poses that the clip shows next.
    void DrawClipAhead(DrawList& list, int scope);
    /// Whether the graphic of `scope` lies in `outer`, and nothing between hides it.
    bool ShowsWith(int scope, int outer) const;

    Ref<Camera> m_Camera;
    std::optional<Vec2> m_ReferenceResolution;
    bool m_OverrideSorting = false;

    /// These plain pointers hold for as long as the version does.
    std::optional<uint64_t> m_ContentsVersion;
    std::vector<Scope> m_Scopes;
    std::vector<Drawn> m_Drawn;
    std::vector<Touchable> m_Touchables;
};

}  // namespace Engine
