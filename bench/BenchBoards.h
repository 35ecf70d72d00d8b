#pragma once
// The benchmark boards: a 32,767-pin and a 200,000-pin board made by the Jet writer, written once
// and kept in $QUILLON_BENCH_DIR (default /tmp/quillon-bench) for every benchmark that reads one.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>

#include "jet/HostileBoards.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace quillon::bench {

// The synthetic board of that many pins the benchmark boards are made from.
inline jet::SyntheticBoardOptions benchBoardOptions(int pins) {
    jet::SyntheticBoardOptions o;
    o.pins = pins;
    o.parts = std::max(1, pins / 50);  // 200,000 pins: 4,000 parts
    o.nails = pins * 17 / 200;         // 200,000 pins: 17,000 nails
    return o;
}

inline QString benchBoard(int pins) {
    const QByteArray env = qgetenv("QUILLON_BENCH_DIR");
    const QString dir = env.isEmpty() ? QStringLiteral("/tmp/quillon-bench") : QString(env);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/pins-%1.qln").arg(pins);
    if (!QFileInfo::exists(path))
        jet::writeDatabase(path, jet::syntheticBoard(benchBoardOptions(pins)));
    return path;
}

// A hostile board of that many pins (tools/jet/HostileBoards.h), kept beside the others.
inline QString hostileBenchBoard(jet::HostileShape shape, int pins) {
    const QString path = QFileInfo(benchBoard(32767)).absolutePath() +
                         QStringLiteral("/%1-%2.qln")
                             .arg(QString::fromLatin1(jet::hostileShapeName(shape)))
                             .arg(pins);
    if (!QFileInfo::exists(path)) jet::writeDatabase(path, jet::hostileBoard(shape, pins));
    return path;
}

}  // namespace quillon::bench
