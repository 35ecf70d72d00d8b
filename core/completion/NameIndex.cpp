#include "completion/NameIndex.h"

#include <algorithm>

#include "search/FindText.h"

namespace quillon {
namespace {

char16_t upperOf(char16_t c) {
    if (c < 0x80) return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    return QChar(c).toUpper().unicode();
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Whether the stored text, upper-cased as a search upper-cases, begins with prefix (upper case
// already). Plain ASCII is compared in place; a text past it is upper-cased whole by Qt.
bool startsWithUpper(const QString& stored, const QString& prefix) {
    const qsizetype n = prefix.size();
    if (stored.size() < n) {
        for (const QChar c : stored)
            if (c.unicode() >= 0x80) return stored.toUpper().startsWith(prefix);
        return false;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = stored[i].unicode();
        if (c >= 0x80) return stored.toUpper().startsWith(prefix);
        if (upperOf(c) != prefix[i].unicode()) return false;
    }
    return true;
}

// The distinct text ids the records name, each once however many records name it.
class DistinctIds {
public:
    DistinctIds(const TextPool& pool, std::vector<TextId>& out) : seen_(pool.size()), out_(out) {}
    void add(TextId id) {
        if (id == 0 || id >= seen_.size() || seen_[id]) return;  // id 0: the empty text
        seen_[id] = true;
        out_.push_back(id);
    }

private:
    std::vector<bool> seen_;
    std::vector<TextId>& out_;
};

template <class Set, class TextOf>
void addIds(DistinctIds& distinct, const Set& set, TextOf textOf) {
    if (set.isPlaceholder()) return;
    for (const auto& info : set.infos()) distinct.add(textOf(info));
}

// The first `limit` of the names offered to it in natural order, each once: a heap of the best
// so far, which most names leave at one comparison once it is full.
class FirstNames {
public:
    explicit FirstNames(int limit) : limit_(size_t(std::max(limit, 0))) {}
    void offer(const QString& name) {
        if (limit_ == 0) return;
        if (heap_.size() == limit_ && !naturalLess(name, heap_.front())) return;
        if (std::find(heap_.begin(), heap_.end(), name) != heap_.end()) return;
        heap_.push_back(name);
        std::push_heap(heap_.begin(), heap_.end(), less);
        if (heap_.size() > limit_) {
            std::pop_heap(heap_.begin(), heap_.end(), less);
            heap_.pop_back();
        }
    }
    // The last of the names kept, once `limit` are: a name after it cannot be offered.
    const QString* last() const { return heap_.size() == limit_ ? &heap_.front() : nullptr; }
    QStringList sorted() {
        std::sort_heap(heap_.begin(), heap_.end(), less);
        return QStringList(heap_.begin(), heap_.end());
    }

private:
    static bool less(const QString& a, const QString& b) { return naturalLess(a, b); }
    size_t limit_;
    std::vector<QString> heap_;
};

}  // namespace

bool naturalLess(QStringView a, QStringView b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char16_t ca = a[i].unicode(), cb = b[j].unicode();
        if (isDigit(ca) && isDigit(cb)) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei].unicode())) ++ei;
            while (ej < b.size() && isDigit(b[ej].unicode())) ++ej;
            // Leading zeros aside, the longer run is the larger number.
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a[si] == u'0') ++si;
            while (sj + 1 < ej && b[sj] == u'0') ++sj;
            if (ei - si != ej - sj) return ei - si < ej - sj;
            if (const int c = a.mid(si, ei - si).compare(b.mid(sj, ej - sj)); c != 0) return c < 0;
            if (ei - i != ej - j) return ei - i < ej - j;
            i = ei;
            j = ej;
            continue;
        }
        const char16_t ua = upperOf(ca), ub = upperOf(cb);
        if (ua != ub) return ua < ub;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;
}

