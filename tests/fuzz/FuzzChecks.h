#pragma once
// The fuzz targets: one per reader of outside files. Each check writes the bytes where the game
// reads them, loads them through the real reader (a fresh engine and the manager that owns the
// file), and, where the load succeeds, saves, loads again and compares. A check returns what
// went wrong, or an empty text. libFuzzer drives the checks in the fuzz build; the plain test
// build runs every seed and regression input through them.
#include <string>
#include <string_view>
#include <vector>

using FuzzCheck = std::string (*)(std::string_view bytes);

struct FuzzTarget {
    const char* name;  // also the folder of its inputs under corpus/ and regressions/
    FuzzCheck check;
};

const std::vector<FuzzTarget>& FuzzTargets();
FuzzCheck FuzzCheckNamed(std::string_view name);  // nullptr for an unknown name
