/*
 * Fills a text component from the language table by key, with optional format values and a change
 * of letter case. Setting a key translates at once, and `ReTranslationAll` repeats this for the
 * texts under the UI root.
 */
#include "ui/panels/parts/auto_translation.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphics/text.h"
#include "platform/text/utf8.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {
namespace {

std::string Capitalised(std::string_view text) {
    size_t rest = 0;
    // Moves `rest` past the first code point, so a two-byte letter such as "é" gives 2 and is not
    // split.
    if (!text.empty()) Platform::NextCodePoint(text, rest);
    return Platform::ToUpper(text.substr(0, rest)).append(text.substr(rest));
}

std::string PostProcess(std::string text, AutoTranslation::TransTxtPostType type) {
    using enum AutoTranslation::TransTxtPostType;
    switch (type) {
        case None: break;
        case ToUpper: return Platform::ToUpper(text);
        case ToLower: return Platform::ToLower(text);
        case Capital1st: return Capitalised(text);
        // Only a first letter from a to z is raised. An empty string reads as a null character
        // here and is returned unchanged.
        case Capital1stAny: return text[0] >= 'a' && text[0] <= 'z' ? Capitalised(text) : text;
    }
    return text;
}

}  // namespace

void AutoTranslation::SetKey(std::string key) {
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, std::vector<Platform::FormatArg> value) {
    // Stored first, because `SetKey` translates immediately.
    m_Value = std::move(value);
    SetKey(std::move(key));
}

void AutoTranslation::Translate() {
    if (!m_Text) m_Text = node().GetComponent<Text>();
    if (!m_Text) {
        Log::e("Not Find Text Componment On:{0}", node().name());
        return;
    }
    std::string text = m_Value.empty() ? TDLanguageTable::Get(m_Key) : TDLanguageTable::GetFormatList(m_Key, m_Value);
    // Letter case is applied after formatting, so inserted values are changed as well.
    m_Text->SetText(PostProcess(std::move(text), m_Type));
}

void AutoTranslation::ReTranslationAll() {
    const UIRoot* root = UIMgr::S()->uiRoot();
    if (!root) return;
    for (AutoTranslation* translation : root->node().GetComponentsInChildren<AutoTranslation>()) {
        translation->Translate();
    }
}

void AutoTranslation::Bind(Fields& fields) {
    fields("m_Key", m_Key)("m_Text", m_Text)("m_Type", m_Type);
}

}  // namespace Dorvi
