/*
 * Derives the interface language from the fixed one and hands its lower-case prefix on to the
 * sprites.
 */
#include "resources/language/i18_mgr.h"

#include "core/events/event_system.h"
#include "engine/render/atlas/sprite.h"
#include "platform/preferences.h"
#include "platform/text/utf8.h"

namespace Dorvi {

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
    m_Language = m_FixedLanguage;
    SetLang(m_Language == SystemLanguage::English ? "en" : "pt");
}

void I18Mgr::SetLang(std::string_view lan) {
    // Without an underscore `find` gives npos and `substr` keeps the whole code, so "EN" gives
    // "en". A leading one, as in "_br", also keeps it whole instead of leaving an empty prefix.
    const size_t separator = lan.find('_');
    m_LanguagePrefix = Platform::ToLower(separator == 0 ? lan : lan.substr(0, separator));
    Sprite::SetLanguage(m_LanguagePrefix);
}

void I18Mgr::SwitchLanguage(SystemLanguage language) {
    if (language == m_Language) return;
    Platform::Preferences::SetInt(LAN_KEY, static_cast<int>(language));
    CheckLanguageEnvironment();
    EventSystem::S()->Send(EngineEventID::OnLanguageChange);
}

}  // namespace Dorvi
