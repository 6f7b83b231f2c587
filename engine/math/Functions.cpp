#include "engine/math/Functions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::maths {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A value carried in two doubles, the second far below the first: about 106 bits.
struct Wide {
    double hi = 0, lo = 0;
};

// The sum and the product of two doubles, exactly. The product splits each factor in halves of 26 bits, so that
// no partial product is rounded (Dekker's method, which needs no fused multiply-add).
Wide exactSum(double a, double b) {
    const double sum = a + b;
    const double b1 = sum - a;
    return {sum, (a - (sum - b1)) + (b - b1)};
}
Wide quickSum(double big, double small) {
    const double sum = big + small;
    return {sum, small - (sum - big)};
}
Wide halves(double a) {
    const double c = 134217729.0 * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}
Wide exactProduct(double a, double b) {
    const double p = a * b;
    const Wide x = halves(a), y = halves(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}
Wide times(Wide a, Wide b) {
    const Wide p = exactProduct(a.hi, b.hi);
    return quickSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
Wide plus(Wide a, Wide b) {
    const Wide s = exactSum(a.hi, b.hi);
    return quickSum(s.hi, s.lo + a.lo + b.lo);
}
Wide negated(Wide a) {
    return {-a.hi, -a.lo};
}

// c[0] + z c[1] + z^2 c[2] + ..., by Horner's rule.
template <std::size_t N>
double series(double z, const std::array<double, N>& c) {
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = sum * z + c[i];
    return sum;
}

// 1/first!, then every `step`-th reciprocal factorial after it, alternating in sign when `sign` is negative.
template <std::size_t N>
constexpr std::array<double, N> factorials(int first, int step, int sign) {
    std::array<double, N> c{};
    double factorial = 1;
    int n = 1;
    for (std::size_t i = 0; i < N; ++i) {
        for (const int wanted = first + int(i) * step; n <= wanted; ++n) factorial *= n;
        c[i] = (i % 2 && sign < 0 ? -1 : 1) / factorial;
    }
    return c;
}

// 1/first, 1/(first + 2), ..., alternating in sign when `sign` is negative.
template <std::size_t N>
constexpr std::array<double, N> oddReciprocals(int first, int sign) {
    std::array<double, N> c{};
    for (std::size_t i = 0; i < N; ++i) c[i] = (i % 2 && sign < 0 ? -1 : 1) / double(2 * int(i) + first);
    return c;
}

// Constants to 106 bits.
constexpr Wide HalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr Wide OnePi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr Wide Ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr Wide InvLn2{0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};

// ---- Sine, cosine and tangent ----

// The bits of 2/pi after the binary point, enough for every finite double.
constexpr std::uint64_t TwoOverPi[] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561, 0xb7246e3a424dd2e0,
    0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484, 0xe99c7026b45f7e41, 0x3991d639835339f4,
    0x9c845f8bbdf9283b, 0x1ff897ffde05980f, 0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d,
    0x7527bac7ebe5f17b, 0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
    0xa9e391615ee61b08,
};

// 192 bits of 2/pi from bit `first` on, as three words, most significant first.
void twoOverPiWindow(int first, std::uint64_t window[3]) {
    const int word = (first - 1) / 64, shift = (first - 1) % 64;
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t high = TwoOverPi[word + i], low = TwoOverPi[word + i + 1];
        window[i] = shift == 0 ? high : high << shift | low >> (64 - shift);
    }
}

struct Reduced {
    int quadrant = 0;
    Wide angle; ///< Within a quarter of pi of zero.
};

