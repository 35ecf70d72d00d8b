// The steps of qlntool run beyond the written behaviour that help find one's way about a board:
// the read-out under the pointer, the navigator clicked, the board reloaded, the View menu's
// layers shown or hidden, and the colour key; and what they add to run's output.
#include <QJsonArray>

#include "RunSteps.h"

namespace quillon::qlntool {
namespace {

bool isLayer(QStringView text) {
    return layerNamed(text).has_value();
}

template <bool Shown>
void showLayer(RunContext& c, QStringView a) {
    c.viewer.setLayerShown(*layerNamed(a), Shown);
}

}  // namespace

const std::vector<StepKind>& browsingStepKinds() {
    static const std::vector<StepKind> kinds = {
        // The pointer comes to rest at X,Y on the board picture: what its tooltip reads.
        {"hover", isPair,
         [](RunContext& c, QStringView a) {
             const auto [x, y] = *parsePair(a);
             c.viewer.MouseMove(0, x, y);
             c.window.hover = c.viewer.hoverReadOut(x, y);
         }},
        // A click at X,Y of the navigator, in its twips.
        {"nav-click", isPair,
         [](RunContext& c, QStringView a) {
             const auto [x, y] = *parsePair(a);
             c.viewer.centreOnNavigatorPoint(x, y);
         }},
        {"reload", nullptr, [](RunContext& c, QStringView) { c.viewer.reloadBoard(); }},
        {"show", isLayer, showLayer<true>},
        {"hide", isLayer, showLayer<false>},
        {"colour-key", nullptr, [](RunContext& c, QStringView) { c.window.colourKeyShown = true; }},
    };
    return kinds;
}

void addBrowsingJson(QJsonObject& out, const Viewer& viewer, const ScriptWindow& window) {
    out.insert(QStringLiteral("hover"), window.hover ? QJsonValue(*window.hover) : QJsonValue());
    const ShownLayers& shown = viewer.model().shown;
    out.insert(QStringLiteral("shown"), QJsonObject{{QStringLiteral("pins"), shown.pins},
                                                    {QStringLiteral("nails"), shown.nails},
                                                    {QStringLiteral("parts"), shown.parts},
                                                    {QStringLiteral("labels"), shown.labels}});
    if (!window.colourKeyShown) return;
    QJsonArray key;
    for (const ColourMeaning& entry : viewer.colourKey())
        key.append(
            QJsonObject{{QStringLiteral("colour"), QColor(entry.colour).name()},
                        {QStringLiteral("name"), entry.name},
                        {QStringLiteral("meanings"), QJsonArray::fromStringList(entry.meanings)}});
    out.insert(QStringLiteral("colourKey"), key);
}

}  // namespace quillon::qlntool
