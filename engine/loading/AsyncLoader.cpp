/*
 * Counts loads down in frames. A resource load ends in the start-of-frame hook, where its result
 * is filled in and its callback runs. A scene load needs both hooks: the first requests the switch
 * once activation is allowed, the second marks the operation done. Finished jobs are erased only
 * after a whole pass, so indices hold while callbacks run.
 */
#include "engine/loading/AsyncLoader.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

AsyncLoader::AsyncLoader(Engine& engine) {
    engine.AddPhaseHook(FramePhase::HostMessages, WhileAlive([this] { StartOfFrame(); }));
    engine.AddPhaseHook(FramePhase::EndOfFrame, WhileAlive([this] { EndOfFrame(); }));
}

void AsyncLoader::Finish(Job& j) {
    if (j.finish) Engine::GuardCall(j.finish);
    j.op->progress = 1.0f;
    j.op->isDone = true;
}

void AsyncLoader::AddResource(std::shared_ptr<AsyncOperation> op, std::function<void()> finish) {
    Job j;
    j.op = std::move(op);
    j.finish = std::move(finish);
    j.frames = std::max(0, resourceFrames);
    // With zero frames the result is ready before this returns, but the job is still queued so
    // that `completed` runs at the next start of frame, after the caller could set it.
    if (j.frames == 0) Finish(j);
    jobs_.push_back(std::move(j));
}

void AsyncLoader::AddScene(std::shared_ptr<AsyncOperation> op, std::string scene) {
    Job j;
    j.op = std::move(op);
    j.scene = std::move(scene);
    j.frames = std::max(1, sceneFrames);
    j.isScene = true;
    jobs_.push_back(std::move(j));
}

void AsyncLoader::Notify(size_t index) {
    // The callback may start more loads, which moves the jobs.
    jobs_[index].notified = true;
    std::shared_ptr<AsyncOperation> op = jobs_[index].op;
    if (op->completed) {
        auto call = op->completed;
        Engine::GuardCall([&] { call(*op); });
    }
}

void AsyncLoader::StartOfFrame() {
    // The count is taken up front, so loads added by a callback wait for the next frame.
    for (size_t i = 0, n = jobs_.size(); i < n; ++i) {
        Job& j = jobs_[i];
        if (j.notified || j.switchRequested) continue;
        if (!j.isScene) {
            if (!j.op->isDone) {
                ++j.done;
                j.op->progress = std::min(1.0f, static_cast<float>(j.done) / static_cast<float>(j.frames));
                if (j.done >= j.frames) Finish(j);
            }
            if (jobs_[i].op->isDone) Notify(i);
            continue;
        }
        if (j.done < j.frames) {
            ++j.done;
            // Stops at 0.9: with 3 frames it reads 0.3, 0.6, 0.9, then holds there until
            // EndOfFrame finishes the job.
            j.op->progress = 0.9f * static_cast<float>(j.done) / static_cast<float>(j.frames);
        }
        if (j.done >= j.frames && j.op->allowSceneActivation) {
            j.switchRequested = true;
            Engine::Current().RequestSceneLoad(j.scene);
        }
    }
    std::erase_if(jobs_, [](const Job& j) { return j.notified; });
}

void AsyncLoader::EndOfFrame() {
    for (size_t i = 0; i < jobs_.size(); ++i) {
        Job& j = jobs_[i];
        if (!j.isScene || !j.switchRequested || j.notified) continue;
        Finish(j);
        Notify(i);
    }
    std::erase_if(jobs_, [](const Job& j) { return j.notified; });
}

}  // namespace engine
