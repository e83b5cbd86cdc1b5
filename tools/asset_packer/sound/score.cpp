/*
 * Parses the JSON description of a sound into voices with an instrument and a flat list of timed
 * notes. Each voice's pattern is split into words, one per step, and every word starts notes,
 * prolongs the last ones or leaves a rest. Numbers are checked against their ranges on the way,
 * and errors of the JSON library leave as std::runtime_error like the parser's own.
 */
#include "asset_packer/sound/score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Packer {
namespace {

using Json = nlohmann::json;

constexpr double kLongestSound = 300;
constexpr double kSoftNoteGain = 0.5;

// Without this check a misspelt optional key would go unnoticed and its default would be played.
void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& item : object.items()) {
        if (std::ranges::find(known, item.key()) == known.end()) {
            throw std::runtime_error(fmt::format("unknown key \"{}\"", item.key()));
        }
    }
}

// Both limits are allowed values. The fallback is checked as well, so one outside the range makes
// the key mandatory.
double ReadNumber(const Json& object, const char* key, double fallback, double least, double most) {
    const double value = object.value(key, fallback);
    if (value < least || value > most) {
        throw std::runtime_error(fmt::format("\"{}\" must be from {} to {}", key, least, most));
    }
    return value;
}

/// "C4", "F#3", "Bb5".
int ParseKey(std::string_view name) {
    // A letter's position is its distance from C in semitones: C is 0, E is 4, F is 5 and B is 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t semitone = name.empty() ? std::string_view::npos : kScale.find(name.front());
    // The question mark makes names of fewer than two characters fail the test below.
    const std::string_view accidental = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
    if (semitone == std::string_view::npos || name.back() < '0' || name.back() > '9' ||
        !(accidental.empty() || accidental == "#" || accidental == "b")) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    // "A4" gives (4 + 1) * 12 + 9 = 69, "F#3" gives 48 + 6 + 1 = 55 and "Bb5" gives 72 + 11 - 1 =
    // 82.
    return (name.back() - '0' + 1) * 12 + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

Instrument ParseInstrument(const Json& voice) {
    Instrument instrument;
    for (const Json& partial : voice.value("partials", Json::array())) {
        // A partial is a list of ratio, gain and decay in that order; a shorter list throws.
        instrument.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
    }
    instrument.noise = voice.value("noise", instrument.noise);
    instrument.noiseDecay = ReadNumber(voice, "noiseDecay", instrument.noiseDecay, 0, kLongestSound);
    // The least value is above zero because the synthesiser divides by the attack and the release.
    instrument.attack = ReadNumber(voice, "attack", instrument.attack, 0.0001, kLongestSound);
    instrument.release = ReadNumber(voice, "release", instrument.release, 0.0001, kLongestSound);
    instrument.bend = voice.value("bend", instrument.bend);
    instrument.bendTime = ReadNumber(voice, "bendTime", instrument.bendTime, 0.0001, kLongestSound);
    return instrument;
}

/// The pattern's steps, without its bar lines. It may be one text or a list of them.
std::vector<std::string> SplitSteps(const Json& pattern) {
    std::vector<std::string> steps;
    for (const Json& line : pattern.is_array() ? pattern : Json::array({pattern})) {
        std::istringstream words(line.get<std::string>());
        for (std::string word; words >> word;) {
            if (word != "|") {
                steps.push_back(word);
            }
        }
    }
    return steps;
}

std::vector<Note> ParseNotes(const Json& voice) {
    const std::vector<std::string> steps = SplitSteps(voice.at("notes"));
    const double step = ReadNumber(voice, "step", 0.1, 0.001, kLongestSound);
    const double start = ReadNumber(voice, "start", 0, 0, kLongestSound);
    // A fraction is cut off, so 2.5 plays the pattern twice. An empty pattern gives a count of 0,
    // and the loop never reaches its modulo by zero.
    const auto count = steps.size() * static_cast<size_t>(ReadNumber(voice, "repeat", 1, 1, 1000));
    const double gain = voice.value("gain", 1.0);

    std::vector<Note> notes;
    // Index of the first note of the latest step, from which "-" prolongs to the end of the list.
    // With steps of 0.1, "C4+E4 - . -" holds both notes for 0.2 seconds; the last "-" finds
    // nothing to prolong.
    size_t firstHeld = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string& word = steps[i % steps.size()];
        if (word == "-") {
            std::for_each(notes.begin() + static_cast<ptrdiff_t>(firstHeld), notes.end(),
                          [step](Note& note) { note.length += step; });
            continue;
        }
        // Set before the test for a rest, so that a rest ends the hold of the notes before it.
        firstHeld = notes.size();
        if (word == ".") {
            continue;
        }
        // The comma stands after the whole chord and softens all its notes: "C4+E4," plays both at
        // half the voice's gain.
        const bool soft = word.ends_with(',');
        std::istringstream chord(word.substr(0, word.size() - soft));
        for (std::string name; std::getline(chord, name, '+');) {
            // The time is multiplied out from the step's index, so rounding errors don't add up
            // over a long pattern.
            notes.push_back(
                {ParseKey(name), start + static_cast<double>(i) * step, step, soft ? gain * kSoftNoteGain : gain});
        }
    }
    return notes;
}

}  // namespace

Score Score::Parse(std::string_view json) try {
    const Json root = Json::parse(json);
    RequireKnownKeys(root, {"seconds", "peak", "reverb", "loop", "voices"});
    Score score;
    // The fallback of 0 lies below the least value, so a score without its length is refused.
    score.seconds = ReadNumber(root, "seconds", 0, 0.01, kLongestSound);
    score.peak = ReadNumber(root, "peak", score.peak, 0, 1);
    score.reverb = ReadNumber(root, "reverb", score.reverb, 0, 1);
    score.loop = root.value("loop", false);
    for (const Json& voice : root.at("voices")) {
        RequireKnownKeys(voice, {"name", "partials", "noise", "noiseDecay", "attack", "release", "bend", "bendTime",
                                 "gain", "start", "step", "repeat", "notes"});
        score.voices.push_back({ParseInstrument(voice), ParseNotes(voice)});
    }
    return score;
} catch (const Json::exception& error) {
    throw std::runtime_error(error.what());
}

}  // namespace Packer
