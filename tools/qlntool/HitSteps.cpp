// The hits panel's steps of qlntool run: a hit of the list selected, and the list exported; and
// the list as run prints it.
#include <QJsonArray>
#include <algorithm>

#include "RunSteps.h"
#include "hits/HitTable.h"

namespace quillon::qlntool {
namespace {

// A row of the list: a whole number from 0.
bool isRow(QStringView text) {
    if (text.isEmpty() || text.size() > 9) return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

QJsonObject hitsJson(const BoardModel& model, const HitList& list) {
    QJsonArray rows;
    if (model.loaded()) {
        for (const FoundRecord& hit : list.hits) {
            QJsonObject row;
            for (int c = 0; c < kHitColumnCount; ++c) {
                const auto column = static_cast<HitColumn>(c);
                row.insert(hitColumnTitle(column).toLower(), hitCell(*model.board, hit, column));
            }
            rows.append(row);
        }
    }
    return {{QStringLiteral("title"), list.title},
            {QStringLiteral("count"), qint64(list.hits.size())},
            {QStringLiteral("rows"), rows}};
}

const std::vector<StepKind>& hitStepKinds() {
    static const std::vector<StepKind> kinds = {
        // select-hit:N: row N of the list (from 0) selected: brought into view and read out.
        {"select-hit", isRow, [](RunContext& c, QStringView a) { c.viewer.selectHit(a.toUInt()); }},
        // export-hits:FILE.csv: the list written as CSV.
        {"export-hits", [](QStringView a) { return !a.isEmpty(); },
         [](RunContext& c, QStringView a) { c.viewer.exportHits(a.toString()); }},
    };
    return kinds;
}

}  // namespace quillon::qlntool
