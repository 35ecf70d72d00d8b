#include "completion/NameIndex.h"

#include <QHash>
#include <algorithm>
#include <numeric>

#include "search/FindText.h"

namespace quillon {
namespace {

// The distinct texts named by ids, each read once however many records name it.
class DistinctTexts {
public:
    explicit DistinctTexts(const TextPool& pool) : pool_(pool), seen_(pool.size()) {}
    void add(TextId id) {
        if (id >= seen_.size() || seen_[id]) return;
        seen_[id] = true;
        if (!pool_[id].isEmpty()) texts_.push_back(pool_[id]);
    }
    std::vector<QString>& texts() { return texts_; }

private:
    const TextPool& pool_;
    std::vector<bool> seen_;
    std::vector<QString> texts_;
};

template <class Set, class TextOf>
void addTexts(DistinctTexts& distinct, const Set& set, TextOf textOf) {
    if (set.isPlaceholder()) return;
    for (const auto& info : set.infos()) distinct.add(textOf(info));
}

// Natural order of two texts, case aside: runs of digits compare by their value (U2 before U10),
// everything else by its upper case, then the texts as they stand.
bool naturalLess(const QString& a, const QString& b) {
    const QString ua = a.toUpper(), ub = b.toUpper();
    qsizetype i = 0, j = 0;
    while (i < ua.size() && j < ub.size()) {
        if (ua[i].isDigit() && ub[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < ua.size() && ua[ei].isDigit()) ++ei;
            while (ej < ub.size() && ub[ej].isDigit()) ++ej;
            // Leading zeros aside, the longer run is the larger number.
            qsizetype si = i, sj = j;
            while (si + 1 < ei && ua[si] == u'0') ++si;
            while (sj + 1 < ej && ub[sj] == u'0') ++sj;
            if (ei - si != ej - sj) return ei - si < ej - sj;
            const int c =
                QStringView(ua).mid(si, ei - si).compare(QStringView(ub).mid(sj, ej - sj));
            if (c != 0) return c < 0;
            if (ei - i != ej - j) return ei - i < ej - j;
            i = ei;
            j = ej;
            continue;
        }
        if (ua[i] != ub[j]) return ua[i] < ub[j];
        ++i;
        ++j;
    }
    if (ua.size() - i != ub.size() - j) return ua.size() - i < ub.size() - j;
    return a < b;
}

// The prefix a search would compare: spaces at both ends trimmed, upper case.
QString keyOfTyped(QStringView typed) {
    return normaliseFindInput(typed.toString());
}

}  // namespace

NameIndex::NameIndex(const Board& board) {
    const auto sorted = [](std::vector<QString> texts) {
        std::vector<std::pair<QString, QString>> byKey;
        byKey.reserve(texts.size());
        for (QString& t : texts) byKey.emplace_back(t.toUpper(), std::move(t));
        std::sort(byKey.begin(), byKey.end());
        byKey.erase(std::unique(byKey.begin(), byKey.end()), byKey.end());
        Names names;
        names.keys.reserve(byKey.size());
        names.texts.reserve(byKey.size());
        for (auto& [key, text] : byKey) {
            names.keys.push_back(std::move(key));
            names.texts.push_back(std::move(text));
        }
        return names;
    };
    const auto partName = [](const PartInfo& p) { return p.name; };
    const auto pinNet = [](const PinInfo& p) { return p.net; };
    const auto nailNet = [](const NailInfo& n) { return n.netName; };
    const auto nailName = [](const NailInfo& n) { return n.nail; };
    DistinctTexts parts(board.texts), nets(board.texts), nails(board.texts);
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& face = board.face(side);
        addTexts(parts, face.parts, partName);
        addTexts(nets, face.pins, pinNet);
        addTexts(nets, face.nails, nailNet);
        addTexts(nails, face.nails, nailName);
    }
    parts_ = sorted(std::move(parts.texts()));
    nets_ = sorted(std::move(nets.texts()));
    nails_ = sorted(std::move(nails.texts()));

    // The pins by part: a part's text may stand under several ids, so ids lead to one entry per
    // distinct text.
    std::vector<int> entryOfId(board.texts.size(), -1);
    QHash<QString, int> entryOfText;
    for (const Side side : {Side::Top, Side::Bottom}) {
        const PinRecords& pins = board.face(side).pins;
        if (pins.isPlaceholder()) continue;
        for (const PinInfo& p : pins.infos()) {
            if (p.part >= entryOfId.size()) continue;
            int& entry = entryOfId[p.part];
            if (entry < 0) {
                const QString& text = board.text(p.part);
                if (text.isEmpty()) continue;
                const auto it = entryOfText.constFind(text);
                if (it != entryOfText.cend()) {
                    entry = *it;
                } else {
                    entry = int(pinParts_.size());
                    entryOfText.insert(text, entry);
                    pinParts_.push_back({text.toUpper(), text, {}});
                }
            }
            pinParts_[size_t(entry)].pins.push_back(p.pin);
        }
    }
    for (PinPart& part : pinParts_) {
        std::sort(part.pins.begin(), part.pins.end());
        part.pins.erase(std::unique(part.pins.begin(), part.pins.end()), part.pins.end());
    }
    std::sort(pinParts_.begin(), pinParts_.end(), [](const PinPart& a, const PinPart& b) {
        return a.key != b.key ? a.key < b.key : a.text < b.text;
    });
}

void NameIndex::addPins(const PinPart& part, QStringView pinPrefix, int limit, QStringList& out) {
    for (const int16_t pin : part.pins) {
        if (out.size() >= limit) return;
        const QString number = pinNumberText(pin);
        if (number.startsWith(pinPrefix)) out << part.text + u'.' + number;
    }
}

QStringList NameIndex::suggestions(NameKind kind, QStringView typed, int limit) const {
    const QString prefix = keyOfTyped(typed);
    QStringList out;
    if (prefix.isEmpty() || limit <= 0) return out;
    if (kind == NameKind::Pin) {
        const auto byKey = [](const PinPart& p, const QString& k) { return p.key < k; };
        // Parts that begin with the prefix, every pin of theirs ...
        for (auto it = std::lower_bound(pinParts_.begin(), pinParts_.end(), prefix, byKey);
             it != pinParts_.end() && it->key.startsWith(prefix) && out.size() < limit; ++it)
            addPins(*it, {}, limit, out);
        // ... and the parts the prefix runs past at one of its points, with their pins that go
        // on as typed ("U1.1": U1.1, then U1.10 to U1.19, ...).
        for (qsizetype dot = prefix.indexOf(u'.'); dot > 0 && out.size() < limit;
             dot = prefix.indexOf(u'.', dot + 1)) {
            const QString key = prefix.left(dot);
            for (auto it = std::lower_bound(pinParts_.begin(), pinParts_.end(), key, byKey);
                 it != pinParts_.end() && it->key == key; ++it)
                addPins(*it, QStringView(prefix).mid(dot + 1), limit, out);
        }
    } else {
        const Names& names = kind == NameKind::Part  ? parts_
                             : kind == NameKind::Net ? nets_
                                                     : nails_;
        const auto first = std::lower_bound(names.keys.begin(), names.keys.end(), prefix);
        for (auto it = first;
             it != names.keys.end() && it->startsWith(prefix) && out.size() < limit; ++it)
            out << names.texts[size_t(it - names.keys.begin())];
    }
    out.removeDuplicates();
    std::sort(out.begin(), out.end(), naturalLess);
    return out;
}

}  // namespace quillon
