#pragma once

#include <string_view>

#include "core/actors/com.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// The keys of the table "const".
enum class ConstType { SOUND_DEFAULT_BUTTON, SOUND_MAINBGM };

/// Loads the game's tables on the reader thread, starting when it is added.
class TableModule final : public AbstractModule {
public:
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Loads another language's texts, such as "pt", and then sends `OnLanguageTableSwitchFinish`.
    void SwitchLanguage(std::string_view key);

protected:
    void OnComAwake() override;

private:
    void OnTableLoadFinish();
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
};

}  // namespace Tallowin::Game