// x - quadrant * pi/2 for finite x >= pi/4, with the quadrant counted modulo 4. x * 2/pi is worked out exactly
// in 256-bit integers, from only the bits of 2/pi that bear on the result modulo 4 (Payne and Hanek's method), so
// that the angle keeps its precision however large x is and however near it falls to a multiple of pi/2.
Reduced reduce(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    const std::uint64_t mantissa = std::uint64_t(std::ldexp(fraction, 53));
    const int e = exponent - 53; // x = mantissa * 2^e
    // Bits of 2/pi before `first` make multiples of 4, which do not change the quadrant.
    const int first = e - 1 > 1 ? e - 1 : 1;
    std::uint64_t window[3];
    twoOverPiWindow(first, window);
    // product = mantissa * window, in four words, most significant first.
    std::uint64_t product[4] = {};
    unsigned __int128 carry = 0;
    for (int i = 2; i >= 0; --i) {
        carry += (unsigned __int128)mantissa * window[i];
        product[i + 1] = std::uint64_t(carry);
        carry >>= 64;
    }
    product[0] = std::uint64_t(carry);
    // x * 2/pi = product / 2^fractionBits, modulo 4; shift so that two bits stand before the point.
    const int fractionBits = first + 191 - e;
    const int shift = 254 - fractionBits;
    std::uint64_t bits[4];
    for (int i = 0; i < 4; ++i) {
        const int from = i * 64 + shift; // bit offset in `product` of this word's top bit
        const int word = from / 64, offset = from % 64;
        const std::uint64_t high = word < 4 ? product[word] : 0, low = word + 1 < 4 ? product[word + 1] : 0;
        bits[i] = offset == 0 ? high : high << offset | low >> (64 - offset);
    }
    int quadrant = int(bits[0] >> 62);
    // The rest, 254 bits after the point, rounded to the nearest quadrant.
    std::uint64_t rest[4] = {bits[0] << 2 | bits[1] >> 62, bits[1] << 2 | bits[2] >> 62, bits[2] << 2 | bits[3] >> 62,
                             bits[3] << 2};
    const bool negative = rest[0] >> 63;
    if (negative) {
        quadrant = (quadrant + 1) & 3;
        // 1 - rest, in two's complement.
        bool carryOne = true;
        for (int i = 3; i >= 0; --i) {
            rest[i] = ~rest[i] + (carryOne ? 1 : 0);
            carryOne = carryOne && rest[i] == 0;
        }
    }
    // The leading 106 bits, as two doubles.
    int zeros = 0;
    while (zeros < 256 && !(rest[zeros / 64] >> (63 - zeros % 64) & 1)) ++zeros;
    if (zeros == 256) return {quadrant, {}};
    const int word = zeros / 64, offset = zeros % 64;
    const auto at = [&](int i) { return i < 4 ? rest[i] : std::uint64_t(0); };
    const std::uint64_t top = offset == 0 ? at(word) : at(word) << offset | at(word + 1) >> (64 - offset);
    const std::uint64_t below = offset == 0 ? at(word + 1) : at(word + 1) << offset | at(word + 2) >> (64 - offset);
    const double high = std::ldexp(double(top >> 11), -53 - zeros);
    const double low = std::ldexp(double((top & 0x7ff) << 42 | below >> 22), -106 - zeros);
    Wide angle = times(quickSum(high, low), HalfPi);
    if (negative) angle = negated(angle);
    return {quadrant, angle};
}

// pi/2 in pieces of 33 bits, whose products with a quadrant below 2^20 are exact, and what is left.
constexpr double HalfPiPieces[] = {0x1.921fb544p+0, 0x1.0b4611a6p-34, 0x1.3198a2ep-69, 0x1.b839a252049c1p-104};

// The same for 0 <= x < 2^19, faster: x less each piece times the quadrant, with every difference kept exactly
// (Cody and Waite's method). The first difference has no rounding error, since x and its nearest multiple of pi/2
// lie within a factor of two of each other.
Reduced reduceMedium(double x) {
    const double k = std::nearbyint(x * (1 / HalfPi.hi));
    const Wide second = exactSum(x - k * HalfPiPieces[0], -(k * HalfPiPieces[1]));
    const Wide third = exactSum(second.hi, -(k * HalfPiPieces[2]));
    const double rest = second.lo + third.lo - k * HalfPiPieces[3];
    return {int(std::int64_t(k) & 3), quickSum(third.hi, rest)};
}

Reduced reduceAny(double x) {
    if (std::abs(x) < 0.78539816339744828) return {0, {x, 0}};
    Reduced r = std::abs(x) < 0x1p19 ? reduceMedium(std::abs(x)) : reduce(std::abs(x));
    if (x < 0) r = {(4 - r.quadrant) & 3, negated(r.angle)};
    return r;
}

// Taylor series about zero, enough terms for |r| <= pi/4.
double sineKernel(Wide r) {
    const double x = r.hi, z = x * x;
    // -1/3! + z/5! - ... + z^7/17!
    static constexpr auto tail = factorials<8>(3, 2, -1);
    return x + (r.lo * (1 - 0.5 * z) - x * z * series(z, tail));
}
double cosineKernel(Wide r) {
    const Wide square = exactProduct(r.hi, r.hi);
    const double z = square.hi;
    // 1/4! - z/6! + ... - z^7/18!
    static constexpr auto tail = factorials<8>(4, 2, -1);
    const double half = 0.5 * z, w = 1 - half;
    return w + (((1 - w) - half) + (z * z * series(z, tail) - 0.5 * square.lo - r.hi * r.lo));
}

