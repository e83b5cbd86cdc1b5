#include "ui/widgets/graphics/text_under_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi {
namespace {

/// Only the text is copied. With the rest of its node, the line would be translated and underlined in turn.
Text& CopyOver(Text& original) {
    Node& node = Node::Create("UnderLine", &original.node());
    node.SetAnchors({0, 0}, {1, 1});
    Text& copy = node.AddComponent<Text>();
    Fields fields;
    original.Text::Bind(fields);
    Remap unchanged;
    unchanged.Seal();
    Fields::Of(copy).CopyFrom(fields, unchanged);
    copy.SetWrap(false);
    copy.SetShrinkToFit(false);
    return copy;
}

}  // namespace

void TextUnderLine::CreatUnderLine() {
    if (!targetText) return;
    if (!m_Line) m_Line = CopyOver(*targetText);
    m_Line->SetText("_");
    const float dash = m_Line->preferredWidth();
    const float more = dash > 0 ? std::nearbyint(targetText->preferredWidth() / dash) : 0;
    m_Line->SetText(std::string(1 + static_cast<size_t>(std::max(more, 0.f)), '_'));
}

void TextUnderLine::Bind(Fields& fields) {
    fields("targetText", targetText)("m_Line", m_Line);
}

}  // namespace Dorvi
