#include "sdk/local/journal.h"
#include "sdk/local/local_services.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_scenes.h"

namespace Sdk {
namespace {

/// What the three kinds share. They draw nothing: what they would have shown goes into the journal.
template <class Kind>
class LocalWidget : public Kind {
public:
    explicit LocalWidget(std::string sceneId) : m_SceneId(std::move(sceneId)) {}

    void Load() override {
        if (!std::exchange(m_IsLoading, true)) Answers::Post({this, [this] { FinishLoading(); }});
    }

    bool IsReady() const override { return m_Content.has_value(); }

protected:
    void Record(std::string_view event, Platform::Json::Object params = {}) const {
        params.emplace_back("scene", m_SceneId);
        Journal::Record("rewards_scenes", event, std::move(params));
    }

    /// Records what a loaded widget was asked to do, and raises its event in a later frame.
    void Act(std::string_view what, Engine::Event<SceneWidget&>& event) {
        if (!IsReady()) return;
        Record(what);
        Raise(event);
    }

    void Raise(Engine::Event<SceneWidget&>& event) {
        Answers::Post({this, [this, &event] { event(*this); }});
    }

    std::optional<std::string> m_Content;

private:
    void FinishLoading() {
        m_IsLoading = false;
        if (!LocalServices::S().rewardsOnline) return Fail(RewardsFailure::Offline, "the service is offline");
        const auto& scenes = RewardsServer::S().offer().scenes;
        if (!scenes.contains(m_SceneId)) return Fail(RewardsFailure::UnknownTask, "unknown scene " + m_SceneId);
        m_Content = scenes.at(m_SceneId);
        this->onLoaded(*this);
    }

    void Fail(RewardsFailure failure, std::string reason) {
        this->onFailedToLoad(*this, {static_cast<int>(failure), std::move(reason)});
    }

    std::string m_SceneId;
    bool m_IsLoading = false;
};

class LocalFloatScene final : public LocalWidget<FloatScene> {
public:
    using LocalWidget::LocalWidget;

    void SetSize(int width, int height) override { Record("size", {{"width", width}, {"height", height}}); }
    void SetPositionRelative(ScenePosition position, int x, int y) override {
        Record("position", {{"position", static_cast<int>(position)}, {"x", x}, {"y", y}});
    }
    void Show() override { Act("show", onShown); }
    void Hide() override { Act("hide", onClosed); }
};

/// Nobody can see it to close it, so it closes in the frame after it has shown.
class LocalDialogScene final : public LocalWidget<DialogScene> {
public:
    explicit LocalDialogScene(std::string sceneId) : LocalWidget(std::move(sceneId)) {
        onShown.Add(this, [this](SceneWidget&) { Raise(onClosed); });
    }

    void Show() override { Act("show", onShown); }
};

class LocalNativeScene final : public LocalWidget<NativeScene> {
public:
    explicit LocalNativeScene(std::string sceneId) : LocalWidget(std::move(sceneId)) {
        onShown.Add(this, [this](SceneWidget&) { Raise(onRenderSuccess); });
    }

    std::string nativeInfo() const override { return m_Content.value_or(""); }
    void ReportShown() override { Act("show", onShown); }
    void HandleClick() override { Act("click", onClicked); }
};

class LocalRewardsScenes final : public RewardsScenes {
public:
    std::unique_ptr<FloatScene> MakeFloatScene(std::string sceneId) override {
        return std::make_unique<LocalFloatScene>(std::move(sceneId));
    }
    std::unique_ptr<DialogScene> MakeDialogScene(std::string sceneId) override {
        return std::make_unique<LocalDialogScene>(std::move(sceneId));
    }
    std::unique_ptr<NativeScene> MakeNativeScene(std::string sceneId) override {
        return std::make_unique<LocalNativeScene>(std::move(sceneId));
    }
};

}  // namespace

std::unique_ptr<RewardsScenes> RewardsScenes::MakeDefault() {
    return std::make_unique<LocalRewardsScenes>();
}

}  // namespace Sdk
