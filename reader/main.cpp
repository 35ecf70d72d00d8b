// quillon-reader FILE [SECONDS]
//
// Reads the tables layout, pin and Nail of one Jet 4 board file through libmdb and writes them
// raw, in the stream of boardfile/ReaderProtocol.h, to standard output: the values of the columns
// the viewer's queries read, and of no other. libmdb 1.0.0 can crash, loop or eat memory on a
// malformed file, so this runs as a process of its own, one per file: it caps its own memory and
// CPU time, ends with the process that started it, and the viewer treats whatever it writes as
// untrusted.
// mdbtools.h includes glib inside its extern "C" block; glib must come first.
#include <glib.h>
#include <iconv.h>
// clang-format off
#include <mdbtools.h>
// clang-format on
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "JetValues.h"
#include "boardfile/ReaderProtocol.h"

namespace {

namespace proto = quillon::protocol;

// Buffered writes to the stream's file descriptor; any failure ends the process (the viewer
// reports a reader that stopped early).
class Output {
public:
    explicit Output(int fd) : fd_(fd) {}
    void byte(uint8_t v) { put(&v, 1); }
    void u16(uint16_t v) { put(&v, 2); }
    void u32(uint32_t v) { put(&v, 4); }
    void f64(double v) { put(&v, 8); }
    void put(const void* p, size_t n) {
        if (used_ + n > kCapacity) {
            flush();
            if (n > kCapacity) {
                writeAll(static_cast<const char*>(p), n);
                return;
            }
        }
        std::memcpy(buf_ + used_, p, n);
        used_ += n;
    }
    void flush() {
        writeAll(reinterpret_cast<const char*>(buf_), used_);
        used_ = 0;
    }
    // Room for n more bytes (n at most kCapacity) to be written in place, then committed: a
    // column of a page's rows goes in without a call per value.
    static constexpr size_t kCapacity = 1 << 16;
    unsigned char* room(size_t n) {
        if (used_ + n > kCapacity) flush();
        return buf_ + used_;
    }
    void commit(size_t n) { used_ += n; }

private:
    void writeAll(const char* p, size_t n) {
        while (n > 0) {
            const ssize_t w = ::write(fd_, p, n);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) std::_Exit(3);
            p += w;
            n -= static_cast<size_t>(w);
        }
    }
    int fd_;
    size_t used_ = 0;
    unsigned char buf_[kCapacity];
};

void limitMemory() {
    rlimit mem{proto::kMemoryLimitBytes, proto::kMemoryLimitBytes};
    setrlimit(RLIMIT_AS, &mem);
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
}

void limitTime(long seconds) {
    if (seconds > 0) {
        rlimit cpu{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds) + 1};
        setrlimit(RLIMIT_CPU, &cpu);
    }
}

// Ends this process when the one that started it ends: a reader left behind by a viewer that was
// killed would go on until its own limits end it. The parent may have ended before the signal was
// asked for; it is then already another process's child.
void endWithParent() {
    const pid_t parent = getppid();
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) std::_Exit(5);
}

[[noreturn]] void fail(Output& out, proto::Failure why) {
    out.byte(proto::kFailureFrame);
    out.byte(static_cast<uint8_t>(why));
    out.flush();
    std::_Exit(0);
}

MdbCatalogEntry* findTable(GPtrArray* catalog, const char* name) {
    for (guint i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry && entry->object_type == MDB_TABLE &&
            g_ascii_strcasecmp(entry->object_name, name) == 0)
            return entry;
    }
    return nullptr;
}

// The stored bytes of a memo value: inline, on one long-value page, or on a chain of them.
// A chain is followed for at most kMaxTextBytes + 1 bytes: a value longer than kMaxTextBytes is
// not sent, and tooLong says so.
std::string memoBytes(MdbHandle* mdb, const unsigned char* field, size_t size, bool& tooLong) {
    std::string text;
    tooLong = false;
    if (size < MDB_MEMO_OVERHEAD) return text;
    const uint32_t header =
        static_cast<uint32_t>(mdb_get_int32(const_cast<unsigned char*>(field), 0));
    const size_t length = header & 0x00FFFFFF;
    if (header & 0x80000000u) {
        text.assign(reinterpret_cast<const char*>(field) + MDB_MEMO_OVERHEAD,
                    std::min(length, size - MDB_MEMO_OVERHEAD));
    } else {
        int pgRow = static_cast<int>(mdb_get_int32(const_cast<unsigned char*>(field), 4));
        const bool single = header & 0x40000000u;
        for (int hops = 0; pgRow != 0 && hops < 4096 && text.size() < length; ++hops) {
            void* buf = nullptr;
            int start = 0;
            size_t len = 0;
            if (mdb_find_pg_row(mdb, pgRow, &buf, &start, &len) != 0) break;
            if (start < 0 || static_cast<size_t>(start) + len > MDB_PGSIZE) break;
            const char* row = static_cast<const char*>(buf) + start;
            if (single) {
                text.append(row, len);
                break;
            }
            if (len < 4) break;
            pgRow = static_cast<int>(mdb_get_int32(const_cast<char*>(row), 0));
            text.append(row + 4, len - 4);
            if (text.size() > proto::kMaxTextBytes) break;
        }
    }
    if (text.size() > length) text.resize(length);
    if (text.size() > proto::kMaxTextBytes) {
        tooLong = true;
        text.clear();
    }
    return text;
}

