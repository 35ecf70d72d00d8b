#include "display/BoardRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/Palette.h"
#include "display/Navigator.h"

namespace quillon {

namespace {

// The palette looked up once per layer instead of once per record; same colours as qbColor,
// indices wrapping the same way.
struct PaletteTable {
    std::array<QRgb, 16> rgb;
    PaletteTable() {
        for (int i = 0; i < 16; ++i) rgb[size_t(i)] = qbColor(static_cast<PaletteIndex>(i));
    }
    QRgb operator()(PaletteIndex index) const { return rgb[static_cast<unsigned>(index) & 15u]; }
};

// The walk over the records is bound by memory: asking for the ones a few steps ahead keeps the
// loads in flight. Only a record's leading coordinates and colour are read, which may straddle
// two cache lines.
constexpr std::ptrdiff_t kAhead = 16;
template <class Record>
void prefetch(const Record* r) {
    constexpr size_t kLeading = 5 * sizeof(double);  // the most a record's drawn fields take
    const auto* bytes = reinterpret_cast<const char*>(r);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + kLeading - 1);
}

// Walks a layer's records in order, a run of kRecordsPerRun at a time: the records of a run that
// outOfView says cannot show go to passed, the others to drawn, each with whether it is the
// layer's last. Without bounds for every run, every record is drawn.
template <class Record, class OutOfView, class Passed, class Drawn>
void forEachRun(const std::vector<Record>& records, const std::vector<RunBounds>& runs,
                OutOfView outOfView, Passed passed, Drawn drawn) {
    const bool haveRuns = runs.size() == runCount(records.size());
    const Record* const all = records.data();
    const Record* const end = all + records.size();
    for (size_t run = 0; run * kRecordsPerRun < records.size(); ++run) {
        const Record* const first = all + run * kRecordsPerRun;
        const Record* const last = std::min(end, first + kRecordsPerRun);
        if (haveRuns && outOfView(runs[run])) {
            for (const Record* it = first; it != last; ++it) passed(*it, it + 1 == end);
            continue;
        }
        for (const Record* it = first; it != last; ++it) {
            if (end - it > kAhead) prefetch(it + kAhead);
            drawn(*it, it + 1 == end);
        }
    }
}

}  // namespace

float BoardRenderer::symbolSize(const BoardModel& model) {
    return static_cast<float>(static_cast<double>(model.zoomScale) / model.pinSize);
}

void BoardRenderer::Redraw(const BoardModel& model, DrawingSurface& picture,
                           DrawingSurface& navigator, bool showPartNames) {
    if (!model.loaded()) return;
    picture.setPicture(std::nullopt);  // the rubber band's background goes
    picture.Cls();
    DrawOutline(model, picture);
    DrawPins(model, picture);
    DrawParts(model, picture, showPartNames);
    DrawNails(model, picture);
    DrawNavigator(model, navigator, picture.Width(), picture.Height());
}

void BoardRenderer::DrawOutline(const BoardModel& model, DrawingSurface& picture) {
    // Neighbours of one group are joined; nothing closes the shape.
    const auto& outline = model.arrays->outline;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const OutlinePoint& a = outline[i];
        const OutlinePoint& b = outline[i + 1];
        if (a.group != b.group) continue;
        picture.Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                     static_cast<float>(b.y), kOutlineColor);
    }
}

