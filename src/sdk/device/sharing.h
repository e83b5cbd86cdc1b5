#pragma once

#include <string_view>

#include "sdk/service.h"

namespace Sdk {

/// Hands things to other applications.
class Sharing : public Service<Sharing> {
public:
    static std::unique_ptr<Sharing> MakeDefault();

    /// To the application of that package, or to one that the player picks when it is empty.
    virtual void ShareText(std::string_view title, std::string_view text, std::string_view package) = 0;
    virtual void SharePicture(std::string_view title, std::string_view path) = 0;
    /// The caller has vetted the address.
    virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace Sdk
