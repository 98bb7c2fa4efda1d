#pragma once
// Watches the keys W, A, S and D while started and announces each press (KeyDown) and release
// (KeyUp) with its key code. Nothing in the game makes one; it is there for desktop testing.
#include "core/BaseMgr.h"
#include "engine/Input.h"

class InputMgr : public BaseMgr<InputMgr> {
public:
    InputMgr();

    bool isStart = false;

    void StartOrEndCheck(bool isOpen) { isStart = isOpen; }

private:
    void MyUpdate();
    static void CheckKeyCode(engine::KeyCode key);
};
