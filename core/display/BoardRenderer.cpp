#include "display/BoardRenderer.h"

#include <algorithm>
#include <array>

#include "board/Palette.h"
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
    const bool haveRuns = runs.size() == runCount(pins.size());
    const float s = symbolSize(model);
    const PaletteTable palette;
    const float w = picture.Width();
    const float h = picture.Height();
    const PaletteIndex base = model.baseColor;
    const PinRecord* last = nullptr;
    const PinRecord* const all = pins.data();
    const PinRecord* const end = all + pins.size();
    picture.circlePen(s).withFixedStamp([&](const auto& pen) {
        const auto inside = pen.inside(w, h);  // culled in and wholly in the image
        for (size_t run = 0; run * kRecordsPerRun < pins.size(); ++run) {
            // A run wholly out of view has no pin to draw, hence none to label.
            if (haveRuns && !runs[run].mayHaveInside(w, h)) continue;
            const PinRecord* const runEnd = std::min(end, all + (run + 1) * kRecordsPerRun);
            for (const PinRecord* it = all + run * kRecordsPerRun; it != runEnd; ++it) {
                const PinRecord& pin = *it;
                if (end - it > kAhead) prefetch(it + kAhead);
                // Culled by the centre, strictly inside the outer size, in single precision.
                const auto x = static_cast<float>(pin.x);
                const auto y = static_cast<float>(pin.y);
                if (inside.contains(x, y)) {
                    pen.drawInside(x, y, palette(pin.color));
                } else {
                    if (!(0 < x && x < w && 0 < y && y < h)) continue;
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
            }
        }
    });
    if (last) picture.setCurrentPosition(static_cast<float>(last->x), static_cast<float>(last->y));
}

void BoardRenderer::DrawParts(const BoardModel& model, DrawingSurface& picture,
                              bool showPartNames) {
    const BoardArrays& a = *model.arrays;
    const auto& parts = model.showingTop ? a.topParts : a.bottomParts;
    const auto& runs = model.showingTop ? a.topPartRuns : a.bottomPartRuns;
    const bool haveRuns = runs.size() == runCount(parts.size());
    const PaletteTable palette;
    const PartRecord* const all = parts.data();
    const PartRecord* const end = all + parts.size();
    const DrawingSurface::ShapePen pen = picture.shapePen();
    for (size_t run = 0; run * kRecordsPerRun < parts.size(); ++run) {
        const PartRecord* const runEnd = std::min(end, all + (run + 1) * kRecordsPerRun);
        const PartRecord* it = all + run * kRecordsPerRun;
        if (haveRuns) {
            const RunBounds& b = runs[run];
            if (picture.beyondOneEdge(b.minX, b.minY, b.maxX, b.maxY, 0)) {
                // No box of the run shows; the names of marked parts still may, and the last box
                // of the layer leaves the position at its (x1, y1).
                for (; it != runEnd; ++it) {
                    const bool named = it->color != model.partBaseColor || showPartNames;
                    if (!named && it + 1 != end) continue;
                    picture.setCurrentPosition(static_cast<float>(it->x1),
                                               static_cast<float>(it->y1));
                    if (named) picture.Print(it->name);
                }
                continue;
            }
        }
        for (; it != runEnd; ++it) {
            const PartRecord& part = *it;
            if (end - it > kAhead) prefetch(it + kAhead);
            // Drawn from (x2, y2) to (x1, y1), so the name starts at (x1, y1).
            const auto x1 = static_cast<float>(part.x1);
            const auto y1 = static_cast<float>(part.y1);
            pen.box(static_cast<float>(part.x2), static_cast<float>(part.y2), x1, y1,
                    palette(part.color));
            if (part.color != model.partBaseColor || showPartNames) {
                picture.setCurrentPosition(x1, y1);
                picture.Print(part.name);
            } else if (it + 1 == end) {
                picture.setCurrentPosition(x1, y1);  // where the last box leaves it
            }
        }
    }
}

void BoardRenderer::DrawNails(const BoardModel& model, DrawingSurface& picture) {
    const BoardArrays& a = *model.arrays;
    const auto& nails = model.showingTop ? a.topNails : a.bottomNails;
    const auto& runs = model.showingTop ? a.topNailRuns : a.bottomNailRuns;
    const bool haveRuns = runs.size() == runCount(nails.size());
    const double s = symbolSize(model);
    const PaletteTable palette;
    const NailRecord* const all = nails.data();
    const NailRecord* const end = all + nails.size();
    const DrawingSurface::ShapePen pen = picture.shapePen();
    for (size_t run = 0; run * kRecordsPerRun < nails.size(); ++run) {
        const NailRecord* const runEnd = std::min(end, all + (run + 1) * kRecordsPerRun);
        const NailRecord* it = all + run * kRecordsPerRun;
        if (haveRuns) {
            const RunBounds& b = runs[run];
            if (picture.beyondOneEdge(b.minX, b.minY, b.maxX, b.maxY, s)) {
                // No diamond of the run shows; the names of marked nails still may, and the last
                // diamond of the layer leaves the position at its top vertex.
                for (; it != runEnd; ++it) {
                    const bool named = it->color != model.baseColor;
                    if (!named && it + 1 != end) continue;
                    picture.setCurrentPosition(static_cast<float>(it->x),
                                               static_cast<float>(it->y - s));
                    if (named) picture.Print(it->nail);
                }
                continue;
            }
        }
        for (; it != runEnd; ++it) {
            const NailRecord& nail = *it;
            if (end - it > kAhead) prefetch(it + kAhead);
            const auto x = static_cast<float>(nail.x);
            const auto y = static_cast<float>(nail.y);
            const auto top = static_cast<float>(nail.y - s);
            const auto left = static_cast<float>(nail.x - s);
            const auto bottom = static_cast<float>(nail.y + s);
            const auto right = static_cast<float>(nail.x + s);
            // A diamond, ending at the top vertex, where the name starts.
            pen.diamond(x, y, top, left, bottom, right, palette(nail.color));
            if (nail.color != model.baseColor) {
                picture.setCurrentPosition(x, top);
                picture.Print(nail.nail);
            } else if (it + 1 == end) {
                picture.setCurrentPosition(x, top);  // where the last diamond leaves it
            }
        }
    }
}

}  // namespace quillon
