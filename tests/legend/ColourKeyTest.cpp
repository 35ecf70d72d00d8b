// The colour key: each colour once, named, with everything it marks, read from the tuning
// constants and the surfaces' colours.
#include <gtest/gtest.h>

#include "legend/ColourKey.h"
#include "model/Palette.h"

using namespace quillon;

namespace {

// The colour asked for is rebuilt with full alpha, so its own alpha plays no part, while an entry
// must be stored opaque to match. The pointer leads into key, which has to outlive it, and is null
// when no entry has the colour.
const ColourMeaning* entryOf(const std::vector<ColourMeaning>& key, QRgb colour) {
    for (const ColourMeaning& e : key)
        if (e.colour == qRgb(qRed(colour), qGreen(colour), qBlue(colour))) return &e;
    return nullptr;
}

}  // namespace

// The order of the entries is checked along with their content, since want is compared index by
// index. Changing a default in Settings can merge or split entries and so shift the rows after
// them.
TEST(ColourKey, EachColourOnceWithWhatItMeans) {
    const Settings settings;
    const auto key = colourKey(settings, qRgb(255, 255, 0), qRgb(255, 255, 255));
    const struct {
        QRgb colour;
        const char* name;
        const char* first;  // its first meaning
        int meanings;
    } want[] = {
        {qbColor(7), "white", "Pins and nails", 1},
        {qbColor(8), "grey", "Part boxes", 1},
        {qbColor(10), "green", "A pin or a nail picked with a click", 5},
        {qbColor(11), "cyan", "A search hit counted 1, 5, 9", 1},
        {qbColor(13), "magenta", "A search hit counted 3, 7, 11", 1},
        // The fourth search colour is the outline's red.
        {qbColor(12), "red", "A search hit counted 4, 8, 12", 2},
        {qRgb(255, 255, 0), "yellow", "Names: of marked pins", 2},
        {qRgb(255, 255, 255), "bright white", "The navigator's frame", 1},
    };
    // Fatal, because the loop uses positions in key to index want.
    ASSERT_EQ(key.size(), std::size(want));
    for (size_t i = 0; i < key.size(); ++i) {
        EXPECT_EQ(key[i].colour, want[i].colour) << i;
        EXPECT_EQ(key[i].name, QString::fromLatin1(want[i].name)) << i;
        // Each row of want asks for at least one meaning, so stopping here keeps first() from
        // being called on an empty list.
        ASSERT_EQ(key[i].meanings.size(), want[i].meanings) << key[i].name.toStdString();
        EXPECT_TRUE(key[i].meanings.first().startsWith(QString::fromLatin1(want[i].first)))
            << key[i].meanings.first().toStdString();
    }
    EXPECT_TRUE(entryOf(key, qbColor(12))
                    ->meanings.contains(
                        QStringLiteral("The board outline, in the picture and in the navigator")));
}

TEST(ColourKey, FollowsTheConstantsAndTheSurfacesColours) {
    Settings settings;
    // No findColors entry below is 9, so this colour keeps just its own two meanings, where the
    // default green gathers five.
    settings.pickColor = 9;  // blue
    settings.findColors = {1, 2, 3, 4};
    const auto key = colourKey(settings, qRgb(10, 20, 30), qRgb(255, 255, 0));
    const ColourMeaning* picked = entryOf(key, qbColor(9));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->name, QStringLiteral("blue"));
    EXPECT_EQ(picked->meanings,
              (QStringList{QStringLiteral("A pin or a nail picked with a click"),
                           QStringLiteral("Every pin and nail of the net found by Find Net")}));
    ASSERT_NE(entryOf(key, qbColor(3)), nullptr);  // findColors entry 2
    EXPECT_EQ(entryOf(key, qbColor(3))->meanings.size(), 2) << "top-face pins and count 2";
    const ColourMeaning* labels = entryOf(key, qRgb(10, 20, 30));
    ASSERT_NE(labels, nullptr);
    // 10, 20 and 30 are 0a, 14 and 1e in hexadecimal.
    EXPECT_EQ(labels->name, QStringLiteral("#0a141e")) << "no palette entry: its code";
    // The name goes with the colour value: yellow is the second surface colour here and the first
    // one in the test above.
    EXPECT_EQ(entryOf(key, qRgb(255, 255, 0))->name, QStringLiteral("yellow"));
}
