#include "ui/panels/TaskPanel.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/UIManager.h"
#include "economy/TaskConfig.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "ui/panels/LabelText.h"
#include "ui/panels/TaskItemGrid.h"

namespace {
constexpr int kTaskCount = TaskConfig::taskCount;

const JailTask& Task(int id) { return TaskConfig::tasks()[static_cast<size_t>(id)]; }

// One forward pass that steps on after every removal, so an entry right after a removed one is
// not examined: of two equal neighbours one stays. The display order depends on it.
void RemoveInOnePass(std::vector<int>& list, int id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == id) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

bool OnDisplay(const TaskPanel::Slots& slots, int id) { return std::find(slots.begin(), slots.end(), id) != slots.end(); }

// Whether a counted slot (a table id, while the cursor is inside the table) shows a task of `kind`.
bool KindOnDisplay(const TaskPanel::Slots& slots, int cursor, int kind) {
    if (cursor >= kTaskCount) return false;
    return std::any_of(slots.begin(), slots.end(),
                       [kind](int e) { return e >= 0 && e < kTaskCount && Task(e).taskType == kind; });
}
}  // namespace

void TaskPanel::Start() {
    ShowText(txt_title, Titles);
    ShowText(txt_inst, insts);
    if (!GameDataMgr::Instance) return;
    DealTaskComplate();
    InitScrollContent();
}

// ------------------------------------------------------------------ opening

void TaskPanel::DealTaskComplate() {
    GameDataMgr::Instance->data.taskComplateIDs.clear();
    for (int id = 0; id < kTaskCount; ++id) CheckTaskComplete(id);
}

void TaskPanel::CheckTaskComplete(int taskID) {
    jailTask = &Task(taskID);
    bComplete = GameDataMgr::Instance->IsTaskSatisfied(*jailTask);
    if (bComplete) CheckIsCanAward(taskID);
}

void TaskPanel::CheckIsCanAward(int taskID) {
    if (JudgeLinqu(taskID)) GameDataMgr::Instance->data.taskComplateIDs.push_back(taskID);
}

bool TaskPanel::JudgeLinqu(int taskID) const {
    const auto& claimed = GameDataMgr::Instance->data.taskLinquList;
    return std::find(claimed.begin(), claimed.end(), taskID) == claimed.end();
}

bool TaskPanel::Available(int taskId) const {
    return taskId >= 0 && taskId < kTaskCount && JudgeLinqu(taskId) &&
           !OnDisplay(GameDataMgr::Instance->data.curTasks, taskId);
}

void TaskPanel::InitScrollContent() {
    Slots& slots = GameDataMgr::Instance->data.curTasks;
    DealTaskList(slots);
    for (int id : slots) {
        if (id < 0) break;
        MakeRow(id);
    }
}

TaskPanel::Slots TaskPanel::DealTaskList(Slots& curTasks) {
    std::vector<int>& w = GameDataMgr::Instance->data.taskComplateIDs;
    if (w.empty()) return curTasks;
    // The tasks on display go to the front, in reverse, so that the satisfied ones at the back
    // come out first, highest id first, followed by the displayed ones they pushed aside.
    for (int id : curTasks) {
        RemoveInOnePass(w, id);
        w.insert(w.begin(), id);
    }
    for (size_t i = 0; i < curTasks.size(); ++i) {
        if (i >= w.size()) continue;
        curTasks[i] = w.back();
        w.pop_back();
    }
    return curTasks;
}

void TaskPanel::MakeRow(int taskId) {
    engine::GameObject* row = engine::Resources::Instantiate(TaskItemGrid, scrollContent.get());
    if (!row) return;
    row->transform()->localScale = glm::vec3(1.0f);
    row->transform()->localPosition = glm::vec3(0.0f);
    if (auto* grid = row->GetComponent<::TaskItemGrid>()) grid->InitTaskItemGrid(taskId, this);
}

// ------------------------------------------------------------------ the next task

int TaskPanel::DealTask(int cursor, int id) {
    GameData& data = GameDataMgr::Instance->data;
    std::vector<int>& w = data.taskComplateIDs;
    std::vector<int>& deferred = data.taskIDs;
    const Slots& slots = data.curTasks;
    for (;;) {
        // A satisfied task that the opening left over, or one it pushed off the display.
        RemoveInOnePass(w, id);
        bool flag = true;
        if (!w.empty()) {
            const int c = w.back();
            w.pop_back();
            if (Available(c)) return c;
            flag = false;
        }
        // The row at the cursor, unless claimed or shown already (then it needs no slot), or
        // deferred while a task of its kind is on display.
        bool passOver = false;
        if (cursor < kTaskCount) {
            const int kind = Task(cursor).taskType;
            if (!Available(cursor)) {
                passOver = true;
            } else if (KindOnDisplay(slots, cursor, kind)) {
                deferred.push_back(cursor);
                passOver = true;
            }
        }
        if (!passOver) {
            std::erase_if(deferred, [this](int e) { return !Available(e); });
            if (deferred.empty()) return cursor;
            const int first = deferred.front();
            const bool kindShown = KindOnDisplay(slots, cursor, Task(first).taskType) ||
                                   (cursor < kTaskCount && KindOnDisplay(slots, cursor, Task(cursor).taskType));
            if (flag && !kindShown) {
                deferred.erase(deferred.begin());
                return first;
            }
            return cursor;
        }
        cursor += 1;
        data.taskCursor = cursor;
    }
}

void TaskPanel::MoveToNextTask(int id) {
    GameData& data = GameDataMgr::Instance->data;
    const int next = DealTask(data.taskCursor, id);
    if (next < 0 || next >= kTaskCount) return;
    for (int& slot : data.curTasks) {
        if (slot >= 0) continue;
        slot = next;
        data.taskCursor += 1;
        break;
    }
    const JailTask& task = Task(next);
    if (task.taskType == 9) data.adsTargetTimes += task.targetN;
    if (task.taskType == 7) data.vendTargetTimes += task.targetN;
    MakeRow(next);
}

void TaskPanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    engine::Destroy(gameObject());
    if (GameDataMgr::Instance && GameDataMgr::Instance->GetPlayerDiamonds() > 4 && UIManager::Instance)
        UIManager::Instance->ShowGuidePermanetPanel();
}
