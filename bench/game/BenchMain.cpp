// The game benchmarks with their physics floor: after Google Benchmark's own table, each
// game figure is printed over the bare Box2D run of the same population and steps (CPU
// time, this run only: the machine's noise cancels in the ratio, not across runs; with
// --benchmark_repetitions the medians).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class FloorReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // With repetitions the median stands for the figure.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || (r.run_type != Run::RT_Iteration && !median)) continue;
            // The name without the "/iterations:N" the fixed counts add.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            if (!seconds_.count(name)) order_.push_back(name);
            seconds_[name] = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = {{"BM_AutoplayMatch120s", "BM_FloorMatch120s"}};
        std::printf("\n%-34s %12s %12s %8s\n", "figure (CPU time)", "game", "floor", "ratio");
        for (auto [game, floor] : pairs) Row(game, floor);
        for (const std::string& name : order_) {
            const std::string prefix = "BM_ArenaStressFrame/";
            if (name.rfind(prefix, 0) == 0) Row(name, "BM_FloorStressFrame/" + name.substr(prefix.size()));
        }
        std::fflush(stdout);
    }

private:
    void Row(const std::string& game, const std::string& floor) {
        auto g = seconds_.find(game), f = seconds_.find(floor);
        if (g == seconds_.end() || f == seconds_.end()) return;
        std::printf("%-34s %10.1f us %10.1f us %7.2fx\n", game.c_str(), g->second * 1e6, f->second * 1e6,
                    f->second > 0 ? g->second / f->second : 0.0);
    }
    std::map<std::string, double> seconds_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
