#pragma once
// Money: an arbitrary-precision signed integer. Never a machine integer.
#include <gmpxx.h>

#include <cmath>
#include <string>

using BigInteger = mpz_class;

// A double entering the wallet: the fraction is dropped toward zero, exactly (no 64-bit detour).
inline BigInteger BigFromDouble(double v) {
    if (!std::isfinite(v)) return BigInteger(0);
    BigInteger r;
    mpz_set_d(r.get_mpz_t(), v);  // mpz_set_d truncates
    return r;
}

inline std::string BigToString(const BigInteger& v) { return v.get_str(10); }

// Parses plain decimal text (optional leading '-'); false when the text is not a decimal integer.
inline bool BigTryParse(const std::string& text, BigInteger& out) {
    if (text.empty()) return false;
    size_t i = (text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    return out.set_str(text, 10) == 0;
}