struct ColumnInfo {
    uint8_t type;
    proto::ValueClass valueClass;
    int scale;
    unsigned number;  // in the table
};

// The most rows taken from one data page (a 4 KiB page has room for far fewer).
constexpr int kMaxRowsPerPage = 1001;
static_assert(Output::kCapacity >= kMaxRowsPerPage * 8 && Output::kCapacity >= MDB_PGSIZE,
              "a column of a page's rows, or one field, fits the output buffer");
static_assert(proto::kMaxTextBytes >= MDB_PGSIZE, "a text within its page is never too long");

// Most texts are a few bytes: two overlapping fixed-size copies take them without a call.
void copyShort(unsigned char* to, const unsigned char* from, size_t n) {
    if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        for (size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
}

// One column of a page's rows: the presence bytes, then the values (see ReaderProtocol.h).
void writeColumn(Output& out, MdbHandle* mdb, const ColumnInfo& col, const MdbField* fields,
                 size_t count, size_t width) {
    const bool yesNo = col.type == proto::kBool;  // a yes/no value lives in the null mask
    unsigned char* present = out.room(count);
    for (size_t r = 0; r < count; ++r) present[r] = yesNo || !fields[r * width].is_null ? 1 : 0;
    out.commit(count);
    auto bytesOf = [&](const MdbField& f) -> std::pair<const unsigned char*, size_t> {
        if (f.start < 0 || f.siz < 0 ||
            static_cast<size_t>(f.start) + static_cast<size_t>(f.siz) > MDB_PGSIZE)
            std::_Exit(4);  // a field outside the page: the viewer reports a damaged file
        return {mdb->pg_buf + f.start, static_cast<size_t>(f.siz)};
    };
    switch (col.valueClass) {
        case proto::ValueClass::Number: {
            unsigned char* values = out.room(count * 8);
            for (size_t r = 0; r < count; ++r) {
                const MdbField& f = fields[r * width];
                double v = 0.0;
                if (yesNo) {
                    v = f.is_null ? 0.0 : -1.0;  // set means yes
                } else if (!f.is_null) {
                    const auto [p, size] = bytesOf(f);
                    const auto value = quillon::reader::numberValue(col.type, p, size, col.scale);
                    if (!value) std::_Exit(4);
                    v = *value;
                }
                std::memcpy(values + r * 8, &v, 8);
            }
            out.commit(count * 8);
            return;
        }
        case proto::ValueClass::Text: {
            std::vector<std::string> memos;
            std::vector<uint8_t> tooLong;
            if (col.type == proto::kMemo) {
                memos.resize(count);
                tooLong.assign(count, 0);
                for (size_t r = 0; r < count; ++r)
                    if (!fields[r * width].is_null) {
                        const auto [p, size] = bytesOf(fields[r * width]);
                        bool over = false;
                        memos[r] = memoBytes(mdb, p, size, over);
                        tooLong[r] = over;
                    }
            }
            unsigned char* lengths = out.room(count * 4);
            for (size_t r = 0; r < count; ++r) {
                const MdbField& f = fields[r * width];
                uint32_t length = 0;
                if (f.is_null)
                    length = 0;
                else if (!memos.empty())
                    length = tooLong[r] ? proto::kTextTooLong : uint32_t(memos[r].size());
                else
                    length = uint32_t(bytesOf(f).second);
                std::memcpy(lengths + r * 4, &length, 4);
            }
            out.commit(count * 4);
            for (size_t r = 0; r < count; ++r) {
                const MdbField& f = fields[r * width];
                if (f.is_null) continue;
                if (!memos.empty()) {
                    out.put(memos[r].data(), memos[r].size());
                    continue;
                }
                // A field lies within its page, which fits the buffer.
                const auto [p, size] = bytesOf(f);
                copyShort(out.room(size), p, size);
                out.commit(size);
            }
            return;
        }
        case proto::ValueClass::Other:
        case proto::ValueClass::NotSent:
            return;
    }
}

// Walks the table's data pages in the order of its usage map and cracks each row raw, skipping
// what libmdb's own row fetch skips (deleted rows, rows it cannot locate or crack). One frame per
// page: its rows are cracked first, so the frame's row count is known before it is written.
void writeRows(Output& out, MdbTableDef* table, const std::vector<ColumnInfo>& cols) {
    MdbHandle* mdb = table->entry->mdb;
    const size_t width = table->num_cols;
    std::vector<MdbField> page;  // the cracked fields of the page's rows, row after row
    mdb_rewind_table(table);
    table->cur_pg_num = 1;
    table->cur_row = 0;
    if (width == 0 || !mdb_read_next_dpg(table)) return;
    do {
        const int rows = mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset);
        size_t count = 0;
        for (int row = 0; row < rows && row < kMaxRowsPerPage; ++row) {
            int start = 0;
            size_t size = 0;
            if (mdb_find_row(mdb, row, &start, &size) == -1 || size == 0) continue;
            if (start & 0x4000) continue;  // deleted
            if (page.size() < (count + 1) * width) page.resize((count + 1) * width);
            if (mdb_crack_row(table, start & 0x1FFF, size, page.data() + count * width) < 0)
                continue;
            ++count;
        }
        if (count == 0) continue;
        out.byte(proto::kRowsFrame);
        out.u16(static_cast<uint16_t>(count));
        for (const ColumnInfo& col : cols)
            writeColumn(out, mdb, col, page.data() + col.number, count, width);
    } while (mdb_read_next_dpg(table));
}

