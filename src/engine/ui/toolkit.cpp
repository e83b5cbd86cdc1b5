/*
 * Makes the UI component types known to the registry and connects the gestures to the pointer
 * router.
 */
#include "engine/ui/toolkit.h"

#include "engine/input/gestures.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/graphics/bitmap_text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_element.h"

namespace Engine {

void RegisterUIToolkit() {
    ComponentRegistry::Add<Canvas, GraphicRaycaster, CanvasGroup, Mask, UIElement>();
    ComponentRegistry::Add<Graphic, Image, RawImage, Text, BitmapText>();
    ComponentRegistry::Add<Button, Toggle, ToggleGroup, InputField, ScrollRect>();
    // Only the concrete layouts are listed: LayoutController and LayoutGroup leave Arrange pure,
    // and LinearLayout has a protected constructor.
    ComponentRegistry::Add<RowLayout, ColumnLayout, GridLayout, ContentFitter>();
    // The test goes through the canvases at each call, so it also covers canvases that appear
    // after this.
    Gestures::SetOverUITest(&PointerRouter::IsOverUI);
}

}  // namespace Engine
