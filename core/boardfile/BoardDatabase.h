#pragma once
// A board file opened for one load, and the nine queries the loader runs on it. The file is read
// whole, at construction, by the reader process (quillon-reader, over libmdb); the queries then
// run over the tables in memory. This header includes no libmdb header.
#include <QString>
#include <memory>

#include "boardfile/BoardTables.h"
#include "boardfile/QueryResult.h"

namespace quillon {

class ReadCancel;

enum class BoardQuery {
    OutlineExtent = 1,
    PinExtent,
    Outline,
    TopPins,
    BottomPins,
    TopParts,
    BottomParts,
    BottomNails,
    TopNails
};

inline constexpr BoardQuery kAllBoardQueries[] = {
    BoardQuery::OutlineExtent, BoardQuery::PinExtent,   BoardQuery::Outline,
    BoardQuery::TopPins,       BoardQuery::BottomPins,  BoardQuery::TopParts,
    BoardQuery::BottomParts,   BoardQuery::BottomNails, BoardQuery::TopNails};

class BoardDatabase {
public:
    // Opens the file: checks it, runs the reader process on it and keeps its three tables.
    // Throws BoardError with a message for the technician. With a cancel token (which must
    // outlive the database), a cancel ends the read at once, and every query after it, with
    // ReadCancelled.
    explicit BoardDatabase(const QString& path, const ReadCancel* cancel = nullptr);
    // Over tables already read (tests, tools); path only names the file in messages.
    BoardDatabase(const QString& path, BoardTables tables);

    // Runs one of the nine queries. Throws BoardError when a table or a column it needs is
    // missing, or when a value it compares has the wrong type.
    QueryResult run(BoardQuery query) const;

    const QString& path() const { return path_; }
    const BoardTables& tables() const { return *tables_; }

    // The query's text, as the loader would issue it.
    static QString queryText(BoardQuery query);

private:
    QString path_;
    std::shared_ptr<const BoardTables> tables_;
    const ReadCancel* cancel_ = nullptr;
};

}  // namespace quillon
