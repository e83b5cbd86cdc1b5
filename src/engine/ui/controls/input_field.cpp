/*
 * Edits one line of text for whichever field `s_Focused` names. Touches and keystrokes end up in
 * `Replace` or `MoveCaret`, and both lead to `ShowText`, which picks the part of the text that the
 * label displays. Keys are applied in the late update, after `OnUpdate` has settled whether the
 * edit goes on. Positions count code points, and the caret is kept within the text and not before
 * the first character shown.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/screen_space.h"
#include "platform/text/utf8.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
/// In ems, from the pen.
constexpr Rect kCaret{-0.03f, -0.2f, 0.07f, 1.1f};
constexpr char32_t kDeleteCharacter = 0x7F;

Ref<InputField> s_Focused;

}  // namespace

bool InputField::isAnyFocused() {
    return s_Focused != nullptr;
}

void InputField::SetText(std::string_view text) {
    Replace(0, Platform::CountCodePoints(m_Text), text);
}

bool InputField::isFocused() const {
    return s_Focused == this;
}

void InputField::Focus() {
    // Stamped even if the field has the focus already, so that `OnUpdate` does not take a touch on
    // the field itself for one elsewhere.
    m_FocusFrame = Time::frameCount();
    if (isFocused() || !IsUsable()) return;
    if (s_Focused) s_Focused->EndEdit();
    s_Focused = this;
    MoveCaret(m_Text.size());
}

void InputField::EndEdit() {
    if (!isFocused()) return;
    // Cleared before the listeners run, so that they find this field out of focus. Moving the
    // caret to 0 then scrolls the label back to the start.
    s_Focused = nullptr;
    MoveCaret(0);
    onEndEdit(m_Text);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // Found first, since `Focus` sends the caret to the end and may thereby change which part of
    // the text is shown.
    const size_t touched = IndexAt(event.position);
    Focus();
    if (isFocused()) MoveCaret(touched);
}

void InputField::Bind(Fields& fields) {
    Selectable::Bind(fields);
    fields("text", m_Text)("label", m_Label)("placeholder", m_Placeholder)("characterLimit", m_CharacterLimit);
}

void InputField::OnCreate() {
    if (!m_Label) return;
    m_Label->SetRichText(false);
    m_Label->SetWrap(false);
    m_Label->SetShrinkToFit(false);
    Graphic& caret = m_Label->node().AddComponent<Graphic>();
    caret.SetRaycastTarget(false);
    caret.SetPainter({this, &InputField::PaintCaret});
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::OnUpdate() {
    if (!isFocused()) return;
    const bool wasTouchedElsewhere = Input::wasPointerPressed() && m_FocusFrame != Time::frameCount();
    if (wasTouchedElsewhere || !IsUsable()) EndEdit();
}

void InputField::OnLateUpdate() {
    for (const Keystroke& keystroke : Input::keystrokes()) {
        // Asked anew for each keystroke: Enter ends the edit, and the keys after it in the same
        // frame must not change the text.
        if (isFocused()) Apply(keystroke);
    }
}

void InputField::Apply(const Keystroke& keystroke) {
    const size_t before = m_Caret > 0 ? m_Caret - 1 : 0;
    switch (keystroke.key) {
        case Key::None: return Replace(m_Caret, m_Caret, keystroke.text);
        case Key::Backspace: return Replace(before, m_Caret, {});
        case Key::Delete: return Replace(m_Caret, m_Caret + 1, {});
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(m_Caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(m_Text.size());
        case Key::Enter:
        case Key::Escape: return EndEdit();
        default: return;
    }
}

void InputField::Replace(size_t begin, size_t end, std::string_view typed) {
    std::u32string text = Platform::DecodeUtf8(m_Text), added = Platform::DecodeUtf8(typed);
    text.erase(begin, end - begin);
    std::erase_if(added, [](char32_t code) { return code < ' ' || code == kDeleteCharacter; });
    // With a limit of 5 and 3 characters left after the erasure, 4 typed ones are cut to 2. Text
    // already over the limit takes no more.
    if (m_CharacterLimit > 0) added = added.substr(0, std::max(0, m_CharacterLimit - static_cast<int>(text.size())));
    text.insert(begin, added);

    const std::string previous = std::exchange(m_Text, Platform::EncodeUtf8(text));
    MoveCaret(isFocused() ? begin + added.size() : 0);
    if (m_Text != previous) onValueChanged(m_Text);
}

void InputField::MoveCaret(size_t index) {
    m_Caret = std::min(index, Platform::CountCodePoints(m_Text));
    m_CaretMovedAt = Time::unscaledTime();
    ShowText();
}

size_t InputField::IndexAt(Vec2 screenPoint) const {
    if (!m_Label) return m_Text.size();
    const float x = ScreenToLocal(m_Label->node(), screenPoint).x;
    const size_t shown = m_Label->layout().characters().size();
    // A touch past the middle of a character puts the caret after it.
    size_t index = 0;
    while (index < shown && x > (m_Label->PenAt(index).x + m_Label->PenAt(index + 1).x) / 2) ++index;
    return m_FirstShown + index;
}

void InputField::ShowText() {
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
    if (!m_Label) return;
    // The whole text goes in first, because the layout has to measure all of it; the last line
    // swaps in the part that fits.
    m_Label->SetText(m_Text);
    const TextLayout& layout = m_Label->layout();
    const size_t count = layout.characters().size();
    const float room = m_Label->node().size().x / m_Label->fontSize();
    const auto fits = [&](size_t begin, size_t end) { return room <= 0 || layout.WidthOf(begin, end) <= room; };

    const size_t caret = std::min(m_Caret, count);
    // The start moves right until the caret fits, then left while the rest of the text still fits.
    // With room for 5 equal characters and the caret after the 10th, it shows from index 5; after
    // a Backspace it shows from 4, so no room is wasted. A label without width counts as fitting
    // everything.
    m_FirstShown = std::min(m_FirstShown, caret);
    while (!fits(m_FirstShown, caret)) ++m_FirstShown;
    while (m_FirstShown > 0 && fits(m_FirstShown - 1, count)) --m_FirstShown;
    size_t end = caret;
    while (end < count && fits(m_FirstShown, end + 1)) ++end;
    m_Label->SetText(Platform::EncodeUtf8(Platform::DecodeUtf8(m_Text).substr(m_FirstShown, end - m_FirstShown)));
}

void InputField::PaintCaret(DrawList& list, Color tint) const {
    // Counted from the last move, so the caret is solid for half a second after each keystroke
    // that moves it.
    if (!isFocused() || std::fmod(Time::unscaledTime() - m_CaretMovedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Vec2 pen = m_Label->PenAt(m_Caret - m_FirstShown);
    const float size = m_Label->fontSize();
    list.DrawRect(Rect::FromCorners(pen + kCaret.min() * size, pen + kCaret.max() * size), m_Label->color() * tint);
}

}  // namespace Engine
