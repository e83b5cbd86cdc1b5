#pragma once

#include <vector>

#include "core/actors/com.h"
#include "engine/base/value.h"
#include "resources/tables/table_meta_data.h"

namespace Dorvi {

/// A module that loads the preload tables when it wakes, and the language table again when the language changes.
class AbstractTableModule : public AbstractModule {
public:
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Reloads the table of the language that `I18Mgr` now names, and translates the texts on screen anew.
    void SwitchLanguage();

    void ReloadTable(std::vector<TDTableMetaData> tables, Action callback);

protected:
    void OnComAwake() override;

    virtual void OnTableLoadFinish() {}
    /// The place to fill `TableConfig`.
    virtual void InitPreLoadTableMetaData() {}

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitch(int key, const Args& args);
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
};

}  // namespace Dorvi
