#pragma once

#include "ui/panels/abstract_panel.h"

namespace Engine {
class RawImage;
}

namespace Dorvi {

/// The dim sheet that popups open one step below themselves. Its template's image does all the work.
class MaskPanel final : public AbstractPanel {};

/// A mask that fades in and out.
class MyMaskPanel final : public AbstractPanel {
public:
    void Bind(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnClose() override { FadeTo(0); }

private:
    void FadeTo(float alpha);

    Ref<RawImage> m_BgImage;
};

}  // namespace Dorvi
