#include "display/BoardRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "display/CirclePen.h"
#include "display/Navigator.h"
#include "display/ShapePen.h"
#include "model/Palette.h"
#include "model/VectorState.h"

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

// The walk over the places is bound by memory: asking for the ones a few steps ahead keeps the
// loads in flight.
constexpr size_t kAhead = 16;
template <class Where>
void prefetch(const Where* w) {
    __builtin_prefetch(w);
}

// Walks a layer's records in order, a run of kRecordsPerRun at a time: the records of a run that
// outOfView says cannot show go to passed, the others to drawn, each with its index and whether
// it is the layer's last. Without bounds for every run, every record is drawn. The blank record
// of an empty result is neither. read is the column the drawing reads, fetched ahead.
template <class Set, class Read, class OutOfView, class Passed, class Drawn>
void forEachRun(const Set& set, const Read* read, OutOfView outOfView, Passed passed, Drawn drawn) {
    if (set.isPlaceholder()) return;
    const auto& runs = set.runs();
    const size_t n = set.size();
    const bool haveRuns = runs.size() == runCount(n);
    for (size_t run = 0; run * kRecordsPerRun < n; ++run) {
        const size_t first = run * kRecordsPerRun;
        const size_t last = std::min(n, first + kRecordsPerRun);
        if (haveRuns && outOfView(runs[run])) {
            for (size_t i = first; i != last; ++i) passed(i, i + 1 == n);
            continue;
        }
        for (size_t i = first; i != last; ++i) {
            if (n - i > kAhead) prefetch(&read[i + kAhead]);
            drawn(i, i + 1 == n);
        }
    }
}

// Whether the board's device places were made for this picture (the sets say whether theirs are
// there): a frame of the same grid and symbol divisor.
bool devicePlacesFit(const BoardModel& model, const DrawingSurface& picture) {
    const DeviceFrame& frame = model.board->deviceFrame;
    return frame.valid() && frame == DeviceFrame{picture.deviceGrid(), model.settings.pinSize};
}

}  // namespace

float BoardRenderer::symbolSize(const BoardModel& model) {
    return static_cast<float>(static_cast<double>(model.view.zoomScale) / model.settings.pinSize);
}

void BoardRenderer::Redraw(const BoardModel& model, bool showPartNames, DrawingSurface& picture,
                           DrawingSurface& navigator, const std::optional<QImage>& navigatorImage) {
    if (!model.loaded()) return;
    drawBoard(model, showPartNames, picture);
    DrawNavigator(model.view, navigatorImage, navigator, picture.Width(), picture.Height());
}

void BoardRenderer::drawBoard(const BoardModel& model, bool showPartNames,
                              DrawingSurface& picture) {
    if (!model.loaded()) return;
    picture.setPicture(std::nullopt);  // a redraw removes any background picture
    picture.Cls();
    DrawOutline(model.board->outline, picture);
    // The View menu's hidden layers are not drawn.
    if (model.shown.pins) DrawPins(model, picture);
    if (model.shown.parts) DrawParts(model, picture, showPartNames);
    if (model.shown.nails) DrawNails(model, picture);
}

void BoardRenderer::DrawOutline(const std::vector<OutlinePoint>& outline, DrawingSurface& picture) {
    drawOutline(outline, 1, picture);
}

void BoardRenderer::DrawPins(const BoardModel& model, DrawingSurface& picture) {
    const Board& board = *model.board;
    const PinRecords& pins = board.face(model.view.side()).pins;
    const float s = symbolSize(model);
    const PaletteTable palette;
    const float w = picture.Width();
    const float h = picture.Height();
    const PaletteIndex base = model.settings.baseColor;
    const Point* last = nullptr;
    const bool labels = model.shown.labels;
    // A pin in a colour of its own is labelled part.name, starting at its centre, where the
    // circle left the position.
    const auto label = [&](size_t i, float x, float y) {
        if (!labels) return;
        const PinInfo& info = pins.info(i);
        picture.setCurrentPosition(x, y);
        label_.clear();
        label_ += board.text(info.part);
        label_ += u'.';
        label_ += board.text(info.name);
        picture.Print(label_);
        last = nullptr;  // Print moved the position on
    };
    // A run wholly out of view has no pin to draw, hence none to label.
    const auto outOfView = [&](const RunBounds& b) { return !b.mayHaveInside(w, h); };
    const bool device = pins.hasDevicePlaces() && devicePlacesFit(model, picture);
    picture.circlePen(s).withFixedStamp([&](const auto& pen) {
        if (device) {
            // The pixels made by the view transforms; culled pins are marked there.
            if (pins.isPlaceholder()) return;
            clearUpperVectorHalves();  // the pen tests each run with SSE after Qt's fill
            const DevicePoint* places = pins.devicePlaces().data();
            const PaletteIndex* colors = pins.colors().data();
            const auto& runs = pins.runs();
            const size_t n = pins.size();
            const bool haveRuns = runs.size() == runCount(n);
            const auto marked = [&](size_t i) {
                const Point& at = pins.place(i);
                label(i, static_cast<float>(at.x), static_cast<float>(at.y));
            };
            for (size_t run = 0; run * kRecordsPerRun < n; ++run) {
                if (haveRuns && outOfView(runs[run])) continue;
                const size_t end = std::min(n, (run + 1) * kRecordsPerRun);
                const size_t drawn = pen.drawPixels(places, colors, run * kRecordsPerRun, end,
                                                    palette.rgb.data(), base, marked);
                // The position stays at the last pin drawn, unless its label moved it on.
                if (drawn != end) last = colors[drawn] != base ? nullptr : &pins.place(drawn);
            }
            return;
        }
        const auto inside = pen.inside(w, h);  // culled in and wholly in the image
        forEachRun(
            pins, pins.places().data(), outOfView, [](size_t, bool) {},
            [&](size_t i, bool) {
                // Culled by the centre, strictly inside the outer size, in single precision.
                const Point& at = pins.place(i);
                const auto x = static_cast<float>(at.x);
                const auto y = static_cast<float>(at.y);
                const PaletteIndex color = pins.color(i);
                if (inside.contains(x, y)) {
                    pen.drawInside(x, y, palette(color));
                } else {
                    if (!(0 < x && x < w && 0 < y && y < h)) return;
                    pen.draw(x, y, palette(color));
                }
                last = &at;
                if (color != base) [[unlikely]]
                    label(i, x, y);
            });
    });
    if (last) picture.setCurrentPosition(static_cast<float>(last->x), static_cast<float>(last->y));
}