NameIndex::NameIndex(const Board& board) : board_(board) {
    const auto partName = [](const PartInfo& p) { return p.name; };
    const auto pinNet = [](const PinInfo& p) { return p.net; };
    const auto nailNet = [](const NailInfo& n) { return n.netName; };
    const auto nailName = [](const NailInfo& n) { return n.nail; };
    DistinctIds parts(board.texts, parts_), nets(board.texts, nets_), nails(board.texts, nails_);
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& face = board.face(side);
        addIds(parts, face.parts, partName);
        addIds(nets, face.pins, pinNet);
        addIds(nets, face.nails, nailNet);
        addIds(nails, face.nails, nailName);
    }

    // The pins' numbers by the id of their part, laid out part after part: counted first, then
    // written into their places.
    constexpr uint32_t kNone = ~uint32_t{0};
    std::vector<uint32_t> partOfId(board.texts.size(), kNone);
    std::vector<uint32_t> counts;
    const auto eachPin = [&board](auto visit) {
        for (const Side side : {Side::Top, Side::Bottom}) {
            const PinRecords& pins = board.face(side).pins;
            if (pins.isPlaceholder()) continue;
            for (const PinInfo& p : pins.infos())
                if (p.part != 0 && p.part < board.texts.size()) visit(p);
        }
    };
    eachPin([&](const PinInfo& p) {
        uint32_t& part = partOfId[p.part];
        if (part == kNone) {
            part = uint32_t(pinParts_.size());
            pinParts_.push_back(p.part);
            counts.push_back(0);
        }
        ++counts[part];
    });
    pinsFrom_.resize(counts.size() + 1);
    for (size_t k = 0; k < counts.size(); ++k) pinsFrom_[k + 1] = pinsFrom_[k] + counts[k];
    pins_.resize(pinsFrom_.back());
    std::vector<uint32_t> next(pinsFrom_.begin(), pinsFrom_.end() - 1);
    eachPin([&](const PinInfo& p) { pins_[next[partOfId[p.part]]++] = p.pin; });
}

QStringList NameIndex::suggestions(NameKind kind, QStringView typed, int limit) const {
    const QString prefix = normaliseFindInput(typed.toString());
    if (prefix.isEmpty() || limit <= 0) return {};
    if (kind == NameKind::Pin) return pinSuggestions(prefix, limit);
    const std::vector<TextId>& ids = kind == NameKind::Part  ? parts_
                                     : kind == NameKind::Net ? nets_
                                                             : nails_;
    FirstNames first(limit);
    for (const TextId id : ids)
        if (const QString& name = board_.text(id); startsWithUpper(name, prefix)) first.offer(name);
    return first.sorted();
}

QStringList NameIndex::pinSuggestions(const QString& prefix, int limit) const {
    // A pin's name begins with the prefix when its part does (every pin of it), or when the
    // prefix runs past its part at one of its points and the pin number goes on as typed
    // ("U1.1": U1.1, then U1.10 to U1.19, ...).
    struct Candidate {
        const QString* text;
        size_t part;
        QString numberPrefix;  // the pin numbers' texts must begin with it
    };
    std::vector<Candidate> candidates;
    std::vector<qsizetype> dots;
    for (qsizetype dot = prefix.indexOf(u'.'); dot > 0; dot = prefix.indexOf(u'.', dot + 1))
        dots.push_back(dot);
    for (size_t k = 0; k < pinParts_.size(); ++k) {
        const QString& text = board_.text(pinParts_[k]);
        if (startsWithUpper(text, prefix)) {
            candidates.push_back({&text, k, {}});
            continue;
        }
        for (const qsizetype dot : dots) {
            if (text.size() == dot && startsWithUpper(text, prefix.left(dot))) {
                candidates.push_back({&text, k, prefix.mid(dot + 1)});
                break;
            }
        }
    }
    // Parts in natural order, each with its pins in increasing order, until a part cannot come
    // before the names kept (every name of a part comes after the part's own text).
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return naturalLess(*a.text, *b.text); });
    FirstNames first(limit);
    for (const Candidate& c : candidates) {
        if (const QString* last = first.last(); last && naturalLess(*last, *c.text)) break;
        std::vector<int16_t> pins(pins_.begin() + pinsFrom_[c.part],
                                  pins_.begin() + pinsFrom_[c.part + 1]);
        std::sort(pins.begin(), pins.end());
        pins.erase(std::unique(pins.begin(), pins.end()), pins.end());
        int taken = 0;
        for (const int16_t pin : pins) {
            const QString number = pinNumberText(pin);
            if (!number.startsWith(c.numberPrefix)) continue;
            first.offer(*c.text + u'.' + number);
            if (++taken >= limit) break;
        }
    }
    return first.sorted();
}

}  // namespace quillon
