/*
 * Construction hooks a step into MonoMgr's per-frame loop; while isStart is set, it polls four
 * keys and broadcasts their changes through EventCenter.
 */
#include "core/InputMgr.h"

#include "core/EventCenter.h"
#include "core/MonoMgr.h"

InputMgr::InputMgr() { MonoMgr::getInstance()->AddUpdateListener(UpdateAction(this, &InputMgr::MyUpdate)); }

void InputMgr::CheckKeyCode(engine::KeyCode key) {
    // Two separate tests, so a key pressed and released within one frame announces both, press
    // first.
    if (engine::Input::GetKeyDown(key)) EventCenter::Broadcast<engine::KeyCode>(EventDefine::KeyDown, key);
    if (engine::Input::GetKeyUp(key)) EventCenter::Broadcast<engine::KeyCode>(EventDefine::KeyUp, key);
}

void InputMgr::MyUpdate() {
    if (!isStart) return;
    CheckKeyCode(engine::KeyCode::W);
    CheckKeyCode(engine::KeyCode::A);
    CheckKeyCode(engine::KeyCode::S);
    CheckKeyCode(engine::KeyCode::D);
}
