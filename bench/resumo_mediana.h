#pragma once

// Console output as usual, then one line per benchmark with the median over
// its repetitions, checked against a limit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

class ResumoMediana : public benchmark::ConsoleReporter {
public:
    explicit ResumoMediana(double limiteSegundos) : limite_(limiteSegundos) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas_.push_back({r.run_name.str(), r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit)});
    }

    // Prints the summary; true when every median is under the limit.
    bool resume() const
    {
        bool todos = !medianas_.empty();
        std::printf("\nMedians (limit %.3f ms):\n", limite_ * 1e3);
        for (const auto& m : medianas_) {
            const bool ok = m.segundos < limite_;
            todos = todos && ok;
            std::printf("  %-40s %9.1f us  %s\n", m.nome.c_str(), m.segundos * 1e6, ok ? "under the limit" : "OVER THE LIMIT");
        }
        return todos;
    }

private:
    struct Mediana {
        std::string nome;
        double segundos;
    };
    double limite_;
    std::vector<Mediana> medianas_;
};
