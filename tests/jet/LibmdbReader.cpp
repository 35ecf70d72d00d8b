/*
 * Opens a database file with libmdb, finds one table by name and copies its column names, column
 * types and rows into a ReadBack. The outer function fetches each row, locates its bytes again in
 * the current page, cracks them into raw fields and has each field turned into a Value by its
 * column's type. The columns must be read and the table rewound before the first fetch. Cracked
 * fields refer to the handle's page buffer, so a row is converted in full before the next one is
 * fetched.
 */
#include "LibmdbReader.h"

#include <mdbtools.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace quillon::jet::testing {

namespace {

// The field must hold at least sizeof(T) bytes, since its own size is not looked at. The bytes are
// copied out because a value in a page need not be aligned for T.
template <typename T>
T fieldValue(const MdbField& f) {
    T v{};
    std::memcpy(&v, f.value, sizeof v);  // little-endian host, as the file
    return v;
}

Value cell(MdbHandle* mdb, const MdbColumn* col, const MdbField& f) {
    if (f.is_null) return std::monostate{};
    switch (col->col_type) {
        case MDB_INT:
            return qint64{fieldValue<int16_t>(f)};
        case MDB_LONGINT:
            return qint64{fieldValue<int32_t>(f)};
        case MDB_FLOAT:
            return double{fieldValue<float>(f)};
        case MDB_DOUBLE:
            return fieldValue<double>(f);
        case MDB_TEXT: {
            // An empty text that is not NULL stays a QString, so a caller can tell it from the
            // monostate of a NULL.
            if (f.siz == 0) return QString();
            std::unique_ptr<char, decltype(&g_free)> text(
                mdb_col_to_string(mdb, mdb->pg_buf, f.start, col->col_type, f.siz), g_free);
            return QString::fromUtf8(text.get());
        }
        default:
            throw std::runtime_error("column type not expected in a written table");
    }
}

}  // namespace

ReadBack readWithLibmdb(const QString& path, const QString& tableName) {
    std::unique_ptr<MdbHandle, decltype(&mdb_close)> mdb(
        mdb_open(path.toLocal8Bit().constData(), MDB_NOFLAGS), mdb_close);
    if (!mdb) throw std::runtime_error("libmdb cannot open " + path.toStdString());
    QByteArray name = tableName.toUtf8();
    // Declared after the handle, so it is freed first, while the handle it was read from is still
    // open.
    std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> table(
        mdb_read_table_by_name(mdb.get(), name.data(), MDB_TABLE), mdb_free_tabledef);
    if (!table) throw std::runtime_error("libmdb finds no table " + tableName.toStdString());
    mdb_read_columns(table.get());
    mdb_rewind_table(table.get());

    ReadBack out;
    for (unsigned i = 0; i < table->num_cols; ++i) {
        const auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        out.columns << QString::fromUtf8(col->name);
        out.types.push_back(col->col_type);
    }
    std::vector<MdbField> fields(table->num_cols);
    while (mdb_fetch_row(table.get())) {
        int start = 0;
        size_t length = 0;
        // A fetch leaves cur_row one past the row it delivered: after the first row of a page it
        // is 1, and row 0 is the one to look up.
        if (mdb_find_row(mdb.get(), static_cast<int>(table->cur_row) - 1, &start, &length) != 0)
            throw std::runtime_error("libmdb cannot find a row it fetched");
        const int count = mdb_crack_row(table.get(), start, length, fields.data());
        std::vector<Value> row;
        for (int i = 0; i < count; ++i) {
            const auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            row.push_back(cell(mdb.get(), col, fields[static_cast<std::size_t>(i)]));
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace quillon::jet::testing
