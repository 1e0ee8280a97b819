#pragma once
#include <QMap>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

// The console report, keeping each benchmark's median real and CPU time in milliseconds for
// a summary printed after the runs.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const QString name = QString::fromStdString(run.run_name.function_name);
            _realMs.insert(name, run.GetAdjustedRealTime() * toMs(run.time_unit));
            _cpuMs.insert(name, run.GetAdjustedCPUTime() * toMs(run.time_unit));
        }
    }

    // -1 for a benchmark that did not run.
    double realMs(const char* name) const { return _realMs.value(QString::fromLatin1(name), -1.0); }
    double cpuMs(const char* name) const { return _cpuMs.value(QString::fromLatin1(name), -1.0); }

private:
    static double toMs(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1.0;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1.0;
    }

    QMap<QString, double> _realMs;
    QMap<QString, double> _cpuMs;
};

// Google Benchmark's start, with 15 repetitions reported as aggregates unless the command
// line asks for another number: the summaries are built from medians.
inline void initializeWithRepetitions(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        repetitionsGiven = repetitionsGiven || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    static char repetitions[] = "--benchmark_repetitions=15";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (!repetitionsGiven) {
        args.push_back(repetitions);
        args.push_back(aggregatesOnly);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
}
