// The pointer steps of qlntool run: clicks, double-clicks, drags and the wheel on the board
// picture, carried out through the viewer's pointer events as a hand makes them: the pointer first
// moves to the step's first point with no button held, then the buttons go down, move and come up.
#include <cmath>

#include "RunSteps.h"
#include "interaction/PointerGesture.h"

namespace quillon::qlntool {
namespace {

// "X,Y" with two finite numbers.
std::optional<std::pair<float, float>> point(QStringView text) {
    const auto p = parsePair(text);
    if (!p || !std::isfinite(p->first) || !std::isfinite(p->second)) return std::nullopt;
    return p;
}

// "X1,Y1:X2,Y2" (or "X,Y:ANGLE") split at its one colon.
std::optional<std::pair<QStringView, QStringView>> halves(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0 || text.indexOf(u':', colon + 1) >= 0) return std::nullopt;
    return std::pair{text.left(colon), text.mid(colon + 1)};
}

bool isPoint(QStringView text) {
    return point(text).has_value();
}

bool isTwoPoints(QStringView text) {
    const auto h = halves(text);
    return h && point(h->first) && point(h->second);
}

bool isWheel(QStringView text) {
    const auto h = halves(text);
    bool ok = false;
    if (h) (void)h->second.toInt(&ok);
    return h && point(h->first) && ok;
}

bool isOnOff(QStringView text) {
    return text == u"on" || text == u"off";
}

template <int Button>
void click(RunContext& c, QStringView a) {
    const auto [x, y] = *point(a);
    c.viewer.MouseMove(0, x, y);
    c.viewer.MouseDown(Button, x, y);
    c.viewer.MouseUp(Button, x, y);
}

// Press, release, double-click (in place of the second press), release.
template <int Button>
void doubleClick(RunContext& c, QStringView a) {
    const auto [x, y] = *point(a);
    c.viewer.MouseMove(0, x, y);
    c.viewer.MouseDown(Button, x, y);
    c.viewer.MouseUp(Button, x, y);
    c.viewer.DblClick();
    c.viewer.MouseUp(Button, x, y);
}

// Press at the first point, one move with the button held to the second, release there.
template <int Button>
void drag(RunContext& c, QStringView a) {
    const auto h = *halves(a);
    const auto [x1, y1] = *point(h.first);
    const auto [x2, y2] = *point(h.second);
    c.viewer.MouseMove(0, x1, y1);
    c.viewer.MouseDown(Button, x1, y1);
    c.viewer.MouseMove(Button, x2, y2);
    c.viewer.MouseUp(Button, x2, y2);
}

void wheel(RunContext& c, QStringView a) {
    const auto h = *halves(a);
    const auto [x, y] = *point(h.first);
    c.viewer.MouseMove(0, x, y);
    c.viewer.MouseWheel(x, y, h.second.toInt());
}

}  // namespace

const std::vector<StepKind>& pointerStepKinds() {
    static const std::vector<StepKind> kinds = {
        {"click", isPoint, click<kLeftButton>},
        {"rclick", isPoint, click<kRightButton>},
        {"mclick", isPoint, click<kMiddleButton>},
        {"dblclick", isPoint, doubleClick<kLeftButton>},
        {"rdblclick", isPoint, doubleClick<kRightButton>},
        {"drag", isTwoPoints, drag<kLeftButton>},
        {"rdrag", isTwoPoints, drag<kRightButton>},
        {"wheel", isWheel, wheel},
        {"rightmouse", isOnOff,
         [](RunContext& c, QStringView a) { c.viewer.setRightMouseEnabled(a == u"on"); }},
    };
    return kinds;
}

}  // namespace quillon::qlntool
