#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/mono_singleton.h"
#include "platform/type_name.h"
#include "ui/tutorial/config/guide_factory.h"
#include "ui/tutorial/guides/guide.h"

namespace Dorvi {

/// Runs the tutorials of the tables "guide" and "guide_step", and keeps their progress in the record store: which
/// guides are finished, and the last key frame that each of the others has reached.
class GuideMgr final : public TMonoSingleton<GuideMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Game]/GuideMgr"};

    /// These let the tables name the classes, without their namespaces.
    template <class... T>
    void RegisterGuideCommand() {
        (Register<AbstractGuideCommand, T>(), ...);
    }
    template <class... T>
    void RegisterGuideTrigger() {
        (Register<ITrigger, T>(), ...);
    }
    template <class... T>
    void RegisterRuntimeParam() {
        (Register<IRuntimeParam, T>(), ...);
    }

    /// Starts to watch the unfinished guides, the last of the table first. A second call does nothing.
    void StartGuideTrack();
    /// Records the guide, and starts to watch those that waited for it.
    void FinishGuide(const Guide& guide);
    void ReCheckUnTrackGuide();

    static bool IsGuideFinish(int guideID);
    /// The id up to which steps are skipped when the guide starts.
    static int GetGuideLastStep(int guideID);
    /// Records the last key frame at or before the step, unless a later one is recorded.
    static void FinishStep(const GuideStep& step);
    static void SaveFinishGuideID(int guideID);

    static std::string GetGuideKey(int guideID);
    static std::string GetLastKeyStepKey(int guideID);

    void OnSingletonInit() override;

private:
    template <class Product, class T>
    static void Register() {
        GuideFactory<Product>::S()->RegisterCreator(Platform::ShortTypeName(typeid(T)),
                                                    [] { return std::make_shared<T>(); });
    }

    void InitGuideCommandFactory();
    void InitGuideTriggerFactory();
    void InitRuntimeParamFactory();

    /// Takes the rows that no longer have to wait off the waiting list, last first.
    std::vector<const TDGuide*> TakeReleasedRows();
    /// A guide that jumps or has no trigger is recorded as finished.
    void AddTrackingGuide(const TDGuide& row);

    /// A finished guide stays here, idle: it ends inside the calls of its own triggers and commands.
    std::vector<std::unique_ptr<Guide>> m_TrackingGuideList;
    std::vector<const TDGuide*> m_UnTrackingGuide;
    bool m_HasStarted = false;
};

}  // namespace Dorvi
