#pragma once

#include "sdk/mediation/mediation.h"

namespace Sdk {

struct Creative;

/// Mediation with one network behind it, which fills every unit with house ads for as long as `adFill` is on.
class LocalMediation final : public Mediation {
public:
    /// The name under which it writes to the journal.
    static constexpr std::string_view kName = "mediation";

    void SetLogEnable(bool enable) override { m_IsLogEnabled = enable; }
    void SetGdprConsent(bool consent) override { m_HasConsent = consent; }
    void SetTranslator(Translator translate) override { m_Translate = std::move(translate); }
    void Init(std::string_view appId) override;

    std::unique_ptr<Ad> CreateAd(AdFormat format, std::string_view unitId) override;

    std::string configuredAppId() const override { return "local"; }
    std::string GetAdUnitId(std::string_view name) const override { return name == "splash" ? "house-splash" : ""; }
    /// Knows the units that have an ad object, by the extra "adUnitId".
    std::optional<LineItem> FindLineItem(const Extras& extras) const override;

    bool isInitialised() const { return m_IsInitialised; }
    const Translator& translator() const { return m_Translate; }
    /// They take turns.
    const Creative& NextCreative();
    /// Tells the tracker, and the journal of what a player can see or do.
    void Track(const AdEventArgs& args, std::string_view sceneId);

private:
    Translator m_Translate;
    std::map<std::string, LineItem, std::less<>> m_LineItems;
    size_t m_CreativeCount = 0;
    bool m_IsLogEnabled = false;
    bool m_HasConsent = false;
    bool m_IsInitialised = false;
};

}  // namespace Sdk
