#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class DrawList;
class Text;
struct Keystroke;

/// One line of editable text. A touch gives it the keyboard; Enter, Escape or a touch elsewhere ends the edit. Its
/// label shows as much around the caret as fits.
class InputField final : public Selectable {
public:
    InputField() : Selectable(1) {}

    /// Whether typing goes to some field. Still true for `OnUpdate` in the frame whose Escape ends the edit.
    static bool isAnyFocused();

    const std::string& text() const { return m_Text; }
    /// Control characters are dropped, and so is what exceeds the limit.
    void SetText(std::string_view text);
    bool isFocused() const;
    void Focus();
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

    Event<const std::string&> onValueChanged, onEndEdit;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Apply(const Keystroke& keystroke);
    void Replace(size_t begin, size_t end, std::string_view typed);
    void MoveCaret(size_t index);
    size_t IndexAt(Vec2 screenPoint) const;
    void ShowText();
    void PaintCaret(DrawList& list, Color tint) const;

    std::string m_Text;
    Ref<Text> m_Label;
    Ref<Node> m_Placeholder;
    int m_CharacterLimit = 0;

    /// Both count characters, not bytes.
    size_t m_Caret = 0;
    size_t m_FirstShown = 0;
    double m_CaretMovedAt = 0;
    int64_t m_FocusFrame = -1;
};

}  // namespace Engine
