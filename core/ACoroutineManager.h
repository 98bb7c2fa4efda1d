#pragma once
// A static runner of routines on its own host object "ACoroutineManager", made on first use and
// kept across scene loads: the panels' countdowns that must outlive their panel run here.
#include <any>
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

class ACoroutineManager {
public:
    class InnerCoroutine : public engine::Component {};

    static engine::RoutineHandle StartCoroutineTask(engine::Routine routine);
    // Runs `routine` and, once it has ended by itself, calls back once with what it yielded last
    // (an empty value when it yielded nothing).
    static void StartCoroutineTask(engine::Routine routine, std::function<void(const std::any&)> callback);
    static void StopCoroutineTask(const engine::RoutineHandle& routine);
    static void StopAllCoroutineTask();

    static InnerCoroutine* Runner();

private:
    static engine::Routine StartInnerCoroutine(engine::Routine routine, std::function<void(const std::any&)> callback);
};
