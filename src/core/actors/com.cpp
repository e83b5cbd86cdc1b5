/*
 * Ties a component to its actor on waking and unties it on destruction.
 */
#include "core/actors/com.h"

#include <stdexcept>

namespace Dorvi {

void ICom::AwakeCom(AbstractActor& actor) {
    m_Actor = &actor;
    OnActorBind(actor);
    OnComAwake();
}

void ICom::DestroyCom() {
    // The actor is cleared only after this hook, which can therefore still use actor().
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractMonoCom::OnComUpdate(float) {
    throw std::logic_error("OnComUpdate is not supported on a behaviour component");
}

void AbstractMonoCom::OnComLateUpdate(float) {
    throw std::logic_error("OnComLateUpdate is not supported on a behaviour component");
}

void AbstractMonoCom::DestroyCom() {
    ICom::DestroyCom();
    Destroy();
}

}  // namespace Dorvi
