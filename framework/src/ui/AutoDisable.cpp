/*
 * Deactivates its game object TimeDisable after it is enabled; disabling it earlier cancels the
 * pending call, so the next enable starts a full wait.
 */
#include "framework/ui/AutoDisable.h"

#include "engine/GameObject.h"

void AutoDisable::OnEnable() {
    CancelInvoke("DisableObject");
    Invoke("DisableObject", TimeDisable, [this] { gameObject()->SetActive(false); });
}

void AutoDisable::OnDisable() { CancelInvoke("DisableObject"); }
