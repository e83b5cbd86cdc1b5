#pragma once

#include <string_view>

#include "sdk/local/journal.h"

namespace Sdk {

/// Writes a request to the local rewards service into the journal, under "rewards", with the fields that it was
/// given, also those that this service has no use for: they are what a real service would receive. Secrets stay out.
inline void RecordRequest(std::string_view request, Platform::Json::Object fields = {}) {
    Journal::Record("rewards", request, std::move(fields));
}

}  // namespace Sdk
