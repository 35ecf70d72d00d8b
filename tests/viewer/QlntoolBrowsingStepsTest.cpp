// qlntool run: the read-out under the pointer, the navigator clicked, the reload, the layers
// shown and the colour key, as steps.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "QlntoolRun.h"
#include "TestBoards.h"
#include "viewer/WindowLayout.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Runs qlntool on a board file in a temporary directory and checks the JSON state it prints after
// the steps. Where a test has to point at a pin, a nail or a part, a first run gives the
// reference: positions read from its output become the coordinates of a pointer step in a later
// run. This holds only while the later run has reached the same view before that step, so any
// steps that move the view are repeated ahead of it.
class QlntoolBrowsing : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, because members are initialised in order of declaration and the file is
    // written into that directory.
    QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());

    // The first record of an array with this text in a field: {x, y}.
    static std::pair<double, double> at(const RunResult& r, const char* array, const char* field,
                                        const char* text) {
        for (const QJsonValue& v : r.json[QLatin1String(array)].toArray()) {
            const QJsonObject o = v.toObject();
            if (o[QLatin1String(field)].toString() == QLatin1String(text))
                return {o[QStringLiteral("x")].toDouble(), o[QStringLiteral("y")].toDouble()};
        }
        // A fatal assertion cannot be used in a function that returns a value, so a missing record
        // is reported here and the caller goes on with (0, 0).
        ADD_FAILURE() << "no " << text << " in " << array;
        return {};
    }
    // arg() writes a double with six significant digits, so 1234.567 becomes 1234.57: the step
    // points very near the computed position, not exactly at it.
    static QString pair(double x, double y) { return QStringLiteral("%1,%2").arg(x).arg(y); }
};

}  // namespace

TEST_F(QlntoolBrowsing, HoverReadsOutAPinANailAPartAndNothing) {
    const RunResult loaded = qlntoolRun(board, {});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.errors.toStdString();
    EXPECT_TRUE(loaded.json[QStringLiteral("hover")].isNull()) << "no hover step";
    const auto [nx, ny] = at(loaded, "topNails", "nail", "N1");
    // The middle of U1's box, between its two pins.
    QJsonObject u1;
    for (const QJsonValue& v : loaded.json[QStringLiteral("topParts")].toArray())
        if (v.toObject()[QStringLiteral("name")] == QStringLiteral("U1")) u1 = v.toObject();
    // A point over a pin would read out the pin, so the part alone is met only away from both.
    const double rx =
        (u1[QStringLiteral("x1")].toDouble() + u1[QStringLiteral("x2")].toDouble()) / 2;
    const double ry =
        (u1[QStringLiteral("y1")].toDouble() + u1[QStringLiteral("y2")].toDouble()) / 2;
    const struct {
        QString step;
        const char* hover;
    } cases[] = {
        {QStringLiteral("hover:") + pair(nx, ny), "Nail:N1  Type:P100  Grid:A1  Net:GND"},
        {QStringLiteral("hover:") + pair(rx, ry), "Part:U1"},
        {QStringLiteral("hover:10,10"), ""},
    };
    for (const auto& c : cases) {
        const RunResult r = qlntoolRun(board, {c.step});
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        EXPECT_EQ(r.json[QStringLiteral("hover")].toString(), QString::fromUtf8(c.hover));
        // Hovering fills only the hover value: the status text stays empty and the marks equal
        // those of the run without steps, where a click would change them.
        EXPECT_EQ(r.json[QStringLiteral("status")].toString(), QString()) << "no read-out";
        EXPECT_EQ(r.json[QStringLiteral("marks")], loaded.json[QStringLiteral("marks")]);
    }
}

