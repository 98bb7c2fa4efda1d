// libFuzzer's entry point for the target named by WARDEN_FUZZ_TARGET (see FuzzChecks.h). A fault
// aborts with its description, so that libFuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzCheck check = FuzzCheckNamed(WARDEN_FUZZ_TARGET);
    if (!check) std::abort();
    const std::string fault = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz target %s: %s\n", WARDEN_FUZZ_TARGET, fault.c_str());
        std::abort();
    }
    return 0;
}
