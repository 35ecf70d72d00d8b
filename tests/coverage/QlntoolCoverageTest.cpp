// qlntool coverage of the sample board, checked against the definitions worked straight from the
// sample's description (examples/sample.json): every pair of nails, file coordinates, no model.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "CoverageBoards.h"
#include "QlntoolRun.h"
#include "jet/Description.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// What one run of the tool leaves behind, with the two streams kept apart so that a test can tell
// a report from an error message. json() parses out anew on each call and gives an empty object
// when out holds no JSON object.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QString errors;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Waits up to 30 seconds. A timeout is recorded with EXPECT, so the function still returns and the
// caller's check of exitCode follows. The arguments go over as a list, without a shell, so a path
// needs no quoting.
ToolRun qlntoolCoverage(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"),
            QStringList{QStringLiteral("coverage")} + args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

const QString kSample = QStringLiteral(QUILLON_BIN_DIR "/../examples/sample.qln");

// A numeric cell may be held as a double or as a qint64, and both are read as double. Another kind
// of value makes std::get throw std::bad_variant_access, which fails the test instead of yielding
// a wrong number.
double number(const jet::Value& v) {
    return std::holds_alternative<double>(v) ? std::get<double>(v) : double(std::get<qint64>(v));
}
QString text(const jet::Value& v) {
    return std::get<QString>(v);
}

struct Nail {
    double x, y;
    QString name;
};

// What the figures must be, from the description's rows.
struct Expected {
    std::map<QString, int> pins;                   // by net
    // Holds just the nets that have both a counted pin and a nail with a side, so a net of pins
    // that is missing here is an unprobed one.
    std::map<QString, std::pair<int, int>> nails;  // top, bottom by net of a pin
    // Index 0 is the top, 1 the bottom, in row order. Nails on nets without a pin are here too,
    // because spacing concerns nails whatever their net.
    std::vector<Nail> faces[2];
};

Expected fromDescription() {
    Expected e;
    for (const jet::Table& t :
         jet::readDescription(QStringLiteral(QUILLON_SOURCE_DIR "/examples/sample.json"))) {
        if (t.name == QLatin1String("pin")) {
            for (const auto& r : t.rows) {
                const double layer = number(r[3]);
                if ((layer == 0 || layer == 1 || layer == 2) && !text(r[5]).isEmpty())
                    ++e.pins[text(r[5])];
            }
        }
    }
    // A second pass over the description, because the nails are checked against the full set of
    // pin nets; in one pass the result would depend on which table comes first.
    for (const jet::Table& t :
         jet::readDescription(QStringLiteral(QUILLON_SOURCE_DIR "/examples/sample.json"))) {
        if (t.name != QLatin1String("Nail")) continue;
        for (const auto& r : t.rows) {
            const QString tb = text(r[6]);
            if (tb != QLatin1String("(T)") && tb != QLatin1String("(B)")) continue;
            const int face = tb == QLatin1String("(T)") ? 0 : 1;
            e.faces[face].push_back({number(r[0]), number(r[1]), text(r[3])});
            // count rather than operator[], which would add the net with 0 pins and so raise the
            // expected number of nets.
            if (e.pins.count(text(r[4]))) {
                auto& n = e.nails[text(r[4])];
                ++(face == 0 ? n.first : n.second);
            }
        }
    }
    return e;
}

double distance(const Nail& a, const Nail& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

TEST(QlntoolCoverage, SampleBoardAsJson) {
    const Expected e = fromDescription();
    const ToolRun run = qlntoolCoverage({kSample, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject j = run.json();

    int probed = 0, top = 0, bottom = 0, both = 0, multi = 0;
    // Pin counts are stored negated so that a plain ascending sort puts the most pins first and
    // equal counts in name order: 5 and 2 pins are held as -5 and -2, and -5 sorts first.
    std::vector<std::pair<int, QString>> unprobed;
    for (const auto& [net, pins] : e.pins) {
        const auto it = e.nails.find(net);
        const auto [t, b] = it == e.nails.end() ? std::pair(0, 0) : it->second;
        if (t + b >= 2) ++multi;
        if (t + b == 0) {
            unprobed.emplace_back(-pins, net);
            continue;
        }
        ++probed;
        // The conditional picks which counter to raise. t + b is above 0 here, so when t is 0 the
        // nails must be at the bottom; t = 2, b = 0 raises top, t = 1, b = 1 raises both.
        ++(t && b ? both : t ? top : bottom);
    }
    std::sort(unprobed.begin(), unprobed.end());
    EXPECT_EQ(j[QStringLiteral("nets")].toInt(), int(e.pins.size()));
    EXPECT_EQ(j[QStringLiteral("probedNets")].toInt(), probed);
    EXPECT_DOUBLE_EQ(j[QStringLiteral("coverage")].toDouble(),
                     double(probed) / double(e.pins.size()));
    EXPECT_EQ(j[QStringLiteral("probedFrom")].toObject(),
              (QJsonObject{{"top", top}, {"bottom", bottom}, {"both", both}}));
    EXPECT_EQ(j[QStringLiteral("multiNailNets")].toInt(), multi);
    QJsonArray unprobedJson;
    for (const auto& [minusPins, net] : unprobed)
        unprobedJson.append(QJsonObject{{"net", net}, {"pins", -minusPins}});
    EXPECT_EQ(j[QStringLiteral("unprobedNets")].toArray(), unprobedJson);
    EXPECT_EQ(j[QStringLiteral("orphanNails")].toArray(),
              QJsonArray{});  // every nail on a pin's net

    // Spacing: each nail's nearest neighbour, every pair looked at.
    int classes[4] = {0, 0, 0, 0};
    std::vector<double> pairs;
    // Keyed by the two names in record order, one map for each face, since a name could occur on
    // both. Should two pairs of a face share their names, the later distance replaces the earlier.
    std::map<std::pair<QString, QString>, double> byNames[2];
    for (int f = 0; f < 2; ++f) {
        const auto& nails = e.faces[f];
        for (size_t a = 0; a < nails.size(); ++a) {
            // A nail alone on its face keeps infinity and so falls in the widest class.
            double nearest = INFINITY;
            for (size_t b = 0; b < nails.size(); ++b) {
                if (a == b) continue;
                const double d = distance(nails[a], nails[b]);
                nearest = std::min(nearest, d);
                if (a < b) {
                    pairs.push_back(d);
                    byNames[f][{nails[a].name, nails[b].name}] = d;
                }
            }
            const double mil = nearest * 1000;
            // Each bound is lowered by 1e-6 mil, so rounding in the distance can't drop a nail by
            // a class: 49.9999999 mil still counts as 50.
            ++classes[mil >= 100 - 1e-6 ? 0 : mil >= 75 - 1e-6 ? 1 : mil >= 50 - 1e-6 ? 2 : 3];
        }
    }
    EXPECT_EQ(j[QStringLiteral("spacing")].toObject(), (QJsonObject{{"atLeast100", classes[0]},
                                                                    {"from75", classes[1]},
                                                                    {"from50", classes[2]},
                                                                    {"below50", classes[3]}}));
    std::sort(pairs.begin(), pairs.end());
    const QJsonArray closest = j[QStringLiteral("closestPairs")].toArray();
    ASSERT_EQ(closest.size(), 20);
    for (qsizetype i = 0; i < closest.size(); ++i) {
        const QJsonObject p = closest[i].toObject();
        const int f = p[QStringLiteral("face")].toString() == QLatin1String("top") ? 0 : 1;
        const double d = p[QStringLiteral("distance")].toDouble();
        // Compared by rank with pairs, which holds both faces' distances sorted together. Equal
        // distances may come in either order, so the names are checked apart from the rank.
        EXPECT_NEAR(d, pairs[size_t(i)], 1e-9) << i;
        // The pair named is that far apart, in record order.
        const auto named =
            byNames[f].find({p[QStringLiteral("a")].toString(), p[QStringLiteral("b")].toString()});
        ASSERT_NE(named, byNames[f].end()) << i;
        EXPECT_NEAR(named->second, d, 1e-9) << i;
        if (i > 0) {
            EXPECT_NE(closest[i], closest[i - 1]);
        }
    }
}

TEST(QlntoolCoverage, TextCsvAndFailures) {
    const ToolRun plain = qlntoolCoverage({kSample});
    ASSERT_EQ(plain.exitCode, 0);
    const QJsonObject j = qlntoolCoverage({kSample, QStringLiteral("--json")}).json();
    const QString summary = QStringLiteral("%1 of %2 nets probed")
                                .arg(j[QStringLiteral("probedNets")].toInt())
                                .arg(j[QStringLiteral("nets")].toInt());
    EXPECT_TRUE(QString::fromUtf8(plain.out).contains(summary)) << plain.out.toStdString();

    const ToolRun csv = qlntoolCoverage({QStringLiteral("--csv"), kSample});
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_TRUE(csv.out.startsWith("net,pins,nails top,nails bottom,probed\r\n"));
    // One line for each net and one for the header. The count also needs the last line to end in a
    // line break, and leaves no room for extra ones.
    EXPECT_EQ(csv.out.count("\r\n"), j[QStringLiteral("nets")].toInt() + 1);

    // A failed read: load's message and exit code, under error with --json, on stderr otherwise.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.qln"));
    const ToolRun failed = qlntoolCoverage({missing, QStringLiteral("--json")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.json()[QStringLiteral("error")].toString(),
              QStringLiteral("Can't find the file ") + missing);
    const ToolRun failedText = qlntoolCoverage({missing});
    EXPECT_EQ(failedText.exitCode, 1);
    EXPECT_TRUE(failedText.out.isEmpty());
    EXPECT_TRUE(failedText.errors.contains(QStringLiteral("Can't find the file ") + missing));

    // Exit code 2 is for a wrong command line, apart from the 1 of a failed read: no file, two
    // files, two formats at once, an unknown option.
    for (const QStringList& wrong :
         {QStringList{}, QStringList{kSample, kSample},
          QStringList{kSample, QStringLiteral("--json"), QStringLiteral("--csv")},
          QStringList{kSample, QStringLiteral("--xml")}})
        EXPECT_EQ(qlntoolCoverage(wrong).exitCode, 2) << wrong.join(QLatin1Char(' ')).toStdString();
}

// A net name with an escape sequence reaches the terminal as text, not as a command.
TEST(QlntoolCoverage, TextShowsControlCharactersEscaped) {
    BoardSpec s = handBoard();
    s.pins.push_back({3.6, 1.0, 7, 1, "7", "EVIL\x1b[2J", "J1", "(T)"});
    QTemporaryDir dir;
    const ToolRun run = qlntoolCoverage({writeBoard(dir, QStringLiteral("b.qln"), s)});
    ASSERT_EQ(run.exitCode, 0);
    // The raw byte 0x1B must be gone; in its place stand the four characters \x1b, with the rest
    // of the name unchanged.
    EXPECT_FALSE(run.out.contains('\x1b'));
    EXPECT_TRUE(run.out.contains("EVIL\\x1b[2J"));
}

// The run steps of the coverage window's entries do what the written searches do when their
// answers are typed.
TEST(QlntoolCoverage, RunStepsAreTheWrittenSearches) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("hand.qln"), handBoard());
    // Each case pairs coverage steps with the steps that must give the same JSON. Entry numbers
    // count from 1, which is why coverage-pair:0 is refused below with exit code 2, while 99, a
    // valid number without an entry, is let through.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"coverage-unprobed:1"}, {"find-net:SIG_D"}},
        {{"coverage-unprobed:3"}, {"find-net:SIG_C"}},
        {{"coverage-orphan:3"}, {"find-nail:B5"}},
        {{"coverage-pair:1"}, {"find-nail:T1|T2"}},
        {{"coverage-pair:99", "zoom-in"}, {"zoom-in"}},  // past the list's end: nothing
    };
    for (const auto& [steps, written] : cases) {
        const RunResult chosen = qlntoolRun(board, steps);
        const RunResult typed = qlntoolRun(board, written);
        ASSERT_EQ(chosen.exitCode, 0) << chosen.errors.toStdString();
        EXPECT_EQ(chosen.json, typed.json) << steps.join(u' ').toStdString();
    }
    for (const char* wrong : {"coverage-pair:0", "coverage-pair:x", "coverage-orphan"})
        EXPECT_EQ(qlntoolRun(board, {QString::fromLatin1(wrong)}).exitCode, 2) << wrong;
}
