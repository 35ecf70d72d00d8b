/*
 * Builds the three tables of a made-up board in memory from a few counts and a seed. The part
 * count fixes a grid of cells and so the board's size; pins are then filled in part by part, and
 * nails are picked from the finished pin rows, so the pin table must be complete before the nail
 * loop starts. One Dice serves both loops, which makes the number and order of draws part of the
 * result: adding, dropping or moving a draw changes what follows it for the same seed.
 */
#include "jet/SyntheticBoard.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace quillon::jet {

namespace {

// Board units are inches, as in real board files: a pin circle is then 1/130 inch across its
// radius, and the viewer's zoom limits suit the boards.
constexpr double kCell = 0.4;  // board units a part gets on the grid
// Kept free on all four sides of the part grid.
constexpr double kMargin = 0.2;
// Small parts use this spacing; from seven pins across, pins move closer together so that the part
// stays inside its cell.
constexpr double kMaxPitch = 0.05;
constexpr double kGridPitch = 0.1;  // of the fixture's nail grid
constexpr double kStep = 0.001;     // nails off the pins are placed on a 1/1000 inch raster

// mt19937's output is fixed by the standard (its distributions are not), so boards are the same
// with every library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // Uses up one engine output, or none when n is 0, so a zero range also leaves the later draws
    // where they were.
    uint32_t below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(engine_() % n); }

private:
    std::mt19937 engine_;
};

// Columns are lettered as in a spreadsheet and rows count from 1: (0.25, 0.35) is column 2, row 3,
// named C4. Column 25 is Z and column 26 is AA, because the "- 1" lets the leading letter start
// again at A. Neither coordinate may be negative.
QString gridName(double x, double y) {
    int column = static_cast<int>(x / kGridPitch);
    QString letters;
    do {
        letters.prepend(QChar(u'A' + column % 26));
        column = column / 26 - 1;
    } while (column >= 0);
    return letters + QString::number(static_cast<int>(y / kGridPitch) + 1);
}

// The name prefix + (index + 1), made on first use.
const QString& cached(std::vector<QString>& names, std::size_t index, const char* prefix) {
    // Growing the vector moves its strings, so a returned reference holds only until a later call
    // with a larger index.
    if (index >= names.size()) names.resize(index + 1);
    QString& name = names[index];
    if (name.isNull()) name = QLatin1String(prefix) + QString::number(index + 1);
    return name;
}

