// The synthetic gp2.exe files keep the promises the engine tests rely on.
#include "fixtures/Gp2Image.h"

#include <gtest/gtest.h>

#include <set>

TEST(Gp2FixtureTest, ImagesHaveTheEditionSizesAndWellFormedTextRecords)
{
    // Expected byte count of each edition's image, indexed by edition, so it needs one entry for
    // each of the fixtures::Gp2Editions editions.
    const std::uint32_t sizes[] = {5702937, 5705385, 5707369, 5706553, 5707881};
    for (int edition = 0; edition < fixtures::Gp2Editions; ++edition) {
        SCOPED_TRACE(edition);
        const fixtures::Gp2Image image = fixtures::MakeGp2(edition, 9);
        EXPECT_EQ(image.bytes.size(), sizes[edition]);
        std::set<std::pair<std::size_t, bool>> kinds;
        // The walk begins at the edition's first text; each record must start on the byte after
        // the previous record's Y' byte.
        std::uint32_t p = fixtures::Gp2LcdTextStart(edition);
        for (const fixtures::Gp2LcdText& t : image.lcdTexts) {
            EXPECT_EQ(t.start, p);
            for (std::size_t i = 0; i < t.text.size(); ++i) EXPECT_EQ(image.bytes[p + i], static_cast<std::uint8_t>(t.text[i]));
            EXPECT_EQ(image.bytes[p + t.text.size()], 0);
            EXPECT_EQ(image.bytes[p + t.text.size() + 1] == 255, t.escaped);
            // X follows the NUL, or the 255 escape byte when there is one: an escaped
            // three-character text at p has its NUL at p+3, its escape at p+4 and X at p+5.
            EXPECT_EQ(t.position.x.offset, p + t.text.size() + (t.escaped ? 2 : 1));
            kinds.insert({t.text.size(), t.escaped});
            p = t.position.yPrime.offset + 1;
        }
        EXPECT_EQ(kinds.size(), 48u); // lengths 0 to 23, each with and without escape byte
    }
    // The same two arguments give the same bytes, and a change in the second argument alone gives
    // other bytes.
    EXPECT_TRUE(fixtures::MakeGp2(1, 4).bytes == fixtures::MakeGp2(1, 4).bytes);
    EXPECT_FALSE(fixtures::MakeGp2(1, 4).bytes == fixtures::MakeGp2(1, 5).bytes);
}
