// File > Export Picture of the 200,000-pin board's whole face as a technician meets it: from the
// command to the file written, for a 4,000 x 3,000 picture as PNG, SVG and PDF. Goals: the PNG
// within 1 s, the SVG and the PDF within 2 s each, and files a viewer opens (checked once after
// the runs with rsvg-convert and pdftoppm: the counter opens is 1 when it did). Beside them, the
// parts of the PNG (drawing the picture, and encoding it) and the board picture's own redraw at
// the load's size, the floor any picture of the face stands on.
//
//   export_bench                      (medians of 5 repetitions)
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPalette>
#include <QProcess>
#include <cstdlib>

#include "BenchBoards.h"
#include "display/PictureLook.h"
#include "export/ExportScene.h"
#include "export/PictureFile.h"
#include "export/RasterPicture.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace {

using namespace quillon;

// The 200,000-pin board loaded as the window loads it when maximised: 1920 x 1000 pixels.
struct Loaded {
    RecordingWindow window;
    Viewer viewer{window};
    Loaded() {
        setLook(viewer.picture(), boardPictureLook(qRgb(0, 0, 0)));
        viewer.picture().setOuterSize(28800, 15000);
        viewer.navigator().setOuterSize(28800 / 7.f, 15000 / 7.f);
        viewer.LoadBoard(bench::benchBoard(200000));
    }
};

Loaded& loaded() {
    static Loaded board;
    return board;
}

const PictureRequest kWholeFace{Framing::WholeFace, std::nullopt, QSize(4000, 3000)};

QString outFile(const char* suffix) {
    return QDir::temp().filePath(QStringLiteral("quillon-export-bench.") +
                                 QString::fromLatin1(suffix));
}

void exportAs(benchmark::State& state, const char* suffix) {
    Viewer& v = loaded().viewer;
    const QString file = outFile(suffix);
    for (auto _ : state) {
        const ExportScene scene(v.model(), v.picture(), kWholeFace);
        const QString error = writePicture(file, scene, lookOf(v.picture()), false);
        if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
    }
    state.counters["MB"] = double(QFileInfo(file).size()) / 1e6;
}

void BM_ExportPng_200k_4000x3000(benchmark::State& state) {
    exportAs(state, "png");
}
void BM_ExportSvg_200k_4000x3000(benchmark::State& state) {
    exportAs(state, "svg");
}
void BM_ExportPdf_200k_4000x3000(benchmark::State& state) {
    exportAs(state, "pdf");
}

// The PNG's picture alone: the copy fitted and drawn, not encoded.
void BM_DrawPicture_200k_4000x3000(benchmark::State& state) {
    Viewer& v = loaded().viewer;
    for (auto _ : state) {
        const ExportScene scene(v.model(), v.picture(), kWholeFace);
        benchmark::DoNotOptimize(renderPicture(scene, lookOf(v.picture()), false).constBits());
    }
}

// The PNG's encoding alone, of the same picture.
void BM_EncodePng_4000x3000(benchmark::State& state) {
    Viewer& v = loaded().viewer;
    const QImage image =
        renderPicture(ExportScene(v.model(), v.picture(), kWholeFace), lookOf(v.picture()), false);
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "png");
        writer.write(image);
        state.counters["MB"] = double(out.size()) / 1e6;
    }
}

// The board picture's own redraw at the load's size.
void BM_Redraw_200k_1920x1000(benchmark::State& state) {
    Viewer& v = loaded().viewer;
    for (auto _ : state) v.Redraw();
}

// Whether the files written last open in a viewer.
void BM_FilesOpen(benchmark::State& state) {
    for (auto _ : state) {
        QProcess svg, pdf;
        svg.start(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("-o"), QDir::temp().filePath(QStringLiteral("qeb-svg.png")),
                   outFile("svg")});
        pdf.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), outFile("pdf"),
                   QDir::temp().filePath(QStringLiteral("qeb-pdf"))});
        const bool opened = svg.waitForFinished(120000) && svg.exitCode() == 0 &&
                            pdf.waitForFinished(120000) && pdf.exitCode() == 0;
        state.counters["opens"] = opened ? 1 : 0;
    }
}

constexpr int kRepetitions = 5;
BENCHMARK(BM_Redraw_200k_1920x1000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPicture_200k_4000x3000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng_4000x3000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng_200k_4000x3000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSvg_200k_4000x3000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_200k_4000x3000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    substituteSansSerif();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
