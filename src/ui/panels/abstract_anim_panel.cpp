/*
 * Ties a panel's opening and hiding to the animations of named UI elements. OnUIInit connects the
 * root element's animation events to the panel's hooks and prepares the elements to start hidden;
 * OnOpen then shows the root by the panel's name. The other elements go through
 * AnimateSubElements, which keeps the last callback per name and direction so that it can be
 * detached later.
 */
#include "ui/panels/abstract_anim_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_element.h"

namespace Dorvi {

void AbstractAnimPanel::HideSelfWithAnim() {
    UIElement::HideNamed(uiName());
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, Action onFinish) {
    AnimateSubElements(elementName, true, onFinish);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, Action onFinish) {
    AnimateSubElements(elementName, false, onFinish);
}

void AbstractAnimPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

void AbstractAnimPanel::OnUIInit() {
    if (UIElement* own = node().GetComponent<UIElement>()) {
        own->onInAnimationsStart.Add(this, &AbstractAnimPanel::OnPanelShowBegin);
        own->onInAnimationsFinish.Add(this, &AbstractAnimPanel::OnPanelShowComplete);
        own->onOutAnimationsStart.Add(this, &AbstractAnimPanel::OnPanelHideBegin);
        own->onOutAnimationsFinish.Add(this, &AbstractAnimPanel::OnPanelHideComplete);
    }
    for (UIElement* element : node().GetComponentsInChildren<UIElement>()) {
        element->SetStartHidden(true);
        element->SetAnimateAtStart(false);
        element->Initialize();
    }
}

void AbstractAnimPanel::OnOpen() {
    UIElement::ShowNamed(uiName());
}

void AbstractAnimPanel::Announce(std::string_view suffix, Action& listener) {
    Log::i("{0}{1}", uiName(), suffix);
    // The listener is cleared before it is called, so one that sets a new listener for next time
    // does not have it wiped.
    std::exchange(listener, nullptr)();
}

void AbstractAnimPanel::AnimateSubElements(const std::string& elementName, bool show, const Action& onFinish) {
    // The panel's own name is turned away here; its animation belongs to OnOpen and
    // HideSelfWithAnim.
    if (elementName == uiName()) return;
    Action& attached = (show ? m_ShowSubElementCalls : m_HideSubElementCalls)[elementName];
    bool isDue = false;
    for (UIElement* element : node().GetComponentsInChildren<UIElement>()) {
        if (&element->node() == &node() || element->elementName() != elementName) continue;
        // Elements already in the wanted state are passed over. If that leaves none, nothing is
        // animated and `onFinish` is not called.
        if (element->isVisible() == show) continue;
        Event<>& finish = show ? element->onInAnimationsFinish : element->onOutAnimationsFinish;
        // The old callback is removed from each element that is due, as another one may have been
        // first last time.
        finish.Remove(attached);
        // Elements of one name move together, so the first speaks for them all.
        if (!std::exchange(isDue, true)) finish.Add(onFinish);
    }
    if (!isDue) return;

    // Stored only after the loop, which still needs the old callback to remove it, and before the
    // animation starts, so that a further call made during it finds the current one.
    attached = onFinish;
    if (show) {
        UIElement::ShowNamed(elementName);
    } else {
        UIElement::HideNamed(elementName);
    }
}

}  // namespace Dorvi
