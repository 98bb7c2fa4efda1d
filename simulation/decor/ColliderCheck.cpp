/*
 * Counts prisoners' colliders in and out of the trigger and switches the door only when the count
 * leaves zero or returns to it.
 */
#include "simulation/decor/ColliderCheck.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace {
bool IsPrisoner(engine::Collider* c) { return c && c->gameObject()->tag == "Player"; }
}  // namespace

void ColliderCheck::OnTriggerEnter(engine::Collider* other) {
    if (!IsPrisoner(other)) return;
    ++prisonersInside;
    if (!isOpen) SetOpen(true);
}

void ColliderCheck::OnTriggerExit(engine::Collider* other) {
    // An exit without a counted entry is dropped, so the count cannot fall below zero.
    if (!IsPrisoner(other) || prisonersInside == 0) return;
    --prisonersInside;
    if (prisonersInside == 0 && isOpen) SetOpen(false);
}

void ColliderCheck::SetOpen(bool open) {
    if (exitDoor) exitDoor->SetBool("isOpen", open);
    isOpen = open;
}
