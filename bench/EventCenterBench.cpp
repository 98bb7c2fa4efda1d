// A broadcast against calling the same listeners directly: the hub should cost little more
// than the calls themselves (one lookup, one list hold, one thunk per listener).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/EventCenter.h"
#include "engine/ResetHooks.h"

namespace {

// Direct and broadcast runs share these methods, so the gap between their times is the cost of the
// hub.
struct BenchListener {
    // Out of line so the direct calls stay real calls, as the listeners of a broadcast are.
    [[gnu::noinline]] void OnLineBuild(int lineNo) {
        total += lineNo;
        benchmark::DoNotOptimize(total);
    }
    [[gnu::noinline]] void OnDollars(const BigInteger& wallet) {
        // Reads only the number's limb count, a tiny piece of work that does not hide the cost of
        // the call. The 30-digit wallet below needs 97 bits, so it adds 2 where limbs have 64
        // bits.
        total += static_cast<long>(mpz_size(wallet.get_mpz_t()));
        benchmark::DoNotOptimize(total);
    }
    long total = 0;
};

void BM_DirectInt(benchmark::State& state) {
    std::vector<BenchListener> listeners(static_cast<size_t>(state.range(0)));
    int lineNo = 0;
    for (auto _ : state) {
        for (BenchListener& l : listeners) l.OnLineBuild(lineNo);
        ++lineNo;
        benchmark::ClobberMemory();
    }
}

void BM_BroadcastInt(benchmark::State& state) {
    // Sized once and never grown: the callbacks keep pointers to the elements, which a
    // reallocation would leave dangling.
    std::vector<BenchListener> listeners(static_cast<size_t>(state.range(0)));
    for (BenchListener& l : listeners)
        EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(&l, &BenchListener::OnLineBuild));
    int lineNo = 0;
    for (auto _ : state) {
        EventCenter::Broadcast<int>(EventDefine::PLLineBuild, lineNo);
        ++lineNo;
        benchmark::ClobberMemory();
    }
    // Must run while the vector is still alive, since the callbacks registered above point into
    // it.
    engine::RunResetHooks();
}

void BM_DirectBigInteger(benchmark::State& state) {
    std::vector<BenchListener> listeners(static_cast<size_t>(state.range(0)));
    const BigInteger wallet("123456789012345678901234567890");
    for (auto _ : state) {
        for (BenchListener& l : listeners) l.OnDollars(wallet);
        benchmark::ClobberMemory();
    }
}

void BM_BroadcastBigInteger(benchmark::State& state) {
    std::vector<BenchListener> listeners(static_cast<size_t>(state.range(0)));
    for (BenchListener& l : listeners)
        EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(&l, &BenchListener::OnDollars));
    // Built once, outside the loop, so that parsing the digits is not timed.
    const BigInteger wallet("123456789012345678901234567890");
    for (auto _ : state) {
        EventCenter::Broadcast<BigInteger>(EventDefine::PlayerDollarsChange, wallet);
        benchmark::ClobberMemory();
    }
    engine::RunResetHooks();
}

}  // namespace

// Two sizes separate the fixed cost from the cost per listener. If 1 listener took 20 ns and 10
// took 65 ns, each would cost (65 - 20) / 9 = 5 ns, on top of a fixed 15 ns.
BENCHMARK(BM_DirectInt)->Arg(1)->Arg(10);
BENCHMARK(BM_BroadcastInt)->Arg(1)->Arg(10);
BENCHMARK(BM_DirectBigInteger)->Arg(1)->Arg(10);
BENCHMARK(BM_BroadcastBigInteger)->Arg(1)->Arg(10);
