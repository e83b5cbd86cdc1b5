#pragma once

#include <map>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game/game_test.h"

namespace Testing {

/// What an open panel shows, read as `tree` tells it: every node on show, its text, whether it takes a tap, and how
/// it is drawn (sprite, fill, colour, alpha, the clip that it plays).
class PanelLinesTest : public GameTest {
protected:
    /// A node on show. Each field is none where the tree leaves it out: `text` where the node has no text on show,
    /// `sprite` where it has no image, `fill` where the image is no bar, `color` where the image is plain white or
    /// the node draws nothing, `alpha` where it draws nothing, `animation` where nothing plays.
    struct ShownNode {
        std::string path;
        std::optional<std::string> text;
        bool isTappable = false;
        std::optional<std::string> sprite;
        std::optional<double> fill;
        std::optional<std::string> color;
        std::optional<double> alpha;
        std::optional<std::string> animation;
        /// The centre on the screen, in logical pixels from the bottom left.
        double x = 0;
        double y = 0;
    };

    /// A line of a panel's table: the node at `path` is on show with the text `en`, or `pt` where the game runs in
    /// Portuguese and that differs. A line without text only asks that the node be on show; `Hidden` that it be not.
    /// The `With` methods add what the node must look like, each checked only where it is given, and then the node
    /// must have it: `WithFill` on a node that is no bar fails, as does `WithColor` on a plain white image.
    struct Line {
        std::string path;
        std::optional<std::string> en;
        std::optional<std::string> pt = std::nullopt;
        bool isShown = true;
        /// `pt` for the Portuguese game where it is given, as for the text.
        std::optional<std::string> sprite = std::nullopt;
        std::optional<std::string> spritePt = std::nullopt;
        std::optional<double> fill = std::nullopt;
        std::optional<std::string> color = std::nullopt;
        std::optional<double> alpha = std::nullopt;
        std::optional<std::string> animation = std::nullopt;

        Line WithSprite(std::string en, std::optional<std::string> pt = std::nullopt) const {
            Line line = *this;
            line.sprite = std::move(en);
            line.spritePt = std::move(pt);
            return line;
        }
        Line WithFill(double amount) const { return With(&Line::fill, amount); }
        /// As "#rrggbbaa", as drawn; "" for none: a plain white image, not tinted.
        Line WithColor(std::string color) const { return With(&Line::color, std::move(color)); }
        Line WithAlpha(double alpha) const { return With(&Line::alpha, alpha); }
        /// "" for none: then nothing may play.
        Line Playing(std::string clip) const { return With(&Line::animation, std::move(clip)); }

    private:
        template <class T, class V>
        Line With(std::optional<T> Line::*member, V value) const {
            Line line = *this;
            line.*member = std::move(value);
            return line;
        }
    };

    /// How a control of a plain white image looks while it takes no tap: a cool grey.
    static constexpr char kDisabledTint[] = "#a8a8b8ff";

    static Line Shown(std::string path) { return {.path = std::move(path)}; }
    static Line Hidden(std::string path) { return {.path = std::move(path), .isShown = false}; }

    /// The nodes on show, in the order of the tree. The cells of a list share their paths.
    std::vector<ShownNode> Tree(std::string_view panel);

    /// The nodes on show, by path.
    std::map<std::string, ShownNode> OnShow(std::string_view panel);

    /// Checks every line of the table against one reading of the panel. A failure names the line of the test. A
    /// path that no node of the panel has, on show or not, fails too: a misspelt path is never "hidden".
    void ExpectLines(std::string_view panel, const std::vector<Line>& lines,
                     std::source_location where = std::source_location::current());

    /// The path of every node of the open panel, on show or not; none when no such panel is open.
    static std::set<std::string> AllPaths(std::string_view panel);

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
