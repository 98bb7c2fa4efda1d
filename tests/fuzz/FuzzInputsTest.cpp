// Every seed and every regression input of the fuzz targets, run through the real readers by
// the same checks that the fuzzers use (FuzzChecks.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/FuzzChecks.h"

namespace fs = std::filesystem;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FuzzTarget's own global
// namespace, outside the unnamed one below.
void PrintTo(const FuzzTarget& t, std::ostream* os) { *os << t.name; }

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class FuzzInputs : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzInputs, PassTheTargetsCheck) {
    const FuzzTarget& target = GetParam();
    size_t inputs = 0;
    for (const char* set : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(WARDEN_FUZZ_DIR) / set / target.name;
        // Either folder may be absent, as for a target with no regressions yet; the count after
        // the loops fails only when both gave nothing.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Dot files are neither run nor counted, so a folder holding only a placeholder still
            // counts as empty.
            if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
            SCOPED_TRACE(entry.path().string());
            ++inputs;
            EXPECT_EQ(target.check(ReadBytes(entry.path())), "");
        }
    }
    EXPECT_GT(inputs, 0u) << "no seed inputs for " << target.name;
}

// GoogleTest accepts only unique names of letters, digits and underscores here, which binds every
// target's name.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace
