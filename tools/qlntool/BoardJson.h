#pragma once
// A board and its view as JSON: every field and record but the pictures, records with their
// display coordinates and colours. What `load` and `run` print.
#include <QJsonObject>

#include "model/Board.h"
#include "model/ViewState.h"

namespace quillon::qlntool {

QJsonObject boardJson(const Board& board, const ViewState& view);

// Prints the object as indented JSON on stdout.
void printJson(const QJsonObject& object);

}  // namespace quillon::qlntool