Table outline(double width, double height, bool withGroup) {
    Table t{QStringLiteral("layout"),
            {{QStringLiteral("x"), ColumnType::Double},
             {QStringLiteral("y"), ColumnType::Double},
             {QStringLiteral("r"), ColumnType::Double}},
            {}};
    if (withGroup) t.columns.push_back({QStringLiteral("Group"), ColumnType::Long});
    // The first corner is repeated at the end to close the outline.
    const double corners[][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}};
    for (const auto& c : corners) {
        std::vector<Value> row{c[0], c[1], 0.0};
        // Keeps the row as long as the column list, which gained Group under the same condition.
        if (withGroup) row.emplace_back(qint64{1});
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace

std::vector<Table> syntheticBoard(const SyntheticBoardOptions& options) {
    // A negative count would become a huge size in the reserve calls below.
    if (options.pins < 0 || options.parts < 0 || options.nails < 0)
        throw std::runtime_error("a synthetic board needs counts of zero or more");
    // Without a part the pin loop would not run, and the requested pins would silently be left
    // out.
    if (options.pins > 0 && options.parts == 0)
        throw std::runtime_error("a synthetic board with pins needs at least one part");
    Dice dice(options.seed);
    // No more parts than pins, so each part gets at least one pin.
    const int parts = std::min(options.parts, options.pins);
    // About four columns to three rows: 20 parts give ceil(sqrt(26.7)) = 6 columns and 4 rows, a
    // board of 2.8 by 2.0. With no parts, one empty cell remains, so the board still has an area
    // for nails.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(parts * 4.0 / 3.0))));
    const int gridRows = std::max(1, (parts + columns - 1) / columns);
    const double width = columns * kCell + 2 * kMargin;
    const double height = gridRows * kCell + 2 * kMargin;

    Table pin{QStringLiteral("pin"),
              {{QStringLiteral("X"), ColumnType::Double},
               {QStringLiteral("Y"), ColumnType::Double},
               {QStringLiteral("Pin"), ColumnType::Long},
               {QStringLiteral("Layer"), ColumnType::Long},
               {QStringLiteral("Name"), ColumnType::Text, 50},
               {QStringLiteral("Net"), ColumnType::Text, 50},
               {QStringLiteral("Part"), ColumnType::Text, 50},
               {QStringLiteral("tb"), ColumnType::Text, 10}},
              {}};
    pin.rows.reserve(static_cast<std::size_t>(options.pins));
    const QString top = QStringLiteral("(T)");
    const QString bottom = QStringLiteral("(B)");
    const QString gnd = QStringLiteral("GND");
    const QString vcc = QStringLiteral("VCC");
    // At least 1, so that the draw of a signal net has a name to pick even with one or two pins.
    const auto signalNets = static_cast<uint32_t>(std::max(1, options.pins / 3));
    // Names made once and shared by every row that uses them (QString copies share the text).
    std::vector<QString> netNames(signalNets);
    std::vector<QString> pinNames;

    for (int p = 0; p < parts; ++p) {
        // The first parts take the remainder: 8 pins on 3 parts are 3, 3 and 2.
        const int count = options.pins / parts + (p < options.pins % parts ? 1 : 0);
        const double cx = kMargin + (p % columns + 0.5) * kCell;
        const double cy = kMargin + (p / columns + 0.5) * kCell;
        // Parts 10, 20 and so on; a board with fewer than ten parts has none.
        const bool throughHole = p % 10 == 9;
        // Two parts in three are on top. Through-hole parts draw too and keep the face in tb,
        // though their layer is 0.
        const bool onTop = dice.below(3) != 0;
        const qint64 layer = throughHole ? 0 : (onTop ? 1 : 2);
        const QString prefix = count <= 2    ? QStringLiteral("R")
                               : throughHole ? QStringLiteral("J")
                                             : QStringLiteral("U");
        const QString part = prefix + QString::number(p + 1);
        const int across = static_cast<int>(std::ceil(std::sqrt(count)));
        const int down = (count + across - 1) / across;
        // The pin array is at most 0.7 of a cell wide. 50 pins stand 8 across and 7 down, with a
        // pitch of min(0.05, 0.28 / 7) = 0.04. The inner max avoids dividing by zero for a single
        // pin.
        const double pitch = std::min(kMaxPitch, kCell * 0.7 / std::max(1, across - 1));
        for (int j = 0; j < count; ++j) {
            const double x = cx + (j % across - (across - 1) / 2.0) * pitch;
            const double y = cy + (j / across - (down - 1) / 2.0) * pitch;
            // Rolls 0 to 7 give GND and 8 to 11 VCC; the other 88 take a second draw for the
            // signal net.
            const uint32_t roll = dice.below(100);
            const QString& net = roll < 8    ? gnd
                                 : roll < 12 ? vcc
                                             : cached(netNames, dice.below(signalNets), "NET");
            pin.rows.push_back({x, y, qint64{j + 1}, layer, cached(pinNames, j, ""), net, part,
                                onTop ? top : bottom});
        }
    }

    Table nail{QStringLiteral("Nail"),
               {{QStringLiteral("X"), ColumnType::Double},
                {QStringLiteral("Y"), ColumnType::Double},
                {QStringLiteral("Grid"), ColumnType::Text, 10},
                {QStringLiteral("Nail"), ColumnType::Text, 20},
                {QStringLiteral("NetName"), ColumnType::Text, 50},
                {QStringLiteral("Type"), ColumnType::Text, 10},
                {QStringLiteral("tb"), ColumnType::Text, 10}},
               {}};
    nail.rows.reserve(static_cast<std::size_t>(options.nails));
    const QString types[] = {QStringLiteral("P100"), QStringLiteral("P75"), QStringLiteral("P50")};
    for (int i = 0; i < options.nails; ++i) {
        // This place and the face below stand only on a board without pins, but they are drawn in
        // either case.
        double x =
            kMargin + dice.below(static_cast<uint32_t>((width - 2 * kMargin) / kStep)) * kStep;
        double y =
            kMargin + dice.below(static_cast<uint32_t>((height - 2 * kMargin) / kStep)) * kStep;
        QString net = QStringLiteral("NC");
        QString face = dice.below(2) ? top : bottom;
        if (!pin.rows.empty()) {
            // A nail probes a pin: same place, same net; a through-hole pin from either face.
            const auto& row = pin.rows[dice.below(static_cast<uint32_t>(pin.rows.size()))];
            // The indexes follow the order of the pin table's columns: 0 X, 1 Y, 3 Layer, 5 Net, 7
            // tb. Reordering those columns means changing them here too.
            x = std::get<double>(row[0]);
            y = std::get<double>(row[1]);
            net = std::get<QString>(row[5]);
            // Layer 0 is through-hole, where the drawn face stays.
            if (std::get<qint64>(row[3]) != 0) face = std::get<QString>(row[7]);
        }
        nail.rows.push_back({x, y, gridName(x, y), QLatin1String("N") + QString::number(i + 1), net,
                             types[dice.below(3)], face});
    }
    // Moved in one by one: a braced list would copy every row.
    std::vector<Table> board;
    board.reserve(3);
    board.push_back(outline(width, height, options.withGroupColumn));
    // Moved only now, since the nail loop reads these rows.
    board.push_back(std::move(pin));
    board.push_back(std::move(nail));
    return board;
}

}  // namespace quillon::jet
