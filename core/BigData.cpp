#include "core/BigData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {
std::string PowerOfTenText(int zeros) {
    std::string s(static_cast<size_t>(zeros) + 1, '0');
    s[0] = '1';
    return s;
}
}  // namespace

DigitCeil::DigitCeil(const std::string& integerStr, std::string key) : unit(integerStr, 10), key(std::move(key)) {}

const std::array<DigitCeil, 31>& BigData::IntUnits() {
    static const std::array<DigitCeil, 31> units = [] {
        const char* keys[31] = {"ZZ", "YY", "XX", "WW", "VV", "UU", "TT", "SS", "RR", "QQ", "PP",
                                "OO", "NN", "MM", "LL", "KK", "JJ", "II", "HH", "GG", "FF", "EE",
                                "DD", "CC", "BB", "AA", "T",  "B",  "M",  "K",  "INPOSIBLE"};
        auto row = [&](size_t k) { return DigitCeil(PowerOfTenText(3 * (30 - static_cast<int>(k))), keys[k]); };
        // DigitCeil has no empty state, so the rows are made in place, in order.
        return [&]<size_t... K>(std::index_sequence<K...>) {
            return std::array<DigitCeil, 31>{row(K)...};
        }(std::make_index_sequence<31>{});
    }();
    return units;
}

namespace {
// Money labels refresh several times per frame, so the unit is found by size instead of by
// dividing through the table: an amount with more bits than a unit is above it, one with the same
// bit count needs one comparison. Then a single division leaves the 4 to 6 digits that are shown.
struct FormatTables {
    const std::array<DigitCeil, 31>& units = BigData::IntUnits();
    BigInteger thousandZZ{PowerOfTenText(93), 10};
    size_t unitBits[31];
    // For an amount of b bits (1000 <= amount < 1000ZZ): the first row whose unit has at most b bits.
    int8_t firstRowByBits[320];

    FormatTables() {
        for (int k = 0; k < 31; ++k) unitBits[k] = mpz_sizeinbase(units[k].unit.get_mpz_t(), 2);
        for (size_t b = 0; b < sizeof firstRowByBits; ++b) {
            int k = 0;
            while (k < 30 && unitBits[k] > b) ++k;
            firstRowByBits[b] = static_cast<int8_t>(k);
        }
    }
};

const FormatTables& Tables() {
    static const FormatTables t;
    return t;
}

// Scratch for the one division per call; reused so a label refresh allocates nothing but its text.
struct Scratch {
    mpz_t z;
    Scratch() { mpz_init2(z, 320); }
    ~Scratch() { mpz_clear(z); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

std::string PlainText(const BigInteger& data) {
    if (mpz_fits_slong_p(data.get_mpz_t())) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, mpz_get_si(data.get_mpz_t()));
        return std::string(buf, r.ptr);
    }
    return data.get_str(10);
}

char* WriteUnsigned(char* p, uint64_t v) { return std::to_chars(p, p + 20, v).ptr; }

char* WriteKey(char* p, const std::string& key) {
    std::memcpy(p, key.data(), key.size());
    return p + key.size();
}

constexpr double kPow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr int64_t kIntPow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
}  // namespace

std::string BigData::FormatBigInteger(const BigInteger& data, bool truncated) {
    const mpz_srcptr z = data.get_mpz_t();
    if (mpz_sgn(z) < 0 || mpz_cmp_ui(z, 1000) < 0) return PlainText(data);

    const FormatTables& t = Tables();
    thread_local Scratch scratch;

    if (mpz_cmp(z, t.thousandZZ.get_mpz_t()) >= 0) {
        mpz_tdiv_q(scratch.z, z, t.units[0].unit.get_mpz_t());
        return BigInteger(scratch.z).get_str(10) + t.units[0].key;
    }

    // Row k: the largest unit not above the amount.
    const size_t bits = mpz_sizeinbase(z, 2);
    int k = t.firstRowByBits[bits];
    if (t.unitBits[k] == bits && mpz_cmp(z, t.units[k].unit.get_mpz_t()) < 0) ++k;

    // q: the amount in thousandths of the unit, 1000 <= q < 1000000.
    unsigned long q;
    if (k == 29) {
        q = mpz_get_ui(z);
    } else {
        mpz_tdiv_q(scratch.z, z, t.units[k + 1].unit.get_mpz_t());
        q = mpz_get_ui(scratch.z);
    }

    // Single precision, step by step, as the figures have always been computed.
    const float v = static_cast<float>(q) / 1000.0f;
    const int intDigits = q >= 100000 ? 3 : q >= 10000 ? 2 : 1;
    float x = v;
    int decimals;
    if (intDigits == 1) {
        decimals = 3;
        if (truncated) x += -0.0005f;
    } else if (intDigits == 2) {
        decimals = 2;
        if (truncated) x += -0.005f;
    } else {
        decimals = 1;
        if (truncated) x += -0.05f;
    }

    // The fixed-decimal text is made from x's 7-significant-digit form: x * 10^s rounded to an
    // integer is that form exactly (a float times a power of ten up to 10^7 is exact in double).
    // Ties there cannot change the result below: they only move a 7th digit that is dropped.
    const int s = x < 1.0f ? 7 : x < 10.0f ? 6 : x < 100.0f ? 5 : 4;  // 0.9995 <= x < 1000
    const auto sig7 = static_cast<int64_t>(std::nearbyint(static_cast<double>(x) * kPow10[s]));
    const int64_t drop = kIntPow10[s - decimals];
    const int64_t r = (sig7 + drop / 2) / drop;  // half away from zero (all positive here)

    char buf[32];
    char* p = buf;
    if (decimals == 1 && r == 10000) {  // "1000.0": shown as 1 of the next unit
        if (k == 0) {
            p = WriteUnsigned(p, 1000);  // nothing above ZZ: 1000ZZ, as for larger amounts
            p = WriteKey(p, t.units[0].key);
        } else {
            *p++ = '1';
            p = WriteKey(p, t.units[k - 1].key);
        }
        return std::string(buf, p);
    }

    const int64_t scale = kIntPow10[decimals];
    p = WriteUnsigned(p, static_cast<uint64_t>(r / scale));
    int64_t frac = r % scale;
    if (frac != 0) {
        int width = decimals;
        while (frac % 10 == 0) {
            frac /= 10;
            --width;
        }
        *p++ = '.';
        char digits[4];
        for (int i = width - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        std::memcpy(p, digits, static_cast<size_t>(width));
        p += width;
    }
    p = WriteKey(p, t.units[k].key);
    return std::string(buf, p);
}
