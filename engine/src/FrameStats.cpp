/*
 * Records the time between frame starts and the time spent inside each frame, then reports both as
 * percentiles in milliseconds.
 */
#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

void FrameStats::BeginFrame() {
    start_ = Clock::now();
    // The first frame has no earlier start to measure from, so there is one interval fewer than
    // there are BeginFrame calls.
    if (started_) intervals_.push_back(Ms(start_ - lastStart_));
    lastStart_ = start_;
    started_ = true;
}

void FrameStats::EndFrame() {
    if (started_) work_.push_back(Ms(Clock::now() - start_));
}

// Takes its samples by value because it sorts them; with no samples it returns a default Summary.
FrameStats::Summary FrameStats::Summarize(std::vector<double> ms) {
    Summary s;
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    // Nearest rank, so each result is a real sample: of 10 values, p50 is the 5th and p99 is
    // ceil(9.9), the 10th. The clamp keeps the rank from 1 to the sample count.
    auto rank = [&](double p) {
        size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::clamp<size_t>(i, 1, ms.size()) - 1];
    };
    s.p50 = rank(0.50);
    s.p90 = rank(0.90);
    s.p99 = rank(0.99);
    s.max = ms.back();
    return s;
}

std::string FrameStats::Report() const {
    auto part = [](const char* name, const Summary& s) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s ms p50 %.2f p90 %.2f p99 %.2f max %.2f", name, s.p50, s.p90, s.p99, s.max);
        return std::string(buf);
    };
    return "frame-stats: " + std::to_string(frames()) + " frames; " + part("frame", intervals()) + "; " +
           part("work", work());
}

}  // namespace engine
