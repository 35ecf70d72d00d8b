// The viewer's lists beyond the written behaviour: the hits panel's list of what the last search,
// pick or nail detail found, a hit of it brought into view, the notice of a search that found
// nothing, and the names that complete what is typed into a search's box.
#include <QDir>
#include <QSaveFile>

#include "hits/HitTable.h"
#include "hits/PointerHits.h"
#include "viewer/Viewer.h"

namespace quillon {

void Viewer::showHits(HitList hits) {
    hits_ = std::move(hits);
    window_.showHits(hits_);
}

void Viewer::answerSearch(std::optional<SearchAnswer> answer) {
    if (!answer) return;
    window_.setNoticeText(answer->notice);
    showHits(std::move(answer->hits));
}

void Viewer::showPick(const PickResult& picked) {
    window_.setStatusText(picked.readOut);
    showHits(pickHits(picked));
}

void Viewer::showNailDetail(const NailDetail& detail) {
    window_.showNailDetail(detail);
    showHits(nailDetailHits(model_));
}

void Viewer::selectHit(size_t row) {
    if (!model_.loaded() || row >= hits_.hits.size()) return;
    const FoundRecord hit = hits_.hits[row];
    // Shown as a search shows its first hit: the read-out, then turned, zoomed and centred.
    showSearchOutcome({SearchOutcome::Show::Centre, hitReadOut(*model_.board, hit), hit});
}

bool Viewer::exportHits(const QString& path) {
    if (!model_.loaded()) return false;
    const QByteArray csv = hitsAsCsv(*model_.board, hits_);
    // Written whole or not at all: a file that was there stays as it was when the write fails.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit()) {
        window_.setNoticeText(QStringLiteral("Saved as ") + QDir::toNativeSeparators(path));
        return true;
    }
    window_.showMessage(QStringLiteral("The hits could not be saved to %1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()),
                        MessageIcon::Error);
    return false;
}

void Viewer::forgetBoardLists() {
    names_.reset();
    if (!hits_.hits.empty() || !hits_.title.isEmpty()) showHits({});
}

QStringList Viewer::suggestions(NameKind kind, const QString& typed) {
    if (!model_.loaded()) return {};
    if (!names_) names_.emplace(*model_.board);
    return names_->suggestions(kind, typed);
}

Suggestions Viewer::suggestionsFor(NameKind kind) {
    return [this, kind](const QString& typed) { return suggestions(kind, typed); };
}

}  // namespace quillon
