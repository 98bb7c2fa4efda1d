/*
 * Runs the release desks and their queues. A prisoner is either reserved a desk at once or put at
 * the end of a queue; when a desk's stamping time is up, it hands its prisoner over and calls its
 * own queue forward. The isOrder flag ties both paths together, since it keeps a desk from being
 * given out twice.
 */
#include "simulation/stations/ReleaseMgr.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "simulation/walkers/Prisoner.h"

namespace {
const char* const kStamp = "gaizhang";

// Sends `p` to the queue place `behind` units along -z from (x, z), facing the desk (+z).
void SendToQueuePlace(Prisoner* p, float x, float z, int behind) {
    p->setNextPosition(x, p->transform()->position().y, z - static_cast<float>(behind), "+z");
}
}  // namespace

std::vector<engine::Ref<Prisoner>>& ReleaseOffice::Queue() {
    engine::PruneDead(waitPrisoners);
    return waitPrisoners;
}

void ReleaseOffice::Start() { anim = GetComponent<engine::Animator>(); }

void ReleaseOffice::ShowImage(Prisoner* prisoner) {
    if (!BeginStay(prisoner)) return;
    isOrder = true;
    if (anim) anim->SetBool(kStamp, true);
}

void ReleaseOffice::Update() {
    if (!isShow) return;
    tempTime += engine::Time::deltaTime();
    if (tempTime < showTime) return;
    tempTime = 0.0f;
    isShow = false;
    isOrder = false;
    if (anim) anim->SetBool(kStamp, false);
    // If the prisoner is gone, nothing is announced, but the desk is still freed and the queue
    // still moves.
    if (Prisoner* released = savePrisoner.get())
        EventCenter::Broadcast<Prisoner*>(EventDefine::ReleaseFinishedSendToPM, released);
    MoveQueueUp();
}

void ReleaseOffice::MoveQueueUp() {
    auto& queue = Queue();
    // Update must clear isOrder before this call, or nobody moves up.
    if (queue.empty() || isOrder) return;
    Reserve(queue.front().get());
    queue.erase(queue.begin());
    if (queue.empty()) return;
    queue.front()->setNextPoint(waitPoint.get());
    const glm::vec3 head = waitPoint->transform()->position();
    for (size_t i = 1; i < queue.size(); ++i) SendToQueuePlace(queue[i].get(), head.x, head.z, static_cast<int>(i));
}

void ReleaseMgr::ArrangeWork(Prisoner* p) {
    if (Count() == 0) return;
    for (ReleaseOffice* desk : ros) {
        // Calling Queue() first matters: it prunes each desk's queue, and the code below reads
        // waitPrisoners directly.
        if (!desk->Queue().empty() || desk->isOrder) continue;
        desk->Reserve(p);
        return;
    }
    byQueue.assign(ros.begin(), ros.end());
    std::stable_sort(byQueue.begin(), byQueue.end(), [](ReleaseOffice* a, ReleaseOffice* b) {
        return a->waitPrisoners.size() < b->waitPrisoners.size();
    });
    ReleaseOffice* desk = byQueue.front();
    auto& queue = desk->waitPrisoners;
    if (queue.empty()) {
        if (!desk->isOrder) {
            desk->Reserve(p);
            return;
        }
        queue.emplace_back(p);
        p->setNextPoint(desk->waitPoint.get());
        return;
    }
    // Counts from the place assigned to the last prisoner, as he may still be walking there: with
    // the head at z 10, the next two get 9 and 8.
    const glm::vec3 last = queue.back()->GetAssignPosition();
    queue.emplace_back(p);
    SendToQueuePlace(p, last.x, last.z, 1);
}
