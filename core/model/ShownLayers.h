#pragma once
// What the board picture shows of a face: the View menu hides or shows pins, nails, part boxes
// and labels. A hidden layer is neither drawn nor picked; every layer is shown at start, and a
// load leaves the choice as it is.
#include <QStringView>
#include <optional>

namespace quillon {

enum class Layer { Pins, Nails, Parts, Labels };

struct ShownLayers {
    bool pins = true;
    bool nails = true;
    bool parts = true;
    bool labels = true;  // the names of marked records and of parts ("&Show part Name")

private:
    template <class Self>
    static auto& member(Self& self, Layer layer) {
        switch (layer) {
            case Layer::Pins:
                return self.pins;
            case Layer::Nails:
                return self.nails;
            case Layer::Parts:
                return self.parts;
            case Layer::Labels:
                break;
        }
        return self.labels;
    }

public:
    bool& operator[](Layer layer) { return member(*this, layer); }
    bool operator[](Layer layer) const { return member(*this, layer); }
    bool operator==(const ShownLayers&) const = default;
};

// A layer as `qlntool run` names it: "pins", "nails", "parts" or "labels".
inline std::optional<Layer> layerNamed(QStringView name) {
    if (name == u"pins") return Layer::Pins;
    if (name == u"nails") return Layer::Nails;
    if (name == u"parts") return Layer::Parts;
    if (name == u"labels") return Layer::Labels;
    return std::nullopt;
}

}  // namespace quillon