double sineOf(double x) {
    if (!std::isfinite(x)) return NaN;
    if (x == 0) return x; // keeps the sign of zero
    const Reduced r = reduceAny(x);
    switch (r.quadrant) {
    case 0: return sineKernel(r.angle);
    case 1: return cosineKernel(r.angle);
    case 2: return -sineKernel(r.angle);
    default: return -cosineKernel(r.angle);
    }
}
double cosineOf(double x) {
    if (!std::isfinite(x)) return NaN;
    const Reduced r = reduceAny(x);
    switch (r.quadrant) {
    case 0: return cosineKernel(r.angle);
    case 1: return -sineKernel(r.angle);
    case 2: return -cosineKernel(r.angle);
    default: return sineKernel(r.angle);
    }
}
double tangentOf(double x) {
    if (!std::isfinite(x)) return NaN;
    if (x == 0) return x;
    const Reduced r = reduceAny(x);
    const double s = sineKernel(r.angle), c = cosineKernel(r.angle);
    return r.quadrant & 1 ? -c / s : s / c;
}

// ---- Arc tangents ----

// atan(i/16), to 106 bits.
constexpr Wide Arcs[17] = {
    {0, 0},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// atan(u) for 0 <= u <= 1: atan(c) for the nearest c = i/16, and a short series for the rest,
// atan(u) = atan(c) + atan((u - c) / (1 + u c)).
Wide arcTangentKernel(Wide u) {
    const int i = int(u.hi * 16 + 0.5);
    const double c = i / 16.0;
    const double v = ((u.hi - c) + u.lo) / (1 + u.hi * c);
    const double z = v * v;
    // -1/3 + z/5 - ... - z^6/15
    static constexpr auto tail = oddReciprocals<7>(3, -1);
    return plus(Arcs[i], quickSum(v, -(v * z * series(z, tail))));
}

// small / big for 0 <= small <= big, to about 106 bits.
Wide ratio(double small, double big) {
    const double q = small / big;
    const Wide back = exactProduct(q, big);
    return {q, ((small - back.hi) - back.lo) / big};
}

Wide arcTangent2(double y, double x) {
    double ay = std::abs(y), ax = std::abs(x);
    // Keep the exact products of `ratio` away from overflow and underflow.
    const double big = ay > ax ? ay : ax;
    if (big > 0x1p500) {
        ay *= 0x1p-600;
        ax *= 0x1p-600;
    } else if (big < 0x1p-500) {
        ay *= 0x1p600;
        ax *= 0x1p600;
    }
    Wide angle = ay <= ax ? arcTangentKernel(ratio(ay, ax)) : plus(HalfPi, negated(arcTangentKernel(ratio(ax, ay))));
    if (std::signbit(x)) angle = plus(OnePi, negated(angle));
    return angle;
}

double arcTangent2Of(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return NaN;
    const double sign = std::signbit(y) ? -1 : 1;
    if (std::isinf(x) || std::isinf(y)) {
        const double quarter = HalfPi.hi;
        double angle;
        if (std::isinf(y))
            angle = std::isinf(x) ? (std::signbit(x) ? 3 * quarter / 2 : quarter / 2) : quarter;
        else
            angle = std::signbit(x) ? OnePi.hi : 0;
        return sign * angle;
    }
    if (y == 0) return sign * (std::signbit(x) ? OnePi.hi : 0);
    if (x == 0) return sign * HalfPi.hi;
    const Wide angle = arcTangent2(y, x);
    return sign * (angle.hi + angle.lo);
}

// ---- Exponentials and logarithms ----

// e^r - 1 for |r| <= 0.36, with r carried in two parts: a Taylor series.
double exponentialKernel(Wide r) {
    const double x = r.hi;
    // 1/2! + x/3! + ... + x^13/15!
    static constexpr auto tail = factorials<14>(2, 1, 1);
    const double p = x + x * x * series(x, tail);
    return p + r.lo * (1 + p);
}

// 2^(k + r) for an integer k, |r.hi| <= 1/2.
double powerOfTwo(double k, Wide r) {
    const Wide natural = times(r, Ln2);
    const double e = 1 + exponentialKernel(natural);
    // Two steps, so that neither factor overflows or underflows on the way to a result that does not.
    const int half = int(k) / 2;
    return std::ldexp(std::ldexp(e, half), int(k) - half);
}

double exponentialOf(double x) {
    if (std::isnan(x)) return x;
    if (x > 710) return Inf;
    if (x < -746) return 0;
    const double k = std::nearbyint(x * InvLn2.hi);
    // x - k ln 2, exactly enough: the first product is exact and the first difference has no rounding error.
    const Wide kLn2 = exactProduct(k, Ln2.hi);
    const Wide r = exactSum(x - kLn2.hi, -(kLn2.lo + k * Ln2.lo));
    const double e = 1 + exponentialKernel(r);
    const int half = int(k) / 2;
    return std::ldexp(std::ldexp(e, half), int(k) - half);
}

double exponential2Of(double x) {
    if (std::isnan(x)) return x;
    if (x > 1025) return Inf;
    if (x < -1076) return 0;
    const double k = std::nearbyint(x);
    return powerOfTwo(k, {x - k, 0});
}

// log2(x) for finite x > 0, to about 100 bits: x = m 2^e with m within a factor sqrt 2 of 1, and
// ln m = 2 atanh(s) with s = (m - 1) / (m + 1).
Wide logarithm2(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752) {
        m *= 2;
        --e;
    }
    const double f = m - 1, d = m + 1;
    const Wide s = ratio(std::abs(f), d);
    const Wide signedS = f < 0 ? negated(s) : s;
    const double z = signedS.hi * signedS.hi;
    // 1/3 + z/5 + ... + z^11/25
    static constexpr auto tail = oddReciprocals<12>(3, 1);
    const double t = series(z, tail);
    // ln m = 2 s + 2 s^3 (1/3 + ...)
    const Wide natural = quickSum(2 * signedS.hi, 2 * signedS.lo + 2 * signedS.hi * z * t);
    return plus({double(e), 0}, times(natural, InvLn2));
}