void BoardRenderer::DrawParts(const BoardModel& model, DrawingSurface& picture,
                              bool showPartNames) {
    const Board& board = *model.board;
    const PartRecords& parts = board.face(model.view.side()).parts;
    const PaletteTable palette;
    const DrawingSurface::ShapePen pen = picture.shapePen();
    const bool labels = model.shown.labels;
    // A box is drawn from (x2, y2) to (x1, y1): its name starts at (x1, y1), and the layer's last
    // box leaves the position there.
    const auto name = [&](size_t i, bool lastOfLayer) {
        const bool named =
            labels && (parts.color(i) != model.settings.partBaseColor || showPartNames);
        if (!named && !lastOfLayer) return;
        const Box& box = parts.place(i);
        picture.setCurrentPosition(static_cast<float>(box.x1), static_cast<float>(box.y1));
        if (named) picture.Print(board.text(parts.info(i).name));
    };
    const auto outOfView = [&](const RunBounds& b) {
        return picture.beyondOneEdge(b.minX, b.minY, b.maxX, b.maxY, 0);
    };
    if (parts.hasDevicePlaces() && devicePlacesFit(model, picture)) {
        const DeviceBox* places = parts.devicePlaces().data();
        forEachRun(parts, places, outOfView, name, [&](size_t i, bool lastOfLayer) {
            if (places[i].x2 != kNoPixel) pen.box(places[i], palette(parts.color(i)));
            name(i, lastOfLayer);
        });
        return;
    }
    forEachRun(parts, parts.places().data(), outOfView,
               name,  // no box of such a run shows; the names of marked parts still may
               [&](size_t i, bool lastOfLayer) {
                   const Box& box = parts.place(i);
                   pen.box(static_cast<float>(box.x2), static_cast<float>(box.y2),
                           static_cast<float>(box.x1), static_cast<float>(box.y1),
                           palette(parts.color(i)));
                   name(i, lastOfLayer);
               });
}

void BoardRenderer::DrawNails(const BoardModel& model, DrawingSurface& picture) {
    const Board& board = *model.board;
    const NailRecords& nails = board.face(model.view.side()).nails;
    const double s = symbolSize(model);
    const PaletteTable palette;
    const DrawingSurface::ShapePen pen = picture.shapePen();
    const bool labels = model.shown.labels;
    // A diamond ends at its top vertex: the name starts there, and the layer's last diamond
    // leaves the position there.
    const auto name = [&](size_t i, bool lastOfLayer) {
        const bool named = labels && nails.color(i) != model.settings.baseColor;
        if (!named && !lastOfLayer) return;
        const Point& at = nails.place(i);
        picture.setCurrentPosition(static_cast<float>(at.x), static_cast<float>(at.y - s));
        if (named) picture.Print(board.text(nails.info(i).nail));
    };
    const auto diamond = [&](size_t i) {
        const Point& at = nails.place(i);
        pen.diamond(static_cast<float>(at.x), static_cast<float>(at.y),
                    static_cast<float>(at.y - s), static_cast<float>(at.x - s),
                    static_cast<float>(at.y + s), static_cast<float>(at.x + s),
                    palette(nails.color(i)));
    };
    const auto outOfView = [&](const RunBounds& b) {
        return picture.beyondOneEdge(b.minX, b.minY, b.maxX, b.maxY, s);
    };
    // Device places made with this symbol size; a diamond reaching out of the image is drawn
    // from its coordinates.
    if (nails.hasDevicePlaces() && devicePlacesFit(model, picture) &&
        board.deviceSymbol == symbolSize(model)) {
        const DeviceDiamond* places = nails.devicePlaces().data();
        forEachRun(nails, places, outOfView, name, [&](size_t i, bool lastOfLayer) {
            if (places[i].x != kNoPixel)
                pen.diamond(places[i], palette(nails.color(i)));
            else
                diamond(i);
            name(i, lastOfLayer);
        });
        return;
    }
    forEachRun(nails, nails.places().data(), outOfView,
               name,  // no diamond of such a run shows; the names of marked nails still may
               [&](size_t i, bool lastOfLayer) {
                   diamond(i);
                   name(i, lastOfLayer);
               });
}

}  // namespace quillon