TEST_F(QlntoolBrowsing, ANavigatorClickCentresTheViewThere) {
    // Both runs zoom in twice, so the position worked out from the first is still right when the
    // second clicks.
    const QStringList zoomed{QStringLiteral("zoom-in"), QStringLiteral("zoom-in")};
    const RunResult before = qlntoolRun(board, zoomed);
    ASSERT_EQ(before.exitCode, 0) << before.errors.toStdString();
    // Where the navigator shows pin U1.2: the frame's mapping, for the navigator the window
    // makes for a picture of 9000 x 6000 twips.
    const TwipsRect nav = placeNavigator(kNavigatorCreated, {0, kPictureCreated.top, 9000, 6000});
    const QJsonObject& j = before.json;
    const double scale = j[QStringLiteral("zoomScale")].toDouble();
    const auto [px, py] = at(before, "topPins", "net", "VCC");
    // The whole board takes 0.9 of the navigator each way, centred. A pin a quarter of the board's
    // width left of its centre has centerX - px = 0.25 * scale * boardWidth, so it is drawn at
    // (0.5 - 0.225) = 0.275 of the navigator's width.
    const double k = 0.9 / (scale * j[QStringLiteral("boardWidth")].toDouble());
    const double m = 0.9 / (scale * j[QStringLiteral("boardHeight")].toDouble());
    const double fx = (0.5 - (j[QStringLiteral("centerX")].toDouble() - px) * k) * nav.width;
    const double fy = (0.5 - (j[QStringLiteral("centerY")].toDouble() - py) * m) * nav.height;

    const RunResult r = qlntoolRun(board, zoomed + QStringList{"nav-click:" + pair(fx, fy)});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const auto [cx, cy] = at(r, "topPins", "net", "VCC");
    // (4500, 3000) is the middle of the 9000 x 6000 picture: the pin clicked in the navigator has
    // moved there, with the scale unchanged.
    EXPECT_NEAR(cx, 4500, 0.5);
    EXPECT_NEAR(cy, 3000, 0.5);
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")], j[QStringLiteral("zoomScale")]);
}

TEST_F(QlntoolBrowsing, ReloadKeepsTheViewOfTheSameBoard) {
    const QStringList steps{QStringLiteral("rotate"), QStringLiteral("zoom-in"),
                            QStringLiteral("turn"), QStringLiteral("pan:30,40"),
                            QStringLiteral("click:10,10")};
    const RunResult shown = qlntoolRun(board, steps);
    const RunResult reloaded = qlntoolRun(board, steps + QStringList{QStringLiteral("reload")});
    ASSERT_EQ(reloaded.exitCode, 0) << reloaded.errors.toStdString();
    for (const char* key : {"zoomScale", "showingTop", "centerX", "centerY"})
        EXPECT_NEAR(reloaded.json[QLatin1String(key)].toDouble(),
                    shown.json[QLatin1String(key)].toDouble(), 0.01)
            << key;
    // None of the values above tells of the rotation, so the place of a pin is compared too: it
    // would move if the reload dropped the quarter turn.
    EXPECT_NEAR(at(reloaded, "bottomPins", "net", "N1").first,
                at(shown, "bottomPins", "net", "N1").first, 0.01);
    EXPECT_EQ(reloaded.json[QStringLiteral("messages")], QJsonArray());
}

TEST_F(QlntoolBrowsing, HiddenLayersAndTheColourKey) {
    const RunResult loaded = qlntoolRun(board, {});
    EXPECT_EQ(loaded.json[QStringLiteral("shown")].toObject(),
              (QJsonObject{{"pins", true}, {"nails", true}, {"parts", true}, {"labels", true}}));
    EXPECT_FALSE(loaded.json.contains(QStringLiteral("colourKey")));
    const auto [px, py] = at(loaded, "topPins", "net", "VCC");
    // Hiding and showing layers leaves the view alone, so the pin's position from the first run
    // still holds. The labels are hidden and then shown, and end up shown because the steps run in
    // order.
    const RunResult r =
        qlntoolRun(board, {QStringLiteral("hide:pins"), QStringLiteral("hide:labels"),
                           QStringLiteral("show:labels"), "click:" + pair(px, py),
                           QStringLiteral("colour-key")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.json[QStringLiteral("shown")].toObject(),
              (QJsonObject{{"pins", false}, {"nails", true}, {"parts", true}, {"labels", true}}));
    EXPECT_EQ(r.json[QStringLiteral("status")].toString(), QStringLiteral("Part:U1"))
        << "the hidden pin is not picked: the part around it is";
    const QJsonArray key = r.json[QStringLiteral("colourKey")].toArray();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(key[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("white"));
    EXPECT_EQ(key[0].toObject()[QStringLiteral("colour")].toString(), QStringLiteral("#c0c0c0"));

    // An unknown layer name, and an argument to a step that takes none, are usage errors.
    EXPECT_EQ(qlntoolRun(board, {QStringLiteral("hide:vias")}).exitCode, 2);
    EXPECT_EQ(qlntoolRun(board, {QStringLiteral("reload:x")}).exitCode, 2);
}