void BoardRenderer::DrawPins(const BoardModel& model, DrawingSurface& picture) {
    const BoardArrays& a = *model.arrays;
    const auto& pins = model.showingTop ? a.topPins : a.bottomPins;
    const auto& runs = model.showingTop ? a.topPinRuns : a.bottomPinRuns;
    const float s = symbolSize(model);
    const PaletteTable palette;
    const float w = picture.Width();
    const float h = picture.Height();
    const PaletteIndex base = model.baseColor;
    const PinRecord* last = nullptr;
    picture.circlePen(s).withFixedStamp([&](const auto& pen) {
        const auto inside = pen.inside(w, h);  // culled in and wholly in the image
        forEachRun(
            pins, runs,
            // A run wholly out of view has no pin to draw, hence none to label.
            [&](const RunBounds& b) { return !b.mayHaveInside(w, h); },
            [](const PinRecord&, bool) {},
            [&](const PinRecord& pin, bool) {
                // Culled by the centre, strictly inside the outer size, in single precision.
                const auto x = static_cast<float>(pin.x);
                const auto y = static_cast<float>(pin.y);
                if (inside.contains(x, y)) {
                    pen.drawInside(x, y, palette(pin.color));
                } else {
                    if (!(0 < x && x < w && 0 < y && y < h)) return;
                    pen.draw(x, y, palette(pin.color));
                }
                last = &pin;
                if (pin.color != base) [[unlikely]] {
                    // The circle leaves the position at the centre: the label starts there.
                    picture.setCurrentPosition(x, y);
                    label_.clear();
                    label_ += pin.part;
                    label_ += u'.';
                    label_ += pin.name;
                    picture.Print(label_);
                    last = nullptr;  // Print moved the position on
                }
            });
    });
    if (last) picture.setCurrentPosition(static_cast<float>(last->x), static_cast<float>(last->y));
}

void BoardRenderer::DrawParts(const BoardModel& model, DrawingSurface& picture,
                              bool showPartNames) {
    const BoardArrays& a = *model.arrays;
    const auto& parts = model.showingTop ? a.topParts : a.bottomParts;
    const auto& runs = model.showingTop ? a.topPartRuns : a.bottomPartRuns;
    const PaletteTable palette;
    const DrawingSurface::ShapePen pen = picture.shapePen();
    // A box is drawn from (x2, y2) to (x1, y1): its name starts at (x1, y1), and the layer's last
    // box leaves the position there.
    const auto name = [&](const PartRecord& part, bool lastOfLayer) {
        const bool named = part.color != model.partBaseColor || showPartNames;
        if (!named && !lastOfLayer) return;
        picture.setCurrentPosition(static_cast<float>(part.x1), static_cast<float>(part.y1));
        if (named) picture.Print(part.name);
    };
    forEachRun(
        parts, runs,
        [&](const RunBounds& b) {
            return picture.beyondOneEdge(b.minX, b.minY, b.maxX, b.maxY, 0);
        },
        name,  // no box of such a run shows; the names of marked parts still may
        [&](const PartRecord& part, bool lastOfLayer) {
            pen.box(static_cast<float>(part.x2), static_cast<float>(part.y2),
                    static_cast<float>(part.x1), static_cast<float>(part.y1), palette(part.color));
            name(part, lastOfLayer);
        });
}

void BoardRenderer::DrawNails(const BoardModel& model, DrawingSurface& picture) {
    const BoardArrays& a = *model.arrays;
    const auto& nails = model.showingTop ? a.topNails : a.bottomNails;
    const auto& runs = model.showingTop ? a.topNailRuns : a.bottomNailRuns;
    const double s = symbolSize(model);
    const PaletteTable palette;
    const DrawingSurface::ShapePen pen = picture.shapePen();
    // A diamond ends at its top vertex: the name starts there, and the layer's last diamond
    // leaves the position there.
    const auto name = [&](const NailRecord& nail, bool lastOfLayer) {
        const bool named = nail.color != model.baseColor;
        if (!named && !lastOfLayer) return;
        picture.setCurrentPosition(static_cast<float>(nail.x), static_cast<float>(nail.y - s));
        if (named) picture.Print(nail.nail);
    };
    forEachRun(
        nails, runs,
        [&](const RunBounds& b) {
            return picture.beyondOneEdge(b.minX, b.minY, b.maxX, b.maxY, s);
        },
        name,  // no diamond of such a run shows; the names of marked nails still may
        [&](const NailRecord& nail, bool lastOfLayer) {
            pen.diamond(static_cast<float>(nail.x), static_cast<float>(nail.y),
                        static_cast<float>(nail.y - s), static_cast<float>(nail.x - s),
                        static_cast<float>(nail.y + s), static_cast<float>(nail.x + s),
                        palette(nail.color));
            name(nail, lastOfLayer);
        });
}

}  // namespace quillon
