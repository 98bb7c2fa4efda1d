#pragma once
// The fixed, ordered list of tasks that pay diamonds. Built once on first use, read-only afterwards.
#include <array>
#include <string>

// One task row.
class JailTask {
public:
    int taskId;    // equal to the row's index
    int taskType;  // kind 1..9
    int lineNo;    // production line counted from 1 for kinds 1 to 3, else 0
    int targetN;   // the target (1 for kind 1)
    int award;     // diamonds paid on the claim

    JailTask(int taskId, int taskType, int lineNo, int targetN, int award);
};

class TaskConfig {
public:
    static constexpr int taskCount = 317;

    // [language][kind - 1]: 0 English, 1 simplified Chinese.
    static const std::array<std::array<std::string, 9>, 2>& taskTitles();
    // Index = taskId.
    static const std::array<JailTask, taskCount>& tasks();

    // Title of a kind in the given language; empty for a kind outside 1..9.
    static std::string GetTaskTitle(int taskType, int language);
    // Description of a task in the given language. lineName is the name of the task's line in that
    // language and is used by kinds 1 to 3 only; empty for a kind outside 1..9.
    static std::string GetTaskDescription(int taskType, int targetN, const std::string& lineName, int language);
};
