#pragma once

#include <map>
#include <optional>

#include "sdk/mediation/ad.h"
#include "sdk/service.h"

namespace Sdk {

/// The ad-mediation SDK: it fills ad units from the networks behind it, and shows what it got.
class Mediation : public Service<Mediation> {
public:
    using Translator = Callback<std::string(std::string_view key)>;
    using Extras = std::map<std::string, std::string, std::less<>>;

    static std::unique_ptr<Mediation> MakeDefault();

    virtual void SetLogEnable(bool enable) = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    /// Supplies the texts of the SDK's own screens, in the player's language.
    virtual void SetTranslator(Translator translate) = 0;
    /// No ad loads before this.
    virtual void Init(std::string_view appId) = 0;

    virtual std::unique_ptr<Ad> CreateAd(AdFormat format, std::string_view unitId) = 0;

    /// What the SDK's own configuration holds. The unit id is empty for a name that it lacks.
    virtual std::string configuredAppId() const = 0;
    virtual std::string GetAdUnitId(std::string_view name) const = 0;

    /// The line item that the extras of an ad describe; none when the SDK cannot tell.
    virtual std::optional<LineItem> FindLineItem(const Extras& extras) const = 0;

    /// The events of every ad, each just before the ad's own listeners get it.
    Engine::Event<const AdEventArgs&> tracker;
};

}  // namespace Sdk
