#pragma once
// The SDK layer's one-second task scheduler: tasks fire every `golableTime` ticks, a given
// number of times (or for ever with -1). CoreManager runs one tick per second.
#include <functional>
#include <string>
#include <vector>

class TimerTask {
public:
    struct Task {
        int golableTime = 0;
        std::function<void(int)> endFunc;
        std::string target;
        bool isRecycle = false;
        int rTimes = 0;
        int cTime = 0;
        bool pauseFlag = false;

        void Pause() { pauseFlag = true; }
        void Resume() { pauseFlag = false; }
        void Recycle() { cTime = 0; }
        bool IsRepeat() const { return rTimes > 0; }
        void Repeat() { --rTimes; }
        bool IsRecycle() const { return isRecycle; }
        const std::string& GetTarget() const { return target; }
    };

    static void AddTask(int time, std::function<void(int)> endFunc, std::string target = "", int times = 1);
    // Removes the last task of that target.
    static void RemoveTaskByTarget(const std::string& target);
    // One tick over every task, last to first.
    static void InitTimer();
    static std::vector<Task>& taskList();
};
