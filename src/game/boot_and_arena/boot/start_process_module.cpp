/*
 * Lines up the start-up steps as nodes, each of which reports its own end through `SetIsFinish`.
 * The order carries dependencies: the modules read the loaded tables, so `LoadTableNode` has to
 * come before `InitModuleNode`. The table step is the one that waits for work done elsewhere; the
 * others finish in their first call.
 */
#include "game/boot_and_arena/boot/start_process_module.h"

#include "core/time/sign_system.h"
#include "core/util/random_helper.h"
#include "game/boot_and_arena/boot/game_mgr.h"
#include "game/boot_and_arena/boot/input_module.h"
#include "game/boot_and_arena/boot/table_module.h"
#include "game/boot_and_arena/boot/ui_data_module.h"
#include "resources/loading/res_holder.h"
#include "resources/loading/res_mgr.h"
#include "resources/settings/app_config.h"
#include "resources/tables/framework/const_table.h"
#include "ui/tutorial/guide_module.h"

namespace Tallowin::Game {
namespace {

/// Keeps the click of the buttons loaded for the whole run.
class CommonResModule final : public AbstractModule {
    void OnComAwake() override {
        // The sound's name comes from the table "const", so this module must not be added before
        // the tables are loaded.
        ResHolder::S()->AddRes(TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON));
        ResHolder::S()->loader().LoadSync();
    }
};

class InitEnvironmentNode final : public ExecuteNode {
    void OnBegin() override {
        Log::i("ExecuteNode:InitEnvironmentNode");
        ResMgr::S()->InitResMgr();
        // Without a config this part is skipped, and the step still finishes.
        if (const AppConfig* config = AppConfig::S()) config->InitAppConfig();
        RandomHelper::seed = RandomHelper::SeedFromClock();
        SetIsFinish(true);
    }
};

class LoadTableNode final : public ExecuteNode {
    void OnBegin() override {
        Log::i("ExecuteNode:LoadTableNode");
        // Adding the module is what starts the loading, in its `OnComAwake`.
        m_TableModule = GameMgr::S()->AddCom<TableModule>();
    }
    // Polls the module: the step stays unfinished until `OnTableLoadFinish` has set the flag.
    void OnExecute() override { SetIsFinish(m_TableModule->isTableLoadFinish()); }

    Ref<TableModule> m_TableModule;
};

class InitModuleNode final : public ExecuteNode {
    void OnBegin() override {
        Log::i("ExecuteNode:InitModuleNode");
        // Registers the panels that were not needed for the logo, which opens only after all the
        // steps.
        GameMgr::S()->AddCom<UIDataModule>();
        GameMgr::S()->AddCom<InputModule>();
        GameMgr::S()->AddCom<CommonResModule>();
        GameMgr::S()->AddCom<GuideModule>();
        SignSystem::S()->InitSignSystem();
        SetIsFinish(true);
    }
};

/// The game has no accounts, so there is nothing to wait for.
class LoginNode final : public ExecuteNode {
    void OnExecute() override {
        Log::i("ExecuteNode:LoginNode");
        SetIsFinish(true);
    }
};

}  // namespace

void StartProcessModule::InitExechuteContainer() {
    Append(std::make_unique<InitEnvironmentNode>());
    Append(std::make_unique<LoadTableNode>());
    Append(std::make_unique<InitModuleNode>());
    Append(std::make_unique<LoginNode>());
}

}  // namespace Tallowin::Game
