#pragma once

#include <string_view>
#include <vector>

#include "core/actors/com.h"
#include "game/prelude.h"
#include "resources/tables/table_meta_data.h"

namespace Tallowin::Game {

/// The keys of the table "const".
enum class ConstType { SOUND_DEFAULT_BUTTON, SOUND_MAINBGM };

/// Loads the game's tables on the reader thread, starting when it is added.
class TableModule final : public AbstractModule {
public:
    /// The tables that are read at start-up, in that order.
    static std::vector<TDTableMetaData> PreloadTables();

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
