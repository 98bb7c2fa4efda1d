// Money text is refreshed for every label on every change, several per frame on open panels.
#include <benchmark/benchmark.h>

#include "core/BigData.h"

namespace {
// An amount of the given power of ten times 123.456789 (three integer digits shown).
BigInteger AmountOfMagnitude(int e) {
    BigInteger r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(e));
    return r * 123456789 / 1000000;
}

void BM_FormatBigInteger(benchmark::State& state) {
    const BigInteger amount = AmountOfMagnitude(static_cast<int>(state.range(0)));
    const bool truncated = state.range(1) != 0;
    for (auto _ : state) {
        std::string text = BigData::FormatBigInteger(amount, truncated);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(BigData::FormatBigInteger(amount, truncated));
}
BENCHMARK(BM_FormatBigInteger)->ArgsProduct({benchmark::CreateDenseRange(0, 90, 3), {0, 1}})->ArgNames({"e", "trunc"});
}  // namespace
