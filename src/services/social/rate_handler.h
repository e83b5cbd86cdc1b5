#pragma once

#include "engine/base/object.h"

namespace Dorvi::Plugin {

/// How one kind of device asks for a review.
class RateHandler : public Engine::Object {
public:
    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    virtual bool IsInSandbox() const { return false; }
};

/// Runs the store's own review flow. Whether that shows a form is the store's decision.
class RateHandler_Android final : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

/// Opens the framework's rate panel, for a build without a store.
class RateHandler_Editor final : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

}  // namespace Dorvi::Plugin
