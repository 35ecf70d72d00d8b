#include "search/MarkPins.h"

#include <QList>

#include "search/FindText.h"

namespace quillon {
namespace {

// One token of a pin list, as the texts a pin's part must equal: the whole token (any pin of
// that part), or what stands before its last "." when the rest is a pin number (that pin only).
struct PinSpec {
    int whole = TextMatcher::kNone;   // index of the whole token among the matcher's texts
    int prefix = TextMatcher::kNone;  // index of the text before the last "."
    int16_t pin = 0;
};

int indexOf(std::vector<QString>& texts, QStringView text) {
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) return static_cast<int>(i);
    texts.push_back(text.toString());
    return static_cast<int>(texts.size() - 1);
}

// The first part box of a face named exactly like a pin's part, remembered for the pins of the
// same part that follow it.
class PartOfPin {
public:
    PartOfPin(const Board& board, const PartRecords& parts) : board_(board), parts_(parts) {}
    int find(TextId part) {
        if (part == lastId_) return lastIndex_;
        lastId_ = part;
        lastIndex_ = -1;
        if (parts_.isPlaceholder()) return lastIndex_;
        const QString& name = board_.text(part);
        const uint32_t hash = board_.texts.upperHash(part);  // equal texts, equal fingerprints
        for (size_t i = 0; i < parts_.size(); ++i) {
            const TextId id = parts_.info(i).name;
            if (id == part || (board_.texts.upperHash(id) == hash && board_.text(id) == name)) {
                lastIndex_ = static_cast<int>(i);
                break;
            }
        }
        return lastIndex_;
    }

private:
    const Board& board_;
    const PartRecords& parts_;
    TextId lastId_ = ~TextId{0};
    int lastIndex_ = -1;
};

}  // namespace

std::optional<FoundRecord> MarkPins(BoardModel& model, QStringView pinList) {
    Board& board = *model.board;
    const Settings& settings = model.settings;
    QStringView list = pinList;
    while (list.startsWith(u' ')) list = list.mid(1);
    while (list.endsWith(u' ')) list.chop(1);
    if (list.isEmpty()) return std::nullopt;

    const QList<QStringView> tokens = list.split(u' ');
    const int n = static_cast<int>(tokens.size());
    int j = 0;
    std::vector<QString> texts;
    std::vector<PinSpec> specs;
    specs.reserve(tokens.size());
    for (const QStringView token : tokens) {
        PinSpec spec;
        if (token.isEmpty()) {
            ++j;  // counts as found; matches nothing
        } else {
            spec.whole = indexOf(texts, token);
            // The pin number's text holds no ".", so only the last one can separate it.
            const qsizetype dot = token.lastIndexOf(u'.');
            if (dot >= 0 && parsePinNumber(token.mid(dot + 1), spec.pin))
                spec.prefix = indexOf(texts, token.left(dot));
        }
        specs.push_back(spec);
    }
    TextMatcher parts(board.texts, std::move(texts));

    std::optional<FoundRecord> first;
    for (const Side side : {Side::Top, Side::Bottom}) {
        const PinRecords& pins = board.face(side).pins;
        if (pins.isPlaceholder()) continue;
        PartOfPin partOf(board, board.face(side).parts);
        const PinRecords::Infos& infos = pins.infos();
        // The pins of a part mostly follow one another: their part is looked up once.
        TextId lastPart = ~TextId{0};
        int part = TextMatcher::kNone;
        for (size_t k = 0; k < infos.size() && j < n; ++k) {
            const PinInfo& info = infos[k];
            if (info.part != lastPart) {
                lastPart = info.part;
                part = parts.which(info.part);
            }
            if (part == TextMatcher::kNone) continue;
            bool hit = false;
            for (const PinSpec& spec : specs) {
                if (spec.whole == part || (spec.prefix == part && spec.pin == info.pin)) {
                    hit = true;
                    break;
                }
            }
            if (!hit) continue;
            ++j;
            const PaletteIndex color =
                settings.findColors[side == Side::Top ? 2 : static_cast<size_t>(j % 4)];
            const int index = static_cast<int>(k);
            model.marks.mark(board, side, RecordKind::Pin, index, color);
            const int box = partOf.find(info.part);
            if (box >= 0) model.marks.mark(board, side, RecordKind::Part, box, color);
            if (!first) first = FoundRecord{side, RecordKind::Pin, index};
        }
    }
    return first;
}

}  // namespace quillon
