// Decoding the reader's stream: sound streams give the tables, and every malformed stream (cut
// short anywhere, counts out of range, stray bytes) is refused without a crash.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <random>
#include <string>

#include "boardfile/ReaderProtocol.h"
#include "boardfile/ReaderStream.h"

namespace quillon {
namespace {

namespace proto = protocol;

// Writes a stream as the reader would.
class Stream {
public:
    Stream() {
        bytes_.append(proto::kMagic, 4);
        u8(proto::kVersion);
    }
    Stream& u8(uint8_t v) { return put(&v, 1); }
    Stream& u16(uint16_t v) { return put(&v, 2); }
    Stream& u32(uint32_t v) { return put(&v, 4); }
    Stream& f64(double v) { return put(&v, 8); }
    Stream& put(const void* p, size_t n) {
        bytes_.append(static_cast<const char*>(p), static_cast<qsizetype>(n));
        return *this;
    }
    Stream& table(int id, std::vector<std::pair<uint8_t, const char*>> columns,
                  uint32_t rowsHint = 2) {
        u8(proto::kTableFrame).u8(uint8_t(id)).u8(1).u16(uint16_t(columns.size()));
        for (auto [type, name] : columns) {
            u8(type).u16(uint16_t(std::strlen(name)));
            put(name, std::strlen(name));
        }
        return u32(rowsHint);
    }
    Stream& missing(int id) { return u8(proto::kTableFrame).u8(uint8_t(id)).u8(0); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

ReaderResult decode(const QByteArray& b, size_t reserveBytes = size_t(16) << 20,
                    const DecodeLimits& limits = {}) {
    MemorySource source(b.constData(), b.size());
    return decodeReaderStream(source, reserveBytes, limits);
}

QByteArray utf16(const char16_t* s) {
    return QByteArray(reinterpret_cast<const char*>(s),
                      qsizetype(std::char_traits<char16_t>::length(s) * 2));
}

// layout (x double, name text) with two rows, pin missing, Nail with no rows.
Stream sound() {
    Stream s;
    s.table(0, {{proto::kDouble, "x"}, {proto::kText, "Name"}, {proto::kBinary, "blob"}});
    const QByteArray compressed(
        "\xFF\xFE"
        "ab\0\x01\x02\0c",
        9);
    const QByteArray wide = utf16(u"\u00e9t\u00e9");
    s.u8(proto::kRowsFrame).u16(2);
    s.u8(1).u8(0).f64(2.5).f64(0);                                              // x
    s.u8(1).u8(1).u32(uint32_t(compressed.size())).u32(uint32_t(wide.size()));  // Name
    s.put(compressed.constData(), size_t(compressed.size()));
    s.put(wide.constData(), size_t(wide.size()));
    s.u8(1).u8(0);  // blob
    s.u8(proto::kEndTableFrame);
    s.missing(1);
    s.table(2, {{proto::kLong, "X"}}, 0xFFFFFFFF).u8(proto::kEndTableFrame);  // a false hint
    s.u8(proto::kEndFrame);
    return s;
}

TEST(ReaderStream, DecodesTablesColumnsAndValues) {
    const ReaderResult r = decode(sound().bytes());
    ASSERT_EQ(r.verdict, ReaderVerdict::Read);
    const BoardTable& layout = r.tables.layout;
    ASSERT_TRUE(layout.exists);
    ASSERT_EQ(layout.rows, 2);
    ASSERT_EQ(layout.columns.size(), 3u);
    EXPECT_EQ(layout.columns[0].numbers[0], 2.5);
    EXPECT_EQ(layout.columns[0].present, (BulkVector<uint8_t>{1, 0}));
    // Compressed text: "ab", then two-byte mode for U+0201, then "c".
    EXPECT_EQ(layout.columns[1].text(0).toString(), QString::fromUtf16(u"ab\u0201c"));
    EXPECT_EQ(layout.columns[1].text(1).toString(), QString::fromUtf16(u"\u00e9t\u00e9"));
    EXPECT_EQ(layout.columns[2].kind, ColumnKind::Other);
    EXPECT_FALSE(r.tables.pin.exists);
    EXPECT_TRUE(r.tables.nail.exists);
    EXPECT_EQ(r.tables.nail.rows, 0);
    EXPECT_EQ(r.tables.nail.columns[0].kind, ColumnKind::Integer);
    // The false row count reserved no more than the reservation allows (16 MiB by default).
    EXPECT_LE(r.tables.nail.columns[0].numbers.capacity() * 9, size_t(16) << 20);
}

TEST(ReaderStream, TextsLargerThanTheReadBufferDecodeOneByOne) {
    // A frame of two long memo texts (each longer than the decoder's read buffer), a null and a
    // short text, then a frame of short ones: one column filled both ways.
    QByteArray longA("\xFF\xFE", 2);
    longA.append(QByteArray(700'000, 'a'));
    const QByteArray longB = utf16(u"b").repeated(300'000);
    const QByteArray xy = utf16(u"xy");
    const QByteArray z("\xFF\xFEz", 3);
    Stream s;
    s.table(0, {{proto::kMemo, "m"}});
    s.u8(proto::kRowsFrame).u16(4).u8(1).u8(1).u8(0).u8(1);
    s.u32(uint32_t(longA.size())).u32(uint32_t(longB.size())).u32(0).u32(uint32_t(xy.size()));
    for (const QByteArray& t : {longA, longB, xy}) s.put(t.constData(), size_t(t.size()));
    s.u8(proto::kRowsFrame).u16(2).u8(1).u8(1).u32(uint32_t(z.size())).u32(uint32_t(xy.size()));
    s.put(z.constData(), size_t(z.size())).put(xy.constData(), size_t(xy.size()));
    s.u8(proto::kEndTableFrame).missing(1).missing(2).u8(proto::kEndFrame);

    // Texts this long are refused at the reader's limit: raised here to reach this way.
    const ReaderResult r = decode(s.bytes(), size_t(16) << 20, {1'000'000});
    ASSERT_EQ(r.tables.layout.rows, 6);
    const TableColumn& m = r.tables.layout.columns[0];
    EXPECT_EQ(m.text(0).toString(), QString(700'000, u'a'));
    EXPECT_EQ(m.text(1).toString(), QString(300'000, u'b'));
    EXPECT_TRUE(m.text(2).isEmpty());
    EXPECT_EQ(m.text(3).toString(), QStringLiteral("xy"));
    EXPECT_EQ(m.text(4).toString(), QStringLiteral("z"));
    EXPECT_EQ(m.text(5).toString(), QStringLiteral("xy"));
    EXPECT_EQ(m.present, (BulkVector<uint8_t>{1, 1, 0, 1, 1, 1}));
}

TEST(ReaderStream, EveryCutShortStreamIsRefused) {
    const QByteArray full = sound().bytes();
    for (qsizetype n = 0; n < full.size(); ++n)
        EXPECT_THROW(decode(full.left(n)), MalformedStream) << n;
    EXPECT_THROW(decode(full + 'x'), MalformedStream);
}

TEST(ReaderStream, FalseRowCountsReserveWithinTheBudget) {
    // 255 text columns that claim two million rows each, in all three tables.
    Stream s;
    std::vector<std::pair<uint8_t, const char*>> columns(proto::kMaxColumns, {proto::kText, "t"});
    for (int t = 0; t < 3; ++t) s.table(t, columns, 2'000'000).u8(proto::kEndTableFrame);
    s.u8(proto::kEndFrame);
    MemorySource source(s.bytes().constData(), s.bytes().size());
    const ReaderResult r = decodeReaderStream(source, size_t(1) << 20);
    size_t reserved = 0;
    for (const BoardTable* t : {&r.tables.layout, &r.tables.pin, &r.tables.nail})
        for (const TableColumn& c : t->columns)
            reserved += c.present.capacity() + c.textEnd.capacity() * 4 + c.chars.capacity() * 2;
    EXPECT_LE(reserved, size_t(1) << 20);
}

TEST(ReaderStream, ReaderFailuresAreVerdicts) {
    Stream notJet;
    notJet.u8(proto::kFailureFrame).u8(uint8_t(proto::Failure::NotJet));
    EXPECT_EQ(decode(notJet.bytes()).verdict, ReaderVerdict::NotJet);
    Stream partWay;
    partWay.missing(0).u8(proto::kFailureFrame).u8(uint8_t(proto::Failure::Damaged));
    EXPECT_EQ(decode(partWay.bytes()).verdict, ReaderVerdict::Damaged);
    Stream unknown;
    unknown.u8(proto::kFailureFrame).u8(99);
    EXPECT_THROW(decode(unknown.bytes()), MalformedStream);
}

TEST(ReaderStream, OutOfRangeFieldsAreRefused) {
    struct Bad {
        const char* what;
        Stream stream;
    };
    std::vector<Bad> bad;
    bad.push_back({"wrong magic", Stream()});  // its first byte is spoilt below
    {
        Stream s;
        s.missing(1);  // tables out of order
        bad.push_back({"tables out of order", s});
    }
    {
        Stream s;
        s.u8(proto::kTableFrame).u8(0).u8(2);
        bad.push_back({"table flag", s});
    }
    {
        Stream s;
        s.u8(proto::kTableFrame).u8(0).u8(1).u16(proto::kMaxColumns + 1);
        bad.push_back({"too many columns", s});
    }
    {
        Stream s;
        s.u8(proto::kTableFrame).u8(0).u8(1).u16(1).u8(proto::kText).u16(proto::kMaxNameBytes + 1);
        bad.push_back({"name too long", s});
    }
    {
        Stream s;
        s.table(0, {{proto::kDouble, "x"}}).u8(proto::kRowsFrame).u16(0);
        bad.push_back({"empty rows frame", s});
    }
    {
        Stream s;
        s.table(0, {{proto::kDouble, "x"}}).u8(proto::kRowsFrame).u16(proto::kMaxRowsPerFrame + 1);
        bad.push_back({"too many rows in a frame", s});
    }
    {
        Stream s;
        s.table(0, {{proto::kDouble, "x"}}).u8(proto::kRowsFrame).u16(1).u8(2);
        bad.push_back({"null flag", s});
    }
    {
        Stream s;
        s.table(0, {{proto::kText, "x"}})
            .u8(proto::kRowsFrame)
            .u16(1)
            .u8(1)
            .u32(proto::kMaxTextBytes + 1);
        bad.push_back({"text too long", s});
    }
    {
        Stream s;
        s.table(0, {{proto::kText, "x"}}).u8('?');
        bad.push_back({"unknown frame", s});
    }
    for (Bad& b : bad) {
        // Completed as if the rest were sound, so only the bad field can be at fault.
        QByteArray bytes = b.stream.bytes();
        if (std::string(b.what) == "wrong magic") bytes[0] = 'X';
        bytes.append(QByteArray(64, '\0'));
        EXPECT_THROW(decode(bytes), MalformedStream) << b.what;
    }
}

TEST(ReaderStream, ColumnsNotSentHaveNoValues) {
    Stream s;
    s.table(1, {{proto::kNotSent, "Notes"}, {proto::kDouble, "X"}}, 2);
    s.u8(proto::kRowsFrame).u16(2).u8(1).u8(1).f64(1.5).f64(2.5);  // X alone
    s.u8(proto::kEndTableFrame);
    const QByteArray bytes = Stream().missing(0).bytes() + s.bytes().mid(5) +
                             Stream().missing(2).u8(proto::kEndFrame).bytes().mid(5);
    const ReaderResult r = decode(bytes);
    const BoardTable& pin = r.tables.pin;
    ASSERT_EQ(pin.rows, 2);
    EXPECT_EQ(pin.columns[0].kind, ColumnKind::NotSent);
    EXPECT_FALSE(pin.columns[0].has(0));
    EXPECT_FALSE(pin.columns[0].isNumber());
    EXPECT_EQ(pin.columns[1].numbers, (BulkVector<double>{1.5, 2.5}));
}

// A text over the limit, as the reader marks it or as it decodes, and a table over the row limit:
// the limit named with its place, for the technician.
TEST(ReaderStream, TextsAndTablesBeyondTheLimitsAreNamed) {
    auto oneTextColumn = [](const QByteArray& text, uint32_t length) {
        Stream s;
        s.table(1, {{proto::kDouble, "X"}, {proto::kMemo, "Net"}});
        s.u8(proto::kRowsFrame).u16(1).u8(1).f64(0).u8(1).u32(0);  // row 1: X, an empty Net
        s.u8(proto::kRowsFrame).u16(2).u8(1).u8(1).f64(0).f64(0).u8(1).u8(1).u32(3).u32(length);
        s.put("\xFF\xFEz", 3).put(text.constData(), size_t(text.size()));
        s.u8(proto::kEndTableFrame);
        return Stream().missing(0).bytes() + s.bytes().mid(5) +
               Stream().missing(2).u8(proto::kEndFrame).bytes().mid(5);
    };
    auto message = [](const QByteArray& bytes, const DecodeLimits& limits) -> std::string {
        try {
            decode(bytes, size_t(16) << 20, limits);
        } catch (const LimitExceeded& e) {
            return e.detail().toStdString();
        }
        return "decoded";
    };
    const std::string row3 =
        "a text in column \"Net\" of table \"pin\", row 3, is longer than 4096 characters";
    // Marked by the reader: its bytes are not sent.
    EXPECT_EQ(message(oneTextColumn({}, proto::kTextTooLong), {}), row3);
    // Sent, and longer once decoded: 5,000 one-byte characters.
    const QByteArray compressed = QByteArray("\xFF\xFE", 2) + QByteArray(5000, 'a');
    EXPECT_EQ(message(oneTextColumn(compressed, uint32_t(compressed.size())), {}), row3);
    EXPECT_EQ(message(oneTextColumn(compressed, uint32_t(compressed.size())), {5000}), "decoded");
    // Three rows in a table that may hold two.
    EXPECT_EQ(message(oneTextColumn(compressed, uint32_t(compressed.size())), {5000, 2}),
              "its table \"pin\" has more than 2 rows");
}

// The rule of Jet 4 text, one byte at a time: after FF FE, a 0 byte switches between one byte a
// character and two (little-endian); without FF FE, two bytes a character. An odd byte at the
// end is dropped.
std::u16string jetTextByTheRule(const std::string& bytes) {
    std::u16string out;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t i = 0;
    if (bytes.size() >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
        bool compressed = true;
        for (i = 2; i < bytes.size();) {
            if (b(i) == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                out += char16_t(b(i++));
            } else if (bytes.size() - i >= 2) {
                out += char16_t(b(i) | b(i + 1) << 8);
                i += 2;
            } else {
                break;
            }
        }
    } else {
        for (; i + 1 < bytes.size(); i += 2) out += char16_t(b(i) | b(i + 1) << 8);
    }
    return out;
}

TEST(ReaderStream, JetTextFollowsTheRuleOnRandomBytes) {
    std::mt19937 random(7);
    // Few distinct bytes, so that zeros, FF FE starts and odd ends all come up often.
    const unsigned char alphabet[] = {0, 0, 'a', 'Z', 0x41, 0x7F, 0x80, 0xFE, 0xFF, 0x01};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        if (round % 3 != 0) bytes = "\xFF\xFE";
        const size_t length = random() % 40;
        for (size_t k = 0; k < length; ++k) bytes += char(alphabet[random() % sizeof alphabet]);
        BulkVector<char16_t> out = {u'x'};  // appends after what is there
        appendJetText(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
        std::u16string expected(1, u'x');
        expected.append(jetTextByTheRule(bytes));
        ASSERT_EQ(std::u16string(out.begin(), out.end()), expected)
            << QByteArray::fromStdString(bytes).toHex().toStdString();
    }
}

TEST(ReaderStream, OddUtf16AndCompressedTailsKeepWholeCharacters) {
    BulkVector<char16_t> out;
    appendJetText(reinterpret_cast<const unsigned char*>("a\0b"), 3, out);
    EXPECT_EQ(std::u16string(out.begin(), out.end()), u"a");
    out.clear();
    appendJetText(reinterpret_cast<const unsigned char*>("\xFF\xFE"
                                                         "a\0\x41"),
                  5, out);
    EXPECT_EQ(std::u16string(out.begin(), out.end()), u"a");
    out.clear();
    appendJetText(reinterpret_cast<const unsigned char*>("\xFF\xFE"), 2, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace quillon
