#pragma once
// A console reporter that ends with every benchmark's median and its ratio to the median of
// BM_Clear of the same run, the bare clear every drawing goal is measured against.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillon::bench {

// Prints every benchmark's median and its ratio to the median of the clear of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                medians_[r.run_name.function_name] = {r.GetAdjustedRealTime(),
                                                      r.GetAdjustedCPUTime()};
    }
    void printRatios() const {
        const auto clear = medians_.find("BM_Clear");
        if (clear == medians_.end() || clear->second.first <= 0) return;
        const auto [clearReal, clearCpu] = clear->second;
        std::printf("\nmedians and their ratios to BM_Clear's    real time        CPU time\n");
        for (const auto& [name, t] : medians_)
            std::printf("  %-38s %8.3f ms %6.2f x  %8.3f ms %6.2f x\n", name.c_str(), t.first,
                        t.first / clearReal, t.second, t.second / clearCpu);
    }

private:
    std::map<std::string, std::pair<double, double>> medians_;  // real, CPU
};

// Runs the benchmarks the command line selects, then prints the ratios.
inline int runWithRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillon::bench
