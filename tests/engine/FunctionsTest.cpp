/*
 * Checks the engine's elementary functions, the float versions bit for bit and the double versions
 * within a small relative bound. The float test walks constant tables of arguments and expected
 * results: a helper calls the function through a pointer for each row, and a second helper
 * compares the bits and names the failing call in hexadecimal. The double test has no table and
 * measures against the standard library instead. The tables are never written to, so rows and
 * calls may stand in any order, and a new case needs only a new row.
 */
#include "engine/math/Functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <sstream>
#include <string>

namespace engine {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct OneCase {
    // Hexadecimal literals name one float exactly, with no rounding from decimal: 0x1.8p+1f is 1.5
    // times 2, or 3.
    float x, expected;
};
// The arguments are passed in the order a, b: base then exponent for pow, and y then x for atan2.
struct PairCase {
    float a, b, expected;
};

// Each result is the float nearest the exact value, worked out to 400 bits: zeros keep their sign, and every NaN is
// one. Among the arguments are those near zero, at and beside 1, the largest floats, the smallest subnormal, the
// infinities, and arguments whose sine, cosine, arc tangent, arc cosine, logarithm or power of two lies unusually close
// to the middle between two floats.
const OneCase sinCases[] = {
    {0.0f, 0.0f},
    {-0.0f, -0.0f},
    {0x1p-149f, 0x1p-149f},
    {0x1.4484cp-100f, 0x1.4484cp-100f},
    {0x1p-1f, 0x1.eaee88p-2f},
    {0x1p+0f, 0x1.aed548p-1f},
    {0x1.921fb6p+0f, 0x1p+0f},
    {0x1.921fb6p+1f, -0x1.777a5cp-24f},
    {0x1.9p+6f, -0x1.03425cp-1f},
    {0x1.33333p+13f, -0x1.63f4bap-2f},
    {-0x1.33333p+13f, 0x1.63f4bap-2f},
    {0x1.e848p+19f, -0x1.6664b2p-2f},
    {0x1.0f0cfp+73f, -0x1.77d988p-1f},
    {0x1.fffffep+127f, -0x1.0b3366p-1f},
    {Inf, NaN},
    {NaN, NaN},
};
// Cosine is even, so both signs of 0x1.33333p+13f expect the same value. The float nearest half pi
// lies slightly above it, hence the tiny negative result rather than zero. For the largest float,
// the multiple of pi taken away must be known to well over a hundred bits, or nothing of the
// answer is left.
const OneCase cosCases[] = {
    {0.0f, 0x1p+0f},
    {-0.0f, 0x1p+0f},
    {0x1.3170fp+63f, 0x1.fe2976p-1f},
    {-0x1.2b9622p+67f, 0x1.f0285ep-1f},
    {0x1p-149f, 0x1p+0f},
    {0x1.4484cp-100f, 0x1p+0f},
    {0x1p-1f, 0x1.c1528p-1f},
    {0x1p+0f, 0x1.14a28p-1f},
    {0x1.921fb6p+0f, -0x1.777a5cp-25f},
    {0x1.921fb6p+1f, -0x1p+0f},
    {0x1.9p+6f, 0x1.b981dcp-1f},
    {0x1.33333p+13f, -0x1.e01216p-1f},
    {-0x1.33333p+13f, -0x1.e01216p-1f},
    {0x1.e848p+19f, 0x1.df9dfap-1f},
    {0x1.0f0cfp+73f, 0x1.5badeep-1f},
    {0x1.fffffep+127f, 0x1.b4bf2cp-1f},
    {Inf, NaN},
    {NaN, NaN},
};
// The float nearest half pi is just past the pole, so its tangent is huge and negative, while the
// float nearest a quarter pi rounds to exactly 1.
const OneCase tanCases[] = {
    {0.0f, 0.0f},
    {-0.0f, -0.0f},
    {0x1p-149f, 0x1p-149f},
    {0x1.921fb6p-1f, 0x1p+0f},
    {0x1.921fb6p+0f, -0x1.5d1494p+24f},
    {-0x1.4p+1f, 0x1.7e79b4p-1f},
    {0x1.2a05f2p+33f, -0x1.1dep-1f},
    {0x1.fffffep+127f, -0x1.393d94p-1f},
    {-Inf, NaN},
    {NaN, NaN},
};
// The domain ends at 1 itself: 0x1p+0f gives half pi, and the next float up, 0x1.000002p+0f, must
// give NaN rather than be clamped.
const OneCase asinCases[] = {
    {0.0f, 0.0f},
    {-0.0f, -0.0f},
    {0x1p-149f, 0x1p-149f},
    {0x1.79ca1p-67f, 0x1.79ca1p-67f},
    {0x1p-1f, 0x1.0c1524p-1f},
    {-0x1p-1f, -0x1.0c1524p-1f},
    {0x1.fffffep-1f, 0x1.920914p+0f},
    {-0x1.fffffep-1f, -0x1.920914p+0f},
    {0x1p+0f, 0x1.921fb6p+0f},
    {-0x1p+0f, -0x1.921fb6p+0f},
    {0x1.000002p+0f, NaN},
    {NaN, NaN},
};
// Unlike the arc sine, this loses the sign of a zero argument, since both zeros give half pi. Just
// below 1 the result is small, and taking the arc sine from half pi in float would cancel most of
// its digits.
const OneCase acosCases[] = {
    {0x1.110b46p-26f, 0x1.921fb6p+0f},
    {0x1.04c444p-12f, 0x1.920f6ap+0f},
    {0.0f, 0x1.921fb6p+0f},
    {-0.0f, 0x1.921fb6p+0f},
    {0x1p-149f, 0x1.921fb6p+0f},
    {0x1.79ca1p-67f, 0x1.921fb6p+0f},
    {0x1p-1f, 0x1.0c1524p+0f},
    {-0x1p-1f, 0x1.0c1524p+1f},
    {0x1.fffffep-1f, 0x1.6a09e6p-12f},
    {-0x1.fffffep-1f, 0x1.921464p+1f},
    {0x1p+0f, 0.0f},
    {-0x1p+0f, 0x1.921fb6p+1f},
    {0x1.000002p+0f, NaN},
    {NaN, NaN},
};
// Large arguments level off at half pi, so 0x1.93e594p+99f and infinity expect the same float.
const OneCase atanCases[] = {
    {-0x1.1ad646p-4f, -0x1.1a6386p-4f},
    {0.0f, 0.0f},
    {-0.0f, -0.0f},
    {0x1p-149f, 0x1p-149f},
    {0x1p-4f, 0x1.ff55bcp-5f},
    {0x1p+0f, 0x1.921fb6p-1f},
    {-0x1p+0f, -0x1.921fb6p-1f},
    {0x1p+4f, 0x1.822508p+0f},
    {0x1.93e594p+99f, 0x1.921fb6p+0f},
    {Inf, 0x1.921fb6p+0f},
    {-Inf, -0x1.921fb6p+0f},
    {NaN, NaN},
};
// The rows straddle both ends of the range. 0x1.62e42ep+6f, about 88.72, is still finite but 89
// overflows to infinity. At the bottom, -103.5 gives a value above half the smallest subnormal and
// rounds up to it, while -104 falls below half and gives zero.
const OneCase expCases[] = {
    {0.0f, 0x1p+0f},
    {-0.0f, 0x1p+0f},
    {0x1p-149f, 0x1p+0f},
    {0x1.b7cdfep-34f, 0x1p+0f},
    {0x1p+0f, 0x1.5bf0a8p+1f},
    {-0x1p+0f, 0x1.78b564p-2f},
    {0x1.62e42ep+6f, 0x1.ffff08p+127f},
    {0x1.64p+6f, Inf},
    {-0x1.5d58ap+6f, 0x1.ffff98p-127f},
    {-0x1.9ep+6f, 0x1p-149f},
    {-0x1.ap+6f, 0.0f},
    {-0x1.9p+7f, 0.0f},
    {Inf, Inf},
    {-Inf, 0.0f},
    {NaN, NaN},
};
// Whole exponents must come out exact, down to -149, the smallest subnormal. For -150 the exact
// value is half of that, a tie between it and zero, which goes to the even neighbour, zero.
const OneCase exp2Cases[] = {
    {0x1.853a6ep-9f, 0x1.00870ap+0f},
    {-0x1.e7526ep-6f, 0x1.f58d62p-1f},
    {0.0f, 0x1p+0f},
    {0x1p+0f, 0x1p+1f},
    {0x1.4p+3f, 0x1p+10f},
    {0x1p-1f, 0x1.6a09e6p+0f},
    {-0x1p+0f, 0x1p-1f},
    {-0x1.f8p+6f, 0x1p-126f},
    {-0x1.2ap+7f, 0x1p-149f},
    {-0x1.2cp+7f, 0.0f},
    {0x1.fffffep+6f, 0x1.ffff4ep+127f},
    {0x1p+7f, Inf},
    {-0x1.333334p-2f, 0x1.9fdf8cp-1f},
    {Inf, Inf},
    {-Inf, 0.0f},
    {NaN, NaN},
};
// Beside 1 the logarithm is nearly the argument's distance from 1, so an error harmless elsewhere
// would swamp it. Both zeros give minus infinity, and negative arguments NaN.
const OneCase logCases[] = {
    {0x1.827a74p-7f, -0x1.1c2b1ep+2f},
    {0x1.6351d8p+95f, 0x1.08b512p+6f},
    {0x1p+0f, 0.0f},
    {0x1p+1f, 0x1.62e43p-1f},
    {0x1p-1f, -0x1.62e43p-1f},
    {0x1.5bf0a8p+1f, 0x1.fffffep-1f},
    {0x1p-149f, -0x1.9d1dap+6f},
    {0x1.16c2p-133f, -0x1.7069e4p+6f},
    {0x1.fffffep+127f, 0x1.62e43p+6f},
    {0x1.000002p+0f, 0x1.fffffep-24f},
    {0x1.fffffep-1f, -0x1p-24f},
    {0x1p+3f, 0x1.0a2b24p+1f},
    {0x1.8p+1f, 0x1.193ea8p+0f},
    {0.0f, -Inf},
    {-0.0f, -Inf},
    {-0x1p+0f, NaN},
    {Inf, Inf},
    {NaN, NaN},
};
// Powers of two must give whole numbers exactly, subnormals included: 0x1p-149f gives -149. The
// largest float is so near 2 to the 128th that its result rounds to 128.
const OneCase log2Cases[] = {
    {0x1p+0f, 0.0f},
    {0x1p+1f, 0x1p+0f},
    {0x1p-1f, -0x1p+0f},
    {0x1.5bf0a8p+1f, 0x1.715476p+0f},
    {0x1p-149f, -0x1.2ap+7f},
    {0x1.16c2p-133f, -0x1.09c118p+7f},
    {0x1.fffffep+127f, 0x1p+7f},
    {0x1.000002p+0f, 0x1.715474p-23f},
    {0x1.fffffep-1f, -0x1.715478p-24f},
    {0x1p+3f, 0x1.8p+1f},
    {0x1.8p+1f, 0x1.95c01ap+0f},
    {0.0f, -Inf},
    {-0.0f, -Inf},
    {-0x1p+0f, NaN},
    {Inf, Inf},
    {NaN, NaN},
};
// An exponent of zero, or a base of 1, gives 1 even beside a NaN. A negative base needs a whole
// exponent, whose oddness decides the sign: -2 cubed is -8, but its square root is NaN. The row
// with exponent 0x1.312dp+23f, ten million, multiplies any error in the base's logarithm by as
// much.
const PairCase powCases[] = {
    {0x1p+1f, 0x1.4p+3f, 0x1p+10f},
    {0x1p+1f, 0x1p-1f, 0x1.6a09e6p+0f},
    {0x1.4p+3f, -0x1p+1f, 0x1.47ae14p-7f},
    {-0x1p+1f, 0x1.8p+1f, -0x1p+3f},
    {-0x1p+1f, 0x1p-1f, NaN},
    {0.0f, -0x1p+0f, Inf},
    {-0.0f, -0x1p+0f, -Inf},
    {-0.0f, 0x1.8p+1f, -0.0f},
    {-0.0f, 0x1p+1f, 0.0f},
    {0x1p+0f, NaN, 0x1p+0f},
    {NaN, 0.0f, 0x1p+0f},
    {-0x1p+0f, Inf, 0x1p+0f},
    {0x1p-1f, Inf, 0.0f},
    {0x1p-1f, -Inf, Inf},
    {-Inf, 0x1.8p+1f, -Inf},
    {-Inf, -0x1.8p+1f, -0.0f},
    {0x1p+1f, 0x1p+7f, Inf},
    {0x1p+1f, -0x1.2ap+7f, 0x1p-149f},
    {0x1.000002p+0f, 0x1.312dp+23f, 0x1.a5a0bcp+1f},
    {0x1.333334p-2f, 0x1.4p+1f, 0x1.93d32ep-5f},
    {0x1.666666p-1f, -0x1.0a6666p+5f, 0x1.192aeep+17f},
};
// An infinite side wins even over a NaN. Two smallest subnormals give 1.41 times that subnormal,
// which rounds back to it, so squaring them in float, which yields zero, would fail.
const PairCase hypotCases[] = {
    {0x1.8p+1f, 0x1p+2f, 0x1.4p+2f},
    {0.0f, -0.0f, 0.0f},
    {Inf, NaN, Inf},
    {NaN, 0x1p+0f, NaN},
    {0x1p-149f, 0x1p-149f, 0x1p-149f},
    {0x1.fffffep+127f, 0x1.fffffep+127f, Inf},
    {0x1p+0f, 0x1.5798eep-27f, 0x1p+0f},
    {0x1.79ca1p-67f, 0x1.1b578cp-65f, 0x1.2aab2ep-65f},
    {-0x1.4p+2f, 0x1.8p+3f, 0x1.ap+3f},
    {0x1p+0f, 0x1p+0f, 0x1.6a09e6p+0f},
    {0x1.99999ap-4f, 0x1.666666p-1f, 0x1.6a09e6p-1f},
};
// The signs of zeros choose the quadrant: y of 0 with x of -0 gives pi, and with x of +0 gives 0.
// For y of 3 and x of -4 the result is pi less 0.6435, or about 2.498.
const PairCase atan2Cases[] = {
    {0.0f, 0.0f, 0.0f},
    {-0.0f, 0.0f, -0.0f},
    {0.0f, -0.0f, 0x1.921fb6p+1f},
    {-0.0f, -0.0f, -0x1.921fb6p+1f},
    {0.0f, -0x1p+0f, 0x1.921fb6p+1f},
    {0x1p+0f, 0.0f, 0x1.921fb6p+0f},
    {-0x1p+0f, -0.0f, -0x1.921fb6p+0f},
    {0x1p+0f, Inf, 0.0f},
    {0x1p+0f, -Inf, 0x1.921fb6p+1f},
    {-0x1p+0f, -Inf, -0x1.921fb6p+1f},
    {Inf, Inf, 0x1.921fb6p-1f},
    {-Inf, -Inf, -0x1.2d97c8p+1f},
    {Inf, -0x1.8p+1f, 0x1.921fb6p+0f},
    {NaN, 0x1p+0f, NaN},
    {0x1p+0f, NaN, NaN},
    {0x1.8p+1f, -0x1p+2f, 0x1.3fc176p+1f},
    {0x1p-149f, 0x1.fffffep+127f, 0.0f},
    {-0x1.fffffep+127f, 0x1p-149f, -0x1.921fb6p+0f},
    {0x1p+0f, 0x1p+0f, 0x1.921fb6p-1f},
    {-0x1.99999ap-4f, -0x1.333334p-2f, -0x1.68f096p+1f},
    {0x1.4p+1f, 0x1.0624dep-10f, 0x1.92057ep+0f},
};

std::string bitsOf(float value) {
    // Default decimal output has six digits, which would print neighbouring floats alike; hexfloat
    // shows every bit. Inserting into a temporary stream returns the stream's own type, so str()
    // can be called on it.
    return std::isnan(value) ? "NaN" : (std::ostringstream() << std::hexfloat << value).str();
}

void expectNearest(float result, float expected, const std::string& call) {
    // Plain equality would accept -0 for 0 and reject every NaN, so bits are compared, except that
    // a NaN of any sign or payload matches an expected NaN.
    const bool same = std::isnan(expected)
                          ? std::isnan(result)
                          : std::bit_cast<std::uint32_t>(result) == std::bit_cast<std::uint32_t>(expected);
    EXPECT_TRUE(same) << call << " = " << bitsOf(result) << ", not " << bitsOf(expected);
}

// The pointer's type selects the float version of a function that also takes doubles, and tells
// this overload from the one for two arguments.
void expectRounded(const char* name, float (*function)(float), std::span<const OneCase> cases) {
    // The inner brackets make a std::string first; name + "(" alone would try to add two pointers
    // and not compile.
    for (const OneCase& c : cases) expectNearest(function(c.x), c.expected, name + ("(" + bitsOf(c.x) + ")"));
}

void expectRounded(const char* name, float (*function)(float, float), std::span<const PairCase> cases) {
    for (const PairCase& c : cases)
        expectNearest(function(c.a, c.b), c.expected, name + ("(" + bitsOf(c.a) + ", " + bitsOf(c.b) + ")"));
}

TEST(Functions, AreCorrectlyRoundedAtHardAndSpecialArguments) {
    expectRounded("sin", maths::sin, sinCases);
    expectRounded("cos", maths::cos, cosCases);
    expectRounded("tan", maths::tan, tanCases);
    expectRounded("asin", maths::asin, asinCases);
    expectRounded("acos", maths::acos, acosCases);
    expectRounded("atan", maths::atan, atanCases);
    expectRounded("atan2", maths::atan2, atan2Cases);
    expectRounded("exp", maths::exp, expCases);
    expectRounded("exp2", maths::exp2, exp2Cases);
    expectRounded("log", maths::log, logCases);
    expectRounded("log2", maths::log2, log2Cases);
    expectRounded("pow", maths::pow, powCases);
    expectRounded("hypot", maths::hypot, hypotCases);
}

// The sound synthesiser's oscillators turn by these; they need not be correctly rounded, only close and the same
// everywhere.
TEST(Functions, InDoublePrecisionLieWithinAUnitOrTwo) {
    for (double x : {0.001, 0.5, 1.0, 2.0, 3.0, 100.0, 1e6}) {
        // The bound scales with the result, as the spacing of doubles does: for x of 0.001 it is
        // about 4.4e-19. It covers the error of both sides, as the standard library's value is
        // itself rounded.
        EXPECT_NEAR(maths::sin(x), std::sin(x), 2 * std::abs(std::sin(x)) * 0x1p-52) << x;
        EXPECT_NEAR(maths::cos(x), std::cos(x), 2 * std::abs(std::cos(x)) * 0x1p-52) << x;
        // As x passes 1 the second argument turns from positive through zero to negative, so the
        // angle moves from the first quadrant over half pi into the second.
        EXPECT_NEAR(maths::atan2(x, 1 - x), std::atan2(x, 1 - x), 2 * std::abs(std::atan2(x, 1 - x)) * 0x1p-52) << x;
        EXPECT_NEAR(maths::pow(x, 0.37), std::pow(x, 0.37), 2 * std::pow(x, 0.37) * 0x1p-52) << x;
    }
}

} // namespace
} // namespace engine
