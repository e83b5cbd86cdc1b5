#pragma once

#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/base/callback.h"

namespace Dorvi {

/// The numbers are those saved in the preferences.
enum class SystemLanguage { English = 10, Portuguese = 28, Unknown = 42 };

/// Decides the interface language, and the prefix that names its table. The language is fixed for a run: neither
/// the device's language nor a saved choice changes it.
class I18Mgr final : public TSingleton<I18Mgr> {
public:
    static constexpr std::string_view LAN_KEY = "lan_key";

    /// The language that `CheckLanguageEnvironment` settles on, Portuguese unless this is called before `Init`.
    void SetFixedLanguage(SystemLanguage language) { m_FixedLanguage = language; }

    void Init();
    void CheckLanguageEnvironment();

    /// Takes the prefix from a language code: "PT_br" gives "pt".
    void SetLang(std::string_view lan);

    /// Saves a choice that differs from the current language and sends `OnLanguageChange`.
    void SwitchLanguage(SystemLanguage language);

    /// `Unknown`, and empty, until `Init`.
    SystemLanguage language() const { return m_Language; }
    const std::string& langugePrefix() const { return m_LanguagePrefix; }

    /// Translates the texts on screen anew, after the language table was reloaded. The UI sets it.
    Action reTranslateAll;

private:
    SystemLanguage m_FixedLanguage = SystemLanguage::Portuguese;
    SystemLanguage m_Language = SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

}  // namespace Dorvi
