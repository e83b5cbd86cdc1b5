#pragma once

#include <string>

#include "sdk/service.h"

namespace Sdk {

/// The key-value endpoint to ask when the settings name none.
class KeyValueServer : public Service<KeyValueServer> {
public:
    static std::unique_ptr<KeyValueServer> MakeDefault();

    /// Without a closing slash. Throws when the server can't be started.
    virtual std::string baseUrl() = 0;
};

}  // namespace Sdk
