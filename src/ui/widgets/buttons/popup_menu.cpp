/*
 * Hands out the template's buttons by counting up m_ButtonCount. The base class reads that count
 * at its next move, showing the buttons below it and hiding the rest, so buttons should be added
 * before the menu pops.
 */
#include "ui/widgets/buttons/popup_menu.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/tools/ui_finder.h"

namespace Dorvi {
namespace {

void SetCaption(Node& button, std::string_view caption) {
    if (Text* label = UIFinder::Find<Text>(&button, "Text")) label->SetText(caption);
}

}  // namespace

void PopupMenu::SetControllerButtonText(std::string_view text) {
    if (m_ControllerButton) SetCaption(m_ControllerButton->node(), text);
}

bool PopupMenu::AddSubButton(std::string_view name, Action listener) {
    Node* item = AddCustomSubButton(std::move(listener));
    if (item) SetCaption(*item, name);
    return item != nullptr;
}

Node* PopupMenu::AddCustomSubButton(Action listener) {
    // With three children the fourth call gets null, and the count stays at 3.
    if (!m_ContextRoot || m_ButtonCount >= m_ContextRoot->childCount()) return nullptr;
    Node& item = ButtonAt(m_ButtonCount++);
    if (auto* button = item.GetComponent<Button>()) {
        // The button may have been claimed before a reset, and would otherwise still call its
        // former listener as well.
        button->onClick.Clear();
        button->onClick.Add(std::move(listener));
    }
    // An item without a Button is still claimed and returned.
    return &item;
}

void PopupMenu::RotateDirImage(Vec3 angles, float duration) {
    MenuMotion::Turn(m_DirImage, angles, duration);
}

void PopupMenu::Bind(Fields& fields) {
    StackMenu::Bind(fields);
    fields("m_DirImage", m_DirImage);
}

}  // namespace Dorvi
