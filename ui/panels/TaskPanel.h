#pragma once
// The task panel: the tasks on display (at most GameDataMgr::MaxTaskCoop), one row each. When it
// opens it gathers every satisfied, unclaimed task of the table and brings those not on display
// to the front; a claim frees its slot and the panel picks the slot's next task. It keeps nothing
// of its own: every decision reads and writes the task fields of the saved record.
//
// A task that is claimed or already on display is never handed out again: the deferred list
// drops such entries, and a table row on display is passed over rather than deferred.
#include <array>
#include <string>
#include <vector>

#include "economy/GameDataMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"

class JailTask;
namespace engine {
class Text;
class Transform;
}  // namespace engine

class TaskPanel : public engine::Component {
public:
    using Slots = std::array<int, GameDataMgr::MaxTaskCoop>;

    // Set by the template.
    std::string TaskItemGrid;  // the row template's resource path
    engine::Ref<engine::Transform> scrollContent;
    engine::Ref<engine::Text> txt_title, txt_inst;

    bool bComplete = false;              // scratch of the satisfied check
    const JailTask* jailTask = nullptr;  // the task last tested
    std::array<std::string, 2> Titles{"Tasks", "任务"};
    std::array<std::string, 2> insts{"Remember to claim gems after finishing a quest.", "完成任务后，记得来领取钻石哦~"};

    void Start() override;

    // Fills the working list with every satisfied, unclaimed task, in id order.
    void DealTaskComplate();
    void InitScrollContent();
    // Brings the satisfied tasks not on display to the front of `curTasks` (in place).
    Slots DealTaskList(Slots& curTasks);
    // The next task for the slot that the claim of `id` freed (317 or more: none).
    int DealTask(int cursor, int id);
    void MoveToNextTask(int id);
    void CheckTaskComplete(int taskID);
    void CheckIsCanAward(int taskID);
    // The task is not claimed yet.
    bool JudgeLinqu(int taskID) const;
    void OnCloseButtonClicked();

private:
    void MakeRow(int taskId);
    // Neither claimed nor on display: may be handed out.
    bool Available(int taskId) const;
};
