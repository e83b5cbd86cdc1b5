#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "sdk/mediation/mediation.h"

namespace Testing {

/// A mediation SDK that answers nothing by itself: the test raises each event, and reads what was asked.
class ScriptedMediation final : public Sdk::Mediation {
public:
    /// Raises an event on the latest ad of that unit. `Loaded` also makes it ready.
    void Raise(const std::string& unit, Sdk::AdEvent event, std::string error = "No Fill") {
        ScriptedAd& ad = *m_Ads.at(unit);
        if (event == Sdk::AdEvent::Loaded) ad.isLoaded = true;
        ad.onEvent({event, {}, {0, std::move(error)}});
    }

    /// "load A", "show A" and "hide A" since the last call. A call that is repeated at once counts as one.
    std::vector<std::string> TakeCalls() { return std::exchange(m_Calls, {}); }

    void SetLogEnable(bool) override {}
    void SetGdprConsent(bool) override {}
    void SetTranslator(Translator) override {}
    void Init(std::string_view) override {}
    std::string configuredAppId() const override { return {}; }
    std::string GetAdUnitId(std::string_view) const override { return {}; }
    std::optional<Sdk::LineItem> FindLineItem(const Extras&) const override { return {}; }

    std::unique_ptr<Sdk::Ad> CreateAd(Sdk::AdFormat, std::string_view unitId) override {
        auto ad = std::make_unique<ScriptedAd>(*this, std::string(unitId));
        m_Ads[ad->unit] = ad.get();
        return ad;
    }

private:
    struct ScriptedAd final : Sdk::Ad {
        ScriptedAd(ScriptedMediation& owner, std::string unitId) : sdk(owner), unit(std::move(unitId)) {}

        void Load() override { sdk.Note("load " + unit); }
        bool isReady() const override { return isLoaded; }
        void Show(std::string_view) override {
            isLoaded = false;
            sdk.Note("show " + unit);
        }
        void Hide() override { sdk.Note("hide " + unit); }
        void SetPosition(Sdk::AdAnchor, Engine::Vec2) override {}
        void SetSize(Engine::Vec2) override {}
        void SetLayout(Sdk::NativeLayout) override {}
        void SetOrientation(Sdk::AdOrientation) override {}

        ScriptedMediation& sdk;
        std::string unit;
        bool isLoaded = false;
    };

    void Note(std::string call) {
        if (m_Calls.empty() || m_Calls.back() != call) m_Calls.push_back(std::move(call));
    }

    std::map<std::string, Engine::Ref<ScriptedAd>> m_Ads;
    std::vector<std::string> m_Calls;
};

}  // namespace Testing
