#pragma once

#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game/game_test.h"

namespace Testing {

/// What an open panel shows, read as `tree` tells it: every node on show, its text and whether it takes a tap.
class PanelLinesTest : public GameTest {
protected:
    /// A node on show. `text` is none where the node has no text on show.
    struct ShownNode {
        std::string path;
        std::optional<std::string> text;
        bool isTappable = false;
    };

    /// A line of a panel's table: the node at `path` is on show with the text `en`, or `pt` where the game runs in
    /// Portuguese and that differs. A line without text only asks that the node be on show; `Hidden` that it be not.
    struct Line {
        std::string path;
        std::optional<std::string> en;
        std::optional<std::string> pt = std::nullopt;
        bool isShown = true;
    };

    static Line Shown(std::string path) { return {.path = std::move(path)}; }
    static Line Hidden(std::string path) { return {.path = std::move(path), .isShown = false}; }

    /// The nodes on show, in the order of the tree. The cells of a list share their paths.
    std::vector<ShownNode> Tree(std::string_view panel);

    /// The nodes on show, by path.
    std::map<std::string, ShownNode> OnShow(std::string_view panel);

    /// Checks every line of the table against one reading of the panel. A failure names the line of the test.
    void ExpectLines(std::string_view panel, const std::vector<Line>& lines,
                     std::source_location where = std::source_location::current());

    bool IsTappable(std::string_view panel, std::string_view path);

    /// The texts on show at `path` and under it (on the whole panel for none), in the order of the tree, with a
    /// cell's texts one after another. Empty texts are left out.
    std::vector<std::string> TextsUnder(std::string_view panel, std::string_view path = {});

    /// How many nodes of that path are on show.
    int CountShown(std::string_view panel, std::string_view path);

    /// The name of the sprite of an image of an open panel, "" for none.
    static std::string SpriteOf(Dorvi::UIKey panel, std::string_view target);

    std::string_view InLanguage(std::string_view en, std::string_view pt) const {
        return m_Options.isEnglish ? en : pt;
    }
    /// As the names of lettered sprites end.
    std::string Language() const { return m_Options.isEnglish ? "en" : "pt"; }
};

/// A suite of `Fixture` run in English (parameter true) and in Portuguese (false).
template <class Fixture = PanelLinesTest>
class InLanguages : public Fixture, public testing::WithParamInterface<bool> {
protected:
    InLanguages() { this->m_Options.isEnglish = GetParam(); }
};

/// Names the cases of such a suite by their language.
std::string LanguageName(const testing::TestParamInfo<bool>& info);

}  // namespace Testing
