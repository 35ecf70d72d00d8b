// The pointer steps of qlntool run: clicks, double-clicks, drags and the wheel on the board
// picture, carried out through the viewer's pointer events as a hand makes them: the pointer first
// moves to the step's first point with no button held, then the buttons go down, move and come up.
#include "RunSteps.h"
#include "interaction/PointerGesture.h"

namespace quillon::qlntool {
namespace {

// "X1,Y1:X2,Y2" (or "X,Y:ANGLE") split at its one colon.
std::optional<std::pair<QStringView, QStringView>> halves(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0 || text.indexOf(u':', colon + 1) >= 0) return std::nullopt;
    return std::pair{text.left(colon), text.mid(colon + 1)};
}

bool isTwoPoints(QStringView text) {
    const auto h = halves(text);
    return h && parsePair(h->first) && parsePair(h->second);
}

bool isWheel(QStringView text) {
    const auto h = halves(text);
    bool ok = false;
    if (h) (void)h->second.toInt(&ok);
    return h && parsePair(h->first) && ok;
}

bool isOnOff(QStringView text) {
    return text == u"on" || text == u"off";
}

template <int Button>
void click(RunContext& c, QStringView a) {
    const auto [x, y] = *parsePair(a);
    c.viewer.MouseMove(0, x, y);
    c.viewer.MouseDown(Button, x, y);
    c.viewer.MouseUp(Button, x, y);
}

// Press, release, double-click (in place of the second press), release.
template <int Button>
void doubleClick(RunContext& c, QStringView a) {
    const auto [x, y] = *parsePair(a);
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
    const auto [x1, y1] = *parsePair(h.first);
    const auto [x2, y2] = *parsePair(h.second);
    c.viewer.MouseMove(0, x1, y1);
    c.viewer.MouseDown(Button, x1, y1);
    c.viewer.MouseMove(Button, x2, y2);
    c.viewer.MouseUp(Button, x2, y2);
}

void wheel(RunContext& c, QStringView a) {
    const auto h = *halves(a);
    const auto [x, y] = *parsePair(h.first);
    c.viewer.MouseMove(0, x, y);
    c.viewer.mouseWheel(x, y, h.second.toInt());
}

}  // namespace

const std::vector<StepKind>& pointerStepKinds() {
    static const std::vector<StepKind> kinds = {
        {"click", isPair, click<kLeftButton>},
        {"rclick", isPair, click<kRightButton>},
        {"mclick", isPair, click<kMiddleButton>},
        {"dblclick", isPair, doubleClick<kLeftButton>},
        {"rdblclick", isPair, doubleClick<kRightButton>},
        {"drag", isTwoPoints, drag<kLeftButton>},
        {"rdrag", isTwoPoints, drag<kRightButton>},
        {"wheel", isWheel, wheel},
        {"rightmouse", isOnOff,
         [](RunContext& c, QStringView a) { c.viewer.setRightMouseEnabled(a == u"on"); }},
    };
    return kinds;
}

}  // namespace quillon::qlntool
