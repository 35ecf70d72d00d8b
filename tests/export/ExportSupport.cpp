/*
 * Turns exported SVG, PDF and raster pictures back into coordinates that a test can compare. The
 * SVG reader walks the tags once and takes coordinates as written, only noting when a group's
 * transform would have moved them. The PDF reader finds the page's content stream, unpacks it and
 * runs its operators against a current matrix, so its points come out already transformed. Both
 * use one number scanner and add points in file order. A file that cannot be opened gives an empty
 * result and no error, so a caller has to check that points arrived.
 */
#include "ExportSupport.h"

#include <zlib.h>

#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

namespace quillon::test {
namespace {

// Whatever is no number only separates, so commas and path letters need no handling: "M1.5,2L3-4"
// gives 1.5, 2, 3 and -4, the minus starting a new number.
std::vector<double> numbers(const QString& text) {
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("-?\\d*\\.?\\d+(?:[eE][-+]?\\d+)?"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured().toDouble());
    return out;
}

// Gives an empty array unless zlib reports the end of its data, so a cut-off stream never passes
// for a short one.
QByteArray inflate(const QByteArray& data) {
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    char buffer[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        // The z_stream argument brings the global namespace into the name lookup, which is how
        // zlib's function is reached from inside one of the same name. Input that stops early ends
        // the loop with Z_BUF_ERROR.
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// The bytes of the stream of object `number`.
QByteArray objectStream(const QByteArray& pdf, int number) {
    // The leading newline keeps object 7 from matching inside "17 0 obj".
    const qsizetype obj = pdf.indexOf("\n" + QByteArray::number(number) + " 0 obj");
    if (obj < 0) return {};
    const qsizetype start = pdf.indexOf("stream", obj);
    const qsizetype end = pdf.indexOf("endstream", start);
    if (start < 0 || end < 0) return {};
    // Six is the length of "stream". The line end after it, LF or CR LF, is not data and would
    // spoil the zlib header.
    qsizetype from = start + 6;
    if (pdf.at(from) == '\r') ++from;
    if (pdf.at(from) == '\n') ++from;
    const QByteArray raw = pdf.mid(from, end - from);
    const QByteArray header = pdf.mid(obj, start - obj);
    return header.contains("/FlateDecode") ? inflate(raw) : raw;
}

}  // namespace

SvgCoordinates svgCoordinates(const QString& file) {
    SvgCoordinates out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&f);
    const auto add = [&](double x, double y) { out.points.emplace_back(x, y); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        const QStringView name = xml.name();
        const auto n = [&](const char* attr) { return a.value(QLatin1String(attr)).toDouble(); };
        if (name == u"svg") {
            const auto v = numbers(a.value(QStringLiteral("viewBox")).toString());
            if (v.size() == 4) out.viewBox = QRectF(v[0], v[1], v[2], v[3]);
        } else if (name == u"g") {
            // Compared as text, so an identity spelled another way also clears the flag.
            if (a.hasAttribute(QStringLiteral("transform")) &&
                a.value(QStringLiteral("transform")) != u"matrix(1,0,0,1,0,0)")
                out.identity = false;
            out.colours.push_back(a.value(QStringLiteral("stroke")).toString());
        } else if (name == u"polyline" || name == u"polygon" || name == u"path") {
            const auto v =
                numbers(a.value(name == u"path" ? QStringLiteral("d") : QStringLiteral("points"))
                            .toString());
            // Taking numbers in twos suits commands whose operands are x y pairs, such as M, L and
            // C; a curve's control points count as points too.
            for (size_t i = 0; i + 1 < v.size(); i += 2) add(v[i], v[i + 1]);
        } else if (name == u"circle" || name == u"ellipse") {
            const double rx = name == u"circle" ? n("r") : n("rx");
            const double ry = name == u"circle" ? n("r") : n("ry");
            // Two opposite corners stand for the round shape: centre 10,10 with radius 4 gives 6,6
            // and 14,14.
            add(n("cx") - rx, n("cy") - ry);
            add(n("cx") + rx, n("cy") + ry);
        } else if (name == u"rect") {
            add(n("x"), n("y"));
            add(n("x") + n("width"), n("y") + n("height"));
        } else if (name == u"line") {
            add(n("x1"), n("y1"));
            add(n("x2"), n("y2"));
        } else if (name == u"text") {
            add(n("x"), n("y"));
            // Moves the reader to the closing tag, so elements nested in the text add their words
            // here but no points.
            out.texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return out;
}

PdfCoordinates pdfCoordinates(const QString& file) {
    PdfCoordinates out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression media(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
    const auto box = numbers(media.match(QString::fromLatin1(pdf)).captured(1));
    if (box.size() == 4) out.mediaBox = QRectF(QPointF(box[0], box[1]), QPointF(box[2], box[3]));
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    const QByteArray content =
        objectStream(pdf, contents.match(QString::fromLatin1(pdf)).captured(1).toInt());

    // The content's operators with their operands, the transforms kept as the page keeps them.
    std::vector<double> operands;
    std::vector<QTransform> saved;
    QTransform ctm, textLine, text;
    const auto point = [&](double x, double y) { out.points.push_back(ctm.map(QPointF(x, y))); };
    const QList<QByteArray> tokens = content.simplified().split(' ');
    for (const QByteArray& token : tokens) {
        bool isNumber = false;
        const double v = token.toDouble(&isNumber);
        if (isNumber) {
            operands.push_back(v);
            continue;
        }
        const auto& o = operands;
        if (token == "cm" && o.size() >= 6) {
            const size_t k = o.size() - 6;
            // The newer matrix goes on the left because QTransform applies the left factor first.
            // After "0.5 0 0 0.5 0 0 cm" and "1 0 0 1 10 20 cm" the point 0,0 moves to 10,20 and
            // is then halved to 5,10.
            ctm = QTransform(o[k], o[k + 1], o[k + 2], o[k + 3], o[k + 4], o[k + 5]) * ctm;
        } else if (token == "q") {
            saved.push_back(ctm);
        } else if (token == "Q" && !saved.empty()) {
            ctm = saved.back();
            saved.pop_back();
        } else if ((token == "m" || token == "l") && o.size() >= 2) {
            point(o[o.size() - 2], o[o.size() - 1]);
        } else if (token == "c" && o.size() >= 6) {
            for (size_t k = o.size() - 6; k < o.size(); k += 2) point(o[k], o[k + 1]);
        } else if (token == "re" && o.size() >= 4) {
            const size_t k = o.size() - 4;
            point(o[k], o[k + 1]);
            point(o[k] + o[k + 2], o[k + 1] + o[k + 3]);
        } else if (token == "BT") {
            textLine = text = QTransform();
        } else if (token == "Tm" && o.size() >= 6) {
            const size_t k = o.size() - 6;
            textLine = text = QTransform(o[k], o[k + 1], o[k + 2], o[k + 3], o[k + 4], o[k + 5]);
        } else if (token == "Td" && o.size() >= 2) {
            // Td moves from the start of the current line: after a Tm placing it at 100,700, "0
            // -12 Td" gives 100,688 and a second one 100,676.
            textLine = QTransform::fromTranslate(o[o.size() - 2], o[o.size() - 1]) * textLine;
            text = textLine;
        } else if (token == "Tj" || token == "TJ") {
            out.points.push_back((text * ctm).map(QPointF(0, 0)));
            ++out.texts;
        } else if (token.startsWith('[') || token.startsWith('<') || token.startsWith('(') ||
                   token.startsWith('/')) {
            // Leaves before the clearing below, so numbers already read stay for the operator to
            // come. Operators without a branch here do clear them.
            continue;  // an operand that is no number
        }
        operands.clear();
    }
    return out;
}

QRect colourBounds(const QImage& image, QRgb colour) {
    QRect r;
    // The mask drops alpha. Uniting with a null rectangle gives the other one, so a hit at 3,4
    // starts the box and another at 7,4 makes it 5 wide and 1 high.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace quillon::test
