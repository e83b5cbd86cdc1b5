#pragma once

#include <string>
#include <string_view>

namespace Dorvi {

class IClipBoard {
public:
    virtual ~IClipBoard() = default;

    virtual void SetText(std::string_view str) = 0;
    virtual std::string GetText() = 0;
};

/// The desktop's copy buffer. What is copied is also logged.
class EditorClipBoard final : public IClipBoard {
public:
    void SetText(std::string_view str) override;
    std::string GetText() override;
};

}  // namespace Dorvi
