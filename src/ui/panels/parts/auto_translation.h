#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine_names.h"
#include "engine/scene/component.h"
#include "platform/text/format.h"

namespace Engine {
class Text;
}

namespace Dorvi {

/// Writes the text of a language key into a `Text` when its node is first active, and whenever the key changes.
class AutoTranslation : public Component {
public:
    /// `Capital1st` upper-cases the first character whatever it is, `Capital1stAny` only one from a to z.
    enum class TransTxtPostType { None, ToUpper, ToLower, Capital1st, Capital1stAny };

    const std::string& sKey() const { return m_Key; }
    void SetKey(std::string key);
    /// The values stand in for "{0}", "{1}" and so on. They stay until they are replaced.
    void SetKeyValue(std::string key, std::vector<Platform::FormatArg> value);

    virtual void Translate();
    /// Translates every active text under the UI root, for use after the language has changed.
    static void ReTranslationAll();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { Translate(); }

private:
    std::string m_Key;
    Ref<Text> m_Text;
    TransTxtPostType m_Type = TransTxtPostType::None;
    std::vector<Platform::FormatArg> m_Value;
};

constexpr std::array<std::string_view, 5> EnumNames(AutoTranslation::TransTxtPostType) {
    return {"None", "ToUpper", "ToLower", "Capital1st", "Capital1stAny"};
}

}  // namespace Dorvi