// Whether a query reads the column: its name is one of the table's read columns. ASCII case is
// enough: no other character folds to a letter of these names.
bool readByQueries(int table, const std::string& name) {
    for (const char* read : proto::kReadColumns[table])
        if (read && g_ascii_strcasecmp(read, name.c_str()) == 0) return true;
    return false;
}

void writeTable(Output& out, GPtrArray* catalog, int index) {
    MdbCatalogEntry* entry = findTable(catalog, proto::kTableNames[index]);
    MdbTableDef* table = nullptr;
    if (entry) {
        table = mdb_read_table(entry);
        if (!table || !mdb_read_columns(table) || table->num_cols > proto::kMaxColumns ||
            table->columns->len != table->num_cols)
            fail(out, proto::Failure::Damaged);
    }
    out.byte(proto::kTableFrame);
    out.byte(static_cast<uint8_t>(index));
    out.byte(table ? 1 : 0);
    if (!table) return;
    out.u16(static_cast<uint16_t>(table->num_cols));
    std::vector<ColumnInfo> cols;  // those sent
    for (unsigned i = 0; i < table->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        const size_t length = std::min<size_t>(strnlen(col->name, sizeof col->name),
                                               static_cast<size_t>(proto::kMaxNameBytes));
        const std::string name(col->name, length);
        auto type = static_cast<uint8_t>(col->col_type);
        if (readByQueries(index, name)) {
            // Type 0 would tell the viewer that no values follow, while the presence bytes do.
            if (type == proto::kNotSent) type = proto::kNoJetType;
            cols.push_back({type, proto::valueClass(type), col->col_scale, i});
        } else {
            type = proto::kNotSent;
        }
        out.byte(type);
        out.u16(static_cast<uint16_t>(length));
        out.put(name.data(), length);
    }
    out.u32(table->num_rows);
    writeRows(out, table, cols);
    out.byte(proto::kEndTableFrame);
}

// Opens the file through libmdb from memory: page reads are then copies, not two or three system
// calls a page. The file is mapped read-only; a file too large to map under the memory limit is
// read from disk instead.
MdbHandle* openDatabase(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) return nullptr;
    const auto size = static_cast<uint64_t>(st.st_size);
    if (size == 0 || size > proto::kMemoryLimitBytes / 2) {
        close(fd);
        return mdb_open(path, MDB_NOFLAGS);
    }
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    close(fd);
    if (data == MAP_FAILED) return mdb_open(path, MDB_NOFLAGS);
    return mdb_open_buffer(data, size, MDB_NOFLAGS);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    limitMemory();
    endWithParent();
    // libmdb prints warnings, some of them on standard output: keep the stream on a private
    // descriptor and point standard output at /dev/null.
    const int streamFd = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (streamFd < 0 || devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) return 2;
    static Output out(streamFd);
    const std::string file = argv[1];
    limitTime(argc > 2 ? std::atol(argv[2]) : 0);
    // The mark goes out before the file is opened.
    out.put(proto::kMagic, sizeof proto::kMagic);
    out.byte(proto::kVersion);
    out.flush();

    MdbHandle* mdb = openDatabase(file.c_str());
    if (!mdb || mdb->f->jet_version != MDB_VER_JET4) fail(out, proto::Failure::NotJet);
    GPtrArray* catalog = mdb_read_catalog(mdb, MDB_TABLE);
    if (!catalog) fail(out, proto::Failure::NoCatalog);
    for (int t = 0; t < proto::kTableCount; ++t) writeTable(out, catalog, t);
    out.byte(proto::kEndFrame);
    out.flush();
    // No cleanup: the process ends here, and libmdb's teardown is one more thing that can fail.
    std::_Exit(0);
}