double logarithmOf(double x, bool base2) {
    if (std::isnan(x) || x == Inf) return x;
    if (x < 0) return NaN;
    if (x == 0) return -Inf;
    const Wide l = logarithm2(x);
    if (base2) return l.hi + l.lo;
    const Wide natural = times(l, Ln2);
    return natural.hi + natural.lo;
}

bool isInteger(double y) {
    return std::isfinite(y) && std::floor(y) == y;
}
bool isOdd(double y) {
    return isInteger(y) && std::abs(y) < 0x1p53 && std::fmod(y, 2) != 0;
}

double powerOf(double x, double y) {
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return NaN;
    if (std::isinf(y)) {
        const double ax = std::abs(x);
        if (ax == 1) return 1;
        return (ax < 1) == (y < 0) ? Inf : 0;
    }
    const bool odd = isOdd(y);
    if (x == 0 || std::isinf(x)) {
        // Zero and infinity are reciprocals; only an odd power keeps the sign.
        const bool large = (x == 0) == (y < 0);
        const double magnitude = large ? Inf : 0;
        return odd && std::signbit(x) ? -magnitude : magnitude;
    }
    if (x < 0 && !isInteger(y)) return NaN;
    const Wide l = logarithm2(std::abs(x));
    const Wide exponent = times(l, {y, 0});
    double result;
    if (exponent.hi > 1100)
        result = Inf;
    else if (exponent.hi < -1100)
        result = 0;
    else {
        const double k = std::nearbyint(exponent.hi);
        result = powerOfTwo(k, quickSum(exponent.hi - k, exponent.lo));
    }
    return x < 0 && odd ? -result : result;
}

// ---- Rounding a double to a float ----

// The double results lie within about a unit in their last place of the exact value, so rounding them to float is
// right but where the exact value lies that near the middle between two floats. Every float argument of the functions
// of one argument was tried against a reference of 64 bits, and doubtful cases against an exact value; the few that
// came out wrong are listed here with their right results.
struct Exception {
    std::uint32_t argument, result;
};

template <std::size_t N>
float rounded(double value, float argument, const std::array<Exception, N>& exceptions) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(argument);
    for (const Exception& exception : exceptions)
        if (exception.argument == bits) return std::bit_cast<float>(exception.result);
    return float(value);
}

