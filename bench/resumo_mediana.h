#pragma once

// Console output as usual, then the median over the repetitions of each
// benchmark; the one named is checked against a limit, the others are shown
// for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

class ResumoMediana : public benchmark::ConsoleReporter {
public:
    ResumoMediana(std::string verificado, double limiteSegundos)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None),
          verificado_(std::move(verificado)),
          limite_(limiteSegundos)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas_.push_back({r.run_name.function_name, r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit)});
    }

    // Prints the medians; true when the one checked was measured and is under the limit.
    bool resume() const
    {
        bool dentro = false;
        std::printf("\nMedian per keystroke, over the repetitions:\n");
        for (const auto& m : medianas_) {
            const bool verificado = m.nome == verificado_;
            if (verificado) dentro = m.segundos < limite_;
            std::printf("  %-32s %8.1f us = %.3f ms", m.nome.c_str(), m.segundos * 1e6, m.segundos * 1e3);
            if (verificado) std::printf("  (limit %.3f ms: %s)", limite_ * 1e3, dentro ? "under it" : "OVER IT");
            std::printf("\n");
        }
        return dentro;
    }

private:
    struct Mediana {
        std::string nome;
        double segundos;
    };
    std::string verificado_;
    double limite_;
    std::vector<Mediana> medianas_;
};
