/*
 * Data assets that hold lists of colours and hand each one to `Fields` under a text name. That
 * name is written apart from the member's, so renaming a member leaves the bound name as it was.
 */
#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/scene/fields.h"

namespace Dorvi {

/// A palette kept as data.
class ColorConfig final : public Engine::DataAsset {
public:
    void Bind(Engine::Fields& fields) override { fields("colors", colors); }

    std::vector<Engine::Color> colors;
};

/// Palettes by purpose, kept as data.
class CustomColorConfig final : public Engine::DataAsset {
public:
    void Bind(Engine::Fields& fields) override {
        fields("StarColors", StarColors)("BtnColors", BtnColors)("EnergyColor", EnergyColor);
        fields("SignPrefabColor", SignPrefabColor)("GradeColor", GradeColor)("TrashColor", TrashColor);
        // A list apart from `BtnColors`, with a name that differs by one letter. Keep each string
        // with its own member.
        fields("BtnColor", BtnColor);
    }

    std::vector<Engine::Color> StarColors;
    std::vector<Engine::Color> BtnColors;
    std::vector<Engine::Color> EnergyColor;
    std::vector<Engine::Color> SignPrefabColor;
    std::vector<Engine::Color> GradeColor;
    std::vector<Engine::Color> TrashColor;
    std::vector<Engine::Color> BtnColor;
};

}  // namespace Dorvi
