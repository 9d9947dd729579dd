/*
 * Keeps one shared list of countdown tasks, where each InitTimer call is one tick for every task
 * that is not paused.
 */
#include "sdk/bridge/TimerTask.h"

std::vector<TimerTask::Task>& TimerTask::taskList() {
    static std::vector<Task> list;
    return list;
}

void TimerTask::AddTask(int time, std::function<void(int)> endFunc, std::string target, int times) {
    Task t;
    t.golableTime = time;
    t.endFunc = std::move(endFunc);
    t.target = std::move(target);
    t.isRecycle = times == -1;
    t.rTimes = times;
    taskList().push_back(std::move(t));
}

// Searches from the end and removes one task, the latest added for that target.
void TimerTask::RemoveTaskByTarget(const std::string& target) {
    auto& list = taskList();
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].target == target) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void TimerTask::InitTimer() {
    auto& list = taskList();
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;  // a callback removed tasks
        Task& t = list[i];
        if (!t.pauseFlag) ++t.cTime;
        if (t.cTime < t.golableTime) continue;
        if (t.isRecycle) {
            t.cTime = 0;
            auto fn = t.endFunc;
            if (fn) fn(t.rTimes);
            continue;
        }
        // With `times` 2 the callback gets 1, then 0; the third period makes the count -1 and
        // erases the task without a call.
        --t.rTimes;
        if (t.rTimes < 0) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        t.cTime = 0;
        // The callback is copied because it may add or remove tasks, which can invalidate `t`
        // while it runs.
        auto fn = t.endFunc;
        int left = t.rTimes;
        if (fn) fn(left);
    }
}