constexpr std::array<Exception, 2> SineExceptions{{{0x46199998, 0xbeb1fa5d}, {0xc6199998, 0x3eb1fa5d}}};
constexpr std::array<Exception, 4> CosineExceptions{{
    {0x5f18b878, 0x3f7f14bb},
    {0xdf18b878, 0x3f7f14bb},
    {0x6115cb11, 0x3f78142f},
    {0xe115cb11, 0x3f78142f},
}};
constexpr std::array<Exception, 2> ArcTangentExceptions{{{0x3d8d6b23, 0x3d8d31c3}, {0xbd8d6b23, 0xbd8d31c3}}};
constexpr std::array<Exception, 2> PowerOfTwoExceptions{{{0x3b429d37, 0x3f804385}, {0xbcf3a937, 0x3f7ac6b1}}};
constexpr std::array<Exception, 5> LogarithmExceptions{{
    {0x3c413d3a, 0xc08e158f},
    {0x41178feb, 0x400fe5e7},
    {0x4c5d65a5, 0x418f034b},
    {0x65d890d3, 0x4254d1f9},
    {0x6f31a8ec, 0x42845a89},
}};
constexpr std::array<Exception, 2> ArcCosineExceptions{{{0x328885a3, 0x3fc90fdb}, {0x39826222, 0x3fc907b5}}};

} // namespace

float sin(float x) {
    return rounded(sineOf(x), x, SineExceptions);
}
float cos(float x) {
    return rounded(cosineOf(x), x, CosineExceptions);
}
float tan(float x) {
    return float(tangentOf(x));
}
float atan2(float y, float x) {
    return float(arcTangent2Of(y, x));
}
float atan(float x) {
    return rounded(arcTangent2Of(x, 1), x, ArcTangentExceptions);
}
float asin(float x) {
    if (std::isnan(x)) return x;
    if (std::abs(x) > 1) return std::numeric_limits<float>::quiet_NaN();
    const double ax = std::abs(double(x));
    // 1 - x and 1 + x are exact in double, and so is their product.
    return float(arcTangent2Of(x, std::sqrt((1 - ax) * (1 + ax))));
}
float acos(float x) {
    if (std::isnan(x)) return x;
    if (std::abs(x) > 1) return std::numeric_limits<float>::quiet_NaN();
    const double ax = std::abs(double(x));
    return rounded(arcTangent2Of(std::sqrt((1 - ax) * (1 + ax)), x), x, ArcCosineExceptions);
}
float exp(float x) {
    return float(exponentialOf(x));
}
float exp2(float x) {
    return rounded(exponential2Of(x), x, PowerOfTwoExceptions);
}
float log(float x) {
    return rounded(logarithmOf(x, false), x, LogarithmExceptions);
}
float log2(float x) {
    return float(logarithmOf(x, true));
}
float pow(float x, float y) {
    return float(powerOf(x, y));
}

float hypot(float x, float y) {
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<float>::infinity();
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
    // The squares of floats are exact in double. The sum is rounded once, and so is its root, so the float nearest
    // that root is at most one float away from the right one; the exact comparison of the sum with the square of the
    // midpoints settles it.
    const double xx = double(x) * double(x), yy = double(y) * double(y);
    const Wide sum = exactSum(xx > yy ? xx : yy, xx > yy ? yy : xx);
    float result = float(std::sqrt(sum.hi));
    if (std::isinf(result) || result == 0) return result;
    const auto above = [&](double middle) {
        // sum - middle^2, whose sign is right because middle^2 is exact and the first difference is.
        const double square = middle * middle;
        const double difference = sum.hi - square;
        return difference + sum.lo;
    };
    const float up = std::nextafter(result, std::numeric_limits<float>::infinity());
    const float down = std::nextafter(result, 0.0f);
    const double high = (double(result) + double(up)) / 2, low = (double(result) + double(down)) / 2;
    const double overHigh = above(high), overLow = above(low);
    const auto even = [](float f) { return (std::bit_cast<std::uint32_t>(f) & 1) == 0; };
    if (overHigh > 0 || (overHigh == 0 && even(up))) return up;
    if (overLow < 0 || (overLow == 0 && even(down))) return down;
    return result;
}

double sin(double x) {
    return sineOf(x);
}
double cos(double x) {
    return cosineOf(x);
}
double atan2(double y, double x) {
    return arcTangent2Of(y, x);
}
double pow(double x, double y) {
    return powerOf(x, y);
}

} // namespace engine::maths
