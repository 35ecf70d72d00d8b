#pragma once
// A synthetic board face for the benchmarks of drawing and pointing: a 1920 x 1000 pixel picture
// at 96 dpi, pins on a grid at the load's framing, part boxes and nails, a few dozen marked; and
// the faces the benchmarks share, each built once.
#include <QFont>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "BenchMain.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "display/Navigator.h"
#include "model/BoardModel.h"
#include "model/Palette.h"
#include "model/ViewTransform.h"

namespace quillon::bench {

// A synthetic face at the load's framing: pins on a grid over 90 % of the picture, a pin radius
// of a fifth of the pitch, a part box around every 8 pins, a nail at every 10th pin, a
// rectangular outline with bevelled corners, and a few dozen marked records.
struct Synthetic {
    BoardModel model;
    DrawingSurface picture;
    DrawingSurface navigator;
    BoardRenderer renderer;
    std::optional<QImage> navigatorImage;

    explicit Synthetic(int pins, double zoom = 1.0) {
        picture.setDevice(96, 1);
        picture.setOuterSize(kW, kH);
        picture.setBackColor(qRgb(0, 0, 0));
        picture.setForeColor(qRgb(255, 255, 0));
        picture.setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        navigator.setDevice(96, 1);
        navigator.setOuterSize(kW / 7, kH / 7);
        navigator.setBackColor(qRgb(0, 0, 0));
        navigator.setForeColor(qRgb(255, 255, 255));

        Board b;
        const Settings& st = model.settings;
        const double left = 0.05 * kW, top = 0.05 * kH, w = 0.9 * kW, h = 0.9 * kH;
        // Whole parts to a row, so that no part box spans two rows.
        const double idealPitch = std::sqrt(w * h / pins);
        const int cols = 8 * static_cast<int>(std::ceil(w / idealPitch / 8));
        const double pitch = w / cols;
        model.view.zoomScale = static_cast<int32_t>(std::lround(pitch / 5 * st.pinSize));
        // Marked records: 24 pins, 8 parts, 4 nails, spread over the board.
        const size_t parts = size_t(pins) / 8;
        const size_t nails = std::min<size_t>((size_t(pins) + 9) / 10, 32767);
        const auto marked = [](size_t i, size_t n, size_t count) {
            for (size_t k = 0; k < count; ++k)
                if (i == k * n / count) return true;
            return false;
        };
        b.top.pins.reserve(size_t(pins));
        for (int i = 0; i < pins; ++i) {
            const Point at{left + (i % cols + 0.5) * pitch, top + (i / cols + 0.5) * pitch};
            PinInfo info;
            info.pin = static_cast<int16_t>(i % 8 + 1);
            info.name = b.texts.add(QString::number(i % 8 + 1));
            info.part = b.texts.add(QStringLiteral("U%1").arg(i / 8));
            info.net = b.texts.add(QStringLiteral("N%1").arg(i % 500));
            info.layer = 1;
            b.top.pins.append(at, marked(size_t(i), size_t(pins), 24) ? 10 : st.baseColor, info);
            if (i % 8 == 7) {
                const Point& first = b.top.pins.place(size_t(i - 7));
                const Box box{first.x - pitch / 3, first.y - pitch / 3, at.x + pitch / 3,
                              at.y + pitch / 3};
                const size_t k = b.top.parts.size();
                b.top.parts.append(box, marked(k, parts, 8) ? 10 : st.partBaseColor,
                                   PartInfo{info.part});
            }
            if (i % 10 == 0 && b.top.nails.size() < 32767) {
                const size_t k = b.top.nails.size();
                NailInfo n;
                n.nail = b.texts.add(QString::number(k + 1));
                b.top.nails.append({at.x + pitch / 2, at.y + pitch / 2},
                                   marked(k, nails, 4) ? 13 : st.baseColor, n);
            }
        }
        b.bottom.pins.makePlaceholder();
        b.bottom.parts.makePlaceholder();
        b.bottom.nails.makePlaceholder();
        const double e = pitch * 4;
        const double ox[] = {left + e, left + w - e, left + w, left + w, left + w - e,
                             left + e, left,         left,     left + e};
        const double oy[] = {top,     top,         top + e, top + h - e, top + h,
                             top + h, top + h - e, top + e, top};
        for (int k = 0; k < 9; ++k) b.outline.push_back({ox[k], oy[k], 0.0, 1});
        model.board = std::move(b);
        ViewState& v = model.view;
        v.showingTop = true;
        v.centerX = kW / 2;
        v.centerY = kH / 2;
        v.boardWidth = kW * 0.9 / v.zoomScale;
        v.boardHeight = kH * 0.9 / v.zoomScale;

        // The navigator's background, as a load makes it: the outline at navigator scale.
        navigatorImage = paintNavigatorBackground(model.board->outline, 7, navigator);

        // A load ends with the centring pan, and its first redraw makes the device places.
        pan(0, 0);
        setDeviceFrame(*model.board, v, {picture.deviceGrid(), model.settings.pinSize});
        if (zoom != 1.0) ZoomAbout(*model.board, v, static_cast<float>(zoom), kW / 2, kH / 2);
    }

    void pan(float dx, float dy) { panCoordinates(*model.board, model.view, dx, dy); }
    // As the viewer redraws: the records' device places made for the picture first.
    void redraw() {
        setDeviceFrame(*model.board, model.view, {picture.deviceGrid(), model.settings.pinSize});
        renderer.Redraw(model, false, picture, navigator, navigatorImage);
    }

    size_t visiblePins() const {
        size_t n = 0;
        for (const Point& p : model.board->top.pins.places())
            n += (p.x > 0 && p.x < kW && p.y > 0 && p.y < kH) ? 1 : 0;
        return n;
    }
    double pinRadiusPx() const { return double(BoardRenderer::symbolSize(model)) / 15.0; }
};

// The face of a name, built at its first use and shared by the benchmarks of the program:
// "200k_fit" and "32767_fit" (that many pins at the load's framing), "1M_fit", "200k_zoomed"
// (about 15,000 pins in view, a pin radius of about 2 px) and "200k_fit_no_runs" (without the
// bounds of its runs, so that a pick tests every record).
inline Synthetic& syntheticFace(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Synthetic>> faces;
    auto& f = faces[name];
    if (f) return *f;
    if (name == "200k_fit") f = std::make_unique<Synthetic>(200000);
    if (name == "32767_fit") f = std::make_unique<Synthetic>(32767);
    if (name == "1M_fit") f = std::make_unique<Synthetic>(1000000);
    // The pins cover 0.9 x 0.9 of the picture: zoom so that about 15,000 stay in view.
    if (name == "200k_zoomed")
        f = std::make_unique<Synthetic>(200000, std::sqrt(200000.0 / 15000 / 0.81));
    if (name == "200k_fit_no_runs") {
        f = std::make_unique<Synthetic>(200000);
        for (Face* face : {&f->model.board->top, &f->model.board->bottom}) {
            face->pins.runs().clear();
            face->parts.runs().clear();
            face->nails.runs().clear();
        }
    }
    return *f;
}

}  // namespace quillon::bench
