/*
 * Checks binary data, files, resources, archives and pictures by writing and reading back, and by
 * feeding in what is damaged or missing. BinaryReader reports bad data by throwing DataError,
 * while the others return false or an empty result. Tests that write files first make a
 * TempDataFolder, which Files::dataPath then leads into.
 */
#include "engine/io/Archive.h"
#include "engine/io/Binary.h"
#include "engine/io/Picture.h"
#include "engine/io/Resources.h"
#include "tests/support/TempDataFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(Binary, WritesLittleEndianAndSevenBitLengths) {
    BinaryWriter writer;
    // -2 becomes FE FF FF FF, and 1.0f, which is 3F800000, is written from its low end. The length
    // 300 is 2 * 128 + 44: the low seven bits come first as 44 + 128 = AC, where the high bit says
    // that more follows, and then 02.
    writer.writeInt32(-2);
    writer.writeFloat(1);
    writer.writeString(std::string(300, 'a'));
    EXPECT_THAT(Bytes(writer.bytes().begin(), writer.bytes().begin() + 11),
                ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 0xAC, 0x02, 'a'));

    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readFloat(), 1);
    EXPECT_EQ(reader.readString(), std::string(300, 'a'));
    // Everything has been read by now, so one more byte must throw.
    EXPECT_THROW(reader.readBool(), DataError);
}

TEST(Binary, RefusesAbsurdLengths) {
    // The first length is far beyond the data, the second never ends because each byte announces
    // another, and the third claims 9 where fewer bytes are left.
    for (const Bytes& bytes : {Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1}, Bytes(8, 0x80), Bytes{9, 0, 0, 0, 1}}) {
        EXPECT_THROW(BinaryReader(bytes).readString(), DataError);
        EXPECT_THROW(BinaryReader(bytes).readCount(), DataError);
    }
}

TEST(Files, ReplaceNeverWritesIntoTheOldFile) {
    const TempDataFolder folder;
    const std::string path = Files::dataPath("new/folder/file"), link = Files::dataPath("link");
    // The folders on the way don't exist yet, so replace has to make them.
    ASSERT_TRUE(Files::replace(path, "old and long"));
    // The hard link holds on to the old file. If replace wrote into that file instead of putting a
    // new one in its place, the link would show the new text too.
    std::filesystem::create_hard_link(path, link);
    ASSERT_TRUE(Files::replace(path, "new"));
    EXPECT_EQ(Files::readText(path), "new");
    EXPECT_EQ(Files::readText(link), "old and long");
}

TEST(Files, FailuresAreReportedAndLeaveNothingBehind) {
    const TempDataFolder folder;
    const std::string taken = Files::dataPath("taken");
    ASSERT_TRUE(Files::makeFolders(taken));
    // A folder has this name, so the replacement must fail. The empty list below shows that no
    // half-made file stays behind, and that folders aren't listed.
    EXPECT_FALSE(Files::replace(taken, "text"));
    EXPECT_FALSE(Files::read(taken));
    EXPECT_FALSE(Files::remove(Files::dataPath("missing")));
    EXPECT_TRUE(Files::list(folder.path()).empty());
    EXPECT_TRUE(Files::list(Files::dataPath("missing")).empty());
}

TEST(Files, ListsBySuffixOldestFirst) {
    const TempDataFolder folder;
    // Times are set a second apart, because files written this quickly could share one. The order
    // differs from that of the names, so sorting by name would fail.
    auto time = std::filesystem::file_time_type::clock::now();
    for (const char* name : {"b.jpg", "c.jpg", "c.jpg.meta", "a.jpg"}) {
        Files::replace(Files::dataPath(name), "");
        std::filesystem::last_write_time(Files::dataPath(name), time += std::chrono::seconds(1));
    }
    const auto named = [](const char* name) { return Field(&Files::Entry::name, name); };
    EXPECT_THAT(Files::list(folder.path(), ".jpg"), ElementsAre(named("b.jpg"), named("c.jpg"), named("a.jpg")));
}

TEST(Resources, LieBesideTheProgramAndNeedNoExtension) {
    ASSERT_TRUE(Resources::text("Languages/English"));
    EXPECT_EQ(Resources::text("Languages/English"), Resources::text("Languages/English.yaml"));
    // Only the extension may be left out. The beginning of a name finds nothing, and neither does
    // a folder.
    EXPECT_FALSE(Resources::text("Languages/Eng"));
    EXPECT_FALSE(Resources::exists("Languages"));
}

TEST(Archive, ReadsWhatItWroteAndNothingDamaged) {
    const TempDataFolder folder;
    const std::string path = Files::dataPath("hints.zip");
    EXPECT_FALSE(Archive::open(path));
    ASSERT_TRUE(Archive::write(path, {}));
    EXPECT_TRUE(Archive::open(path).value().names().empty());

    const Archive::Entry entries[] = {{"full", Bytes(5000, 7)}, {"empty", {}}};
    ASSERT_TRUE(Archive::write(path, entries));
    const Archive archive = Archive::open(path).value();
    EXPECT_THAT(archive.names(), ElementsAre("full", "empty"));
    EXPECT_EQ(archive.read("full"), entries[0].content);
    // An empty entry gives empty bytes, which is not the same as the missing entry's no result.
    EXPECT_EQ(archive.read("empty"), Bytes());
    EXPECT_FALSE(archive.read("missing"));

    constexpr std::size_t ChecksumOffset = 16;
    Bytes file = Files::read(path).value();
    // In a zip file PK\1\2 starts an entry in the central directory, with the CRC-32 16 bytes in.
    // The first match belongs to "full". With one bit flipped the archive still opens, but the
    // content no longer fits its checksum and must not be handed out.
    file[asText(file).find("PK\1\2") + ChecksumOffset] ^= 1;
    Files::replace(path, file);
    EXPECT_FALSE(Archive::open(path).value().read("full"));
}

Picture redAboveBlue() {
    // The blue is half transparent, so the PNG comparison covers alpha as well. Half of the pixels
    // are exactly the first 32 rows.
    Picture picture = Picture::filled(33, 64, {0, 0, 255, 128});
    std::fill_n(picture.pixels.begin(), picture.pixels.size() / 2, Color32{255, 0, 0});
    return picture;
}

TEST(Picture, SurvivesEncoding) {
    EXPECT_EQ(Picture::decode(redAboveBlue().encodePng()), redAboveBlue());

    const Picture lossy = Picture::decode(redAboveBlue().encodeJpeg()).value();
    EXPECT_EQ(std::pair(lossy.width, lossy.height), std::pair(33, 64));
    // JPEG changes colours slightly, so these points lie well away from the border between the
    // halves and are compared with some slack.
    EXPECT_GT(lossy.at(5, 5).r, 240);
    EXPECT_LT(lossy.at(5, 5).b, 15);
    EXPECT_GT(lossy.at(5, 60).b, 240);
}

TEST(Picture, RefusesWhatIsTooLargeCutShortOrNoPicture) {
    for (const Bytes& file : {redAboveBlue().encodePng(), redAboveBlue().encodeJpeg()}) {
        // The limit applies to the longer side: the picture is 33 by 64, so 64 lets it through and
        // 63 doesn't.
        EXPECT_TRUE(Picture::decode(file, 64));
        EXPECT_FALSE(Picture::decode(file, 63));
        for (std::size_t length = 0; length < 60; ++length) EXPECT_FALSE(Picture::decode(ByteView(file).first(length)));
    }
    EXPECT_FALSE(Picture::decode(asBytes("<html>Not found</html>")));
}

} // namespace
} // namespace engine
