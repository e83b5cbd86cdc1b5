#pragma once

#include "engine/scene/component.h"
#include "engine/ui/align.h"

namespace Engine {

class Graphic;

/// A component that keeps nodes sized or placed. All the enabled ones run at the end of every frame, the innermost
/// first, so that an outer one sees the sizes that the inner ones settled on.
class LayoutController : public Component {
public:
    static void ArrangeAll();
    /// For code that needs the result before the frame ends.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its node to what a text or an image would like to have.
class ContentFitter final : public LayoutController {
public:
    void Arrange() override;
    void Bind(Fields& fields) override;

private:
    Ref<Graphic> m_Source;
    bool m_Width = true;
    bool m_Height = false;
    /// No limit at 0.
    float m_MaxWidth = 0;
    Vec2 m_Padding;
};

/// Places the active children of its node in lines, in the order of the tree.
class LayoutGroup : public LayoutController {
public:
    void Bind(Fields& fields) override;

protected:
    /// Fits the node to the block if it is to, and says where the block then lies.
    Rect PlaceBlock(Vec2 size);
    static void Place(Node& child, const Rect& rect);

    Align m_Alignment = Align::Center;
    Vec2 m_Spacing;

private:
    Vec2 m_Padding;
    bool m_FitWidth = false;
    bool m_FitHeight = false;
};

/// One line of children, which keep their own sizes.
class LinearLayout : public LayoutGroup {
public:
    void Arrange() override;

protected:
    explicit LinearLayout(bool isRow) : m_IsRow(isRow) {}

private:
    bool m_IsRow;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(true) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(false) {}
};

/// Rows of children that all get one size.
class GridLayout final : public LayoutGroup {
public:
    void Arrange() override;
    void Bind(Fields& fields) override;

private:
    Vec2 m_CellSize{100, 100};
    int m_Columns = 1;
};

}  // namespace Engine
