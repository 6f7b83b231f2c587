/*
 * Checks the helpers for binary values, colours, rectangles and Base64 against results worked out
 * by hand, including input that must be refused.
 */
#include "shell/EngineUtils.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(EngineUtils, VectorsAndRotationsAreStoredInOrderAndUnchanged) {
    BinaryWriter writer;
    EngineUtils::writeVector3(writer, {1, 2, 3});
    // Floats are stored with the lowest byte first: 1 is 0x3F800000 and becomes 0, 0, 0x80, 0x3F.
    EXPECT_EQ(writer.bytes(), (Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}));
    EngineUtils::writeQuaternion(writer, {4, 5, 6, 7});
    EngineUtils::writeVector2(writer, {8, Infinity});

    BinaryReader reader(writer.bytes());
    // The bytes carry no types. Nine floats written as 3 + 4 + 2 can be read as 4 + 3 + 2, and a
    // further read finds nothing left and throws.
    EXPECT_EQ(EngineUtils::readQuaternion(reader), (Quat{1, 2, 3, 4}));
    EXPECT_EQ(EngineUtils::readVector3(reader), (Vec3{5, 6, 7}));
    EXPECT_EQ(EngineUtils::readVector2(reader), (Vec2{8, Infinity}));
    EXPECT_THROW(EngineUtils::readVector2(reader), DataError);
}

TEST(EngineUtils, StepsColoursAndRectangles) {
    EXPECT_EQ(EngineUtils::minMove(-2, 0.5f), -0.5f);
    EXPECT_EQ(EngineUtils::minMove(0.2f, 0.5f), 0.2f);
    EXPECT_EQ(EngineUtils::ColorAlphaToHex(EngineUtils::hexToColor32(0xFF8000C0)), "#FF8000C0");
    // Scaling keeps the centre (4, 6): half of 4 by 8 is 2 by 4, with its corner at (3, 4).
    EXPECT_EQ(EngineUtils::scaleRect({2, 2, 4, 8}, 0.5f), (Rect{3, 4, 2, 4}));
    EXPECT_EQ(EngineUtils::expandRect({2, 2, 4, 8}, 1, 2), (Rect{1, 0, 6, 12}));
    EXPECT_EQ(EngineUtils::transformRect({1, 2, 3, 4}, Affine::from({10, 0, 0}, {}, {2, 1, 1})), (Rect{12, 2, 6, 4}));
}

TEST(EngineUtils, Base64) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\u00ff?>>>", "w78/Pj4+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EngineUtils::Base64Encode(plain), encoded);
        EXPECT_EQ(EngineUtils::Base64Decode(encoded), plain);
    }
    // This variant writes - where the standard alphabet has /, which is why the plain decoder
    // refuses the same text below.
    EXPECT_EQ(EngineUtils::Base64VellEncode("???"), "Pz8-");
    EXPECT_EQ(EngineUtils::Base64VellDecode("Pz8-"), "???");
    for (const char* malformed : {"Zg", "Z===", "Z=g=", "Pz8-"})
        EXPECT_THROW(EngineUtils::Base64Decode(malformed), DataError) << malformed;
}

} // namespace
} // namespace tolvane
