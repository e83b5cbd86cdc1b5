#pragma once

#include "core/actors/com.h"

namespace Dorvi {

/// The module through which a game starts its tutorials.
class GuideModule : public AbstractModule {
public:
    /// Does nothing unless the application's settings switch tutorials on.
    void StartGuide();
    /// Whether the last guide of the table is finished. True for an empty table.
    static bool GuideIsFinish();

protected:
    /// The places for a game to register classes of its own with `GuideMgr`.
    virtual void InitCustomTrigger() {}
    virtual void InitCustomCommand() {}

    void OnComAwake() override;
};

}  // namespace Dorvi
