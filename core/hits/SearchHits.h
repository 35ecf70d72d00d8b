#pragma once
// What a search answers beyond its written read-out: the records it found, for the hits panel,
// and, when it found nothing, a notice that says so ("No part U1500", "No net GND2"). Both are
// made from the mark lists once the search is over, so the search itself does not slow down.
#include <QString>
#include <optional>

#include "hits/HitList.h"
#include "model/BoardModel.h"
#include "search/SearchFrame.h"

namespace quillon {

struct SearchAnswer {
    HitList hits;
    QString notice;  // for the notice panel: empty when the search found something
};

// Each takes the board as the search left it, what the user typed and the search's outcome; none
// when the search asked for nothing (an empty answer), which changed nothing at all.

// The part found and its pins on its face, or, with pin numbers ("U1.3.5"), the pins marked.
std::optional<SearchAnswer> partSearchAnswer(const BoardModel& model, const QString& typed,
                                             const SearchOutcome& outcome);
// The pins marked, top face first.
std::optional<SearchAnswer> pinSearchAnswer(const BoardModel& model, const FindBoxes& typed,
                                            const SearchOutcome& outcome);
// The nails marked, each once, in the order first met.
std::optional<SearchAnswer> nailSearchAnswer(const BoardModel& model, const FindBoxes& typed,
                                             const SearchOutcome& outcome);
// Every pin, then every nail of the net: "17,503 pins, 212 nails on GND".
std::optional<SearchAnswer> netSearchAnswer(const BoardModel& model, const QString& typed,
                                            const SearchOutcome& outcome);

}  // namespace quillon
