#pragma once
// Frame times on the real clock, for a run's closing report: the interval from one frame's
// start to the next (what a player sees, pacing and presenting included) and the frame's own
// work. Percentiles by nearest rank over every recorded frame.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    void BeginFrame();
    void EndFrame();
    int frames() const { return static_cast<int>(work_.size()); }

    struct Summary {
        double p50 = 0, p90 = 0, p99 = 0, max = 0;  // milliseconds
    };
    static Summary Summarize(std::vector<double> ms);
    Summary intervals() const { return Summarize(intervals_); }
    Summary work() const { return Summarize(work_); }
    // "frame-stats: N frames; frame ms p50 .. p90 .. p99 .. max ..; work ms p50 .. ..."
    std::string Report() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_{}, lastStart_{};
    bool started_ = false;
    std::vector<double> intervals_, work_;
};

}  // namespace engine
