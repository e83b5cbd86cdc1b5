/*
 * Parses small language tables and looks keys up, then has the language manager choose table files
 * and switch languages while a table module is running. Table and manager are shared state, so the
 * later steps of a test build on its earlier ones.
 */
#include "core/actors/abstract_actor.h"
#include "core/events/event_system.h"
#include "platform/preferences.h"
#include "resources/language/i18_mgr.h"
#include "resources/language/language_table.h"
#include "resources/tables/abstract_table_module.h"
#include "support/engine/engine_test.h"
#include "support/resources/table_text.h"

namespace Dorvi {
namespace {

using Testing::TableText;
using LanguageTest = Testing::EngineTest;

TEST_F(LanguageTest, AKeyGivesItsTextOrElseItself) {
    // The escape becomes a line break in the text but stays two characters in the key. Get trims
    // the key it is given, TryGet does not.
    TDLanguageTable::Parse(TableText(",,", {R"(two\n,a\nb,unread)", "short,row", "coins,{0} of {1:0.00}"}));
    EXPECT_EQ(TDLanguageTable::Get(" two\\n "), "a\nb");
    EXPECT_EQ(TDLanguageTable::GetFormat("coins", 3, 1.5), "3 of 1.50");
    EXPECT_EQ(TDLanguageTable::TryGet("short"), "row");
    EXPECT_EQ(TDLanguageTable::TryGet(" short"), std::nullopt);
    for (const char* none : {"", " ", "-1", "null", "NULL"}) EXPECT_EQ(TDLanguageTable::GetFormat(none, 1), "");

    ExpectWarning("Can't find key got {0} in TDLanguage");
    // A missing key, once trimmed, serves as its own format, so {0} still takes the 1.
    EXPECT_EQ(TDLanguageTable::GetFormat(" got {0} ", 1), "got 1");
}

TEST_F(LanguageTest, AFileMayLackItsTextsOrBeMissingButAShortRowFails) {
    TDLanguageTable::Parse(TableText("Id", {"a", "b"}));
    EXPECT_EQ(TDLanguageTable::TryGet("b"), "");

    EXPECT_THROW(TDLanguageTable::Parse(TableText("Id,Value", {"a,", "b", "c,text"})), std::out_of_range);
    // The failed parse has already dropped the old rows and keeps the one read before the short
    // row; c is not reached.
    EXPECT_EQ(TDLanguageTable::count(), 1);

    TDLanguageTable::Parse(std::nullopt);
    EXPECT_EQ(TDLanguageTable::count(), 0);
}

TEST_F(LanguageTest, ThePrefixPicksItsOwnFileWhenThereIsOne) {
    UsePackage({{"config/language_pt.txt", ""}});
    I18Mgr& i18 = *I18Mgr::S();
    EXPECT_EQ(i18.language(), SystemLanguage::Unknown);
    i18.Init();
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName(), "language_pt");

    i18.SetFixedLanguage(SystemLanguage::English);
    i18.Init();
    EXPECT_EQ(i18.langugePrefix(), "en");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName(), "language");

    // The code is lowered and cut at its first underscore, except when it starts with one: _A_b
    // keeps its full length.
    for (const auto& [code, prefix] : {std::pair{"PT_br", "pt"}, {"EN", "en"}, {"_A_b", "_a_b"}}) {
        i18.SetLang(code);
        EXPECT_EQ(i18.langugePrefix(), prefix);
    }
}

TEST_F(LanguageTest, ASwitchIsSavedAndReloadsTheTextsButTheLanguageStays) {
    UsePackage({{"config/language_pt.txt", TableText("Id,Value", {"hello,olá"})}});
    I18Mgr& i18 = *I18Mgr::S();
    i18.Init();
    std::string calls;
    i18.reTranslateAll = [&] { calls += TDLanguageTable::Get("hello"); };
    EventSystem::S()->Register(EngineEventID::OnLanguageTableSwitchFinish, [&](int, const Args&) { calls += "!"; });
    const auto* module = Node::Create("Game").AddComponent<AbstractActor>().AddCom<AbstractTableModule>();
    ASSERT_TRUE(RunUntil([&] { return module->isTableLoadFinish(); }));

    // Choosing the current language reloads nothing, so the module stays finished.
    i18.SwitchLanguage(SystemLanguage::Portuguese);
    EXPECT_TRUE(module->isTableLoadFinish());
    i18.SwitchLanguage(SystemLanguage::English);
    EXPECT_FALSE(module->isTableLoadFinish());
    RunFrames(3);
    // The texts are in before the callback runs, and the event follows it. The new choice is
    // saved, but texts and language() are still Portuguese in this run.
    EXPECT_EQ(calls, "olá!");
    EXPECT_EQ(Platform::Preferences::GetInt("lan_key"), 10);
    EXPECT_EQ(i18.language(), SystemLanguage::Portuguese);
}

}  // namespace
}  // namespace Dorvi
