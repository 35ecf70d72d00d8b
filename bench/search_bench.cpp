// The four searches on the 200,000-pin benchmark board (the synthetic board of load_bench), side
// by side with a bare clear of the 1920 x 1000 picture in the same run: each without its final
// redraw, and each to its frame as the user meets it (the viewer asking for the input, marking,
// bringing the hit into view and redrawing the board picture and the navigator). Goals: FindPin
// of three pins found near the end of the scan, FindPart of a name on no face (every part and pin
// tested), FindNail of three names one of which no nail has, FindNet of the net with the most
// members: each at most 1 ms without its redraw; FindPin, FindPart and FindNail at most 3 ms to
// the frame, FindNet at most 12 ms; Esc after FindNet of that net (every list cleared, before the
// redraw): at most 0.5 ms. And the redraws after that FindNet, every member of the face shown
// labelled "part.pin": at most 10 ms at fit, 4 ms zoomed (about 15,000 pins in view).
//
//   search_bench                      (medians of 15 repetitions and the ratios to the clear)
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchBoards.h"
#include "BenchMain.h"
#include "LargestNet.h"
#include "boardfile/BoardLoader.h"
#include "display/PictureLook.h"
#include "model/ViewTransform.h"
#include "search/NailNetSearch.h"
#include "search/PinPartSearch.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace {

using namespace quillon;

using namespace quillon::bench;
constexpr int kPins = 200000;

// The board as a load leaves it, read once from the file load_bench measures.
const BoardModel& loadedBoard() {
    static const std::unique_ptr<BoardModel> model = [] {
        auto m = std::make_unique<BoardModel>();
        LoadedBoard loaded = loadBoardFile(benchBoard(kPins), kW, kH, m->settings);
        m->board = std::move(loaded.board);
        m->view = loaded.view;
        return m;
    }();
    return *model;
}

QString pinSpec(const Board& b, Side side, size_t i) {
    const PinInfo& p = b.face(side).pins.info(i);
    return b.text(p.part) + u'.' + QString::number(p.pin);
}

size_t marked(const Marks& marks) {
    size_t n = 0;
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
            n += marks.list(side, kind).read().size();
    return n;
}

// What the viewer does with an outcome, short of the redraw.
void showWithoutRedraw(BoardModel& m, const SearchOutcome& r) {
    if (r.show == SearchOutcome::Show::Centre) bringIntoView(m, r.found, kW, kH);
    if (r.show == SearchOutcome::Show::Fit)
        applyViewSteps(*m.board, m.view, fitSteps(m.view, kW, kH));
}

void BM_FindPin_NearTheEnd(benchmark::State& state) {
    BoardModel m = loadedBoard();
    const Board& b = *m.board;
    const size_t last = b.bottom.pins.size() - 1;
    const FindBoxes boxes{pinSpec(b, Side::Bottom, last - 1000),
                          pinSpec(b, Side::Bottom, last - 10), pinSpec(b, Side::Bottom, last)};
    for (auto _ : state) {
        const SearchOutcome r = searchPins(m, boxes);
        showWithoutRedraw(m, r);
        benchmark::ClobberMemory();
    }
    state.counters["marked"] = double(marked(m.marks));
    state.counters["pins"] = double(b.top.pins.size() + b.bottom.pins.size());
}

void BM_FindPart_OnNoFace(benchmark::State& state) {
    BoardModel m = loadedBoard();
    for (auto _ : state) {
        const SearchOutcome r = searchPart(m, QStringLiteral("XQ999.1.2"));
        showWithoutRedraw(m, r);
        benchmark::ClobberMemory();
    }
    state.counters["parts"] = double(m.board->top.parts.size() + m.board->bottom.parts.size());
    state.counters["texts"] = double(m.board->texts.size());
}

void BM_FindNail_OneMissing(benchmark::State& state) {
    BoardModel m = loadedBoard();
    const NailRecords& nails = m.board->bottom.nails;
    const FindBoxes boxes{m.board->text(nails.info(nails.size() - 2).nail), QStringLiteral("NX0"),
                          m.board->text(nails.info(nails.size() - 1).nail)};
    for (auto _ : state) {
        const SearchOutcome r = searchNails(m, boxes);
        showWithoutRedraw(m, r);
        benchmark::ClobberMemory();
    }
    state.counters["marked"] = double(marked(m.marks));
}

void BM_FindNet_Largest(benchmark::State& state) {
    BoardModel m = loadedBoard();
    const QString net = largestNet(*m.board);
    for (auto _ : state) {
        const SearchOutcome r = searchNet(m, net);
        showWithoutRedraw(m, r);
        benchmark::ClobberMemory();
    }
    state.counters["members"] = double(marked(m.marks));
}

void BM_Escape_AfterLargestNet(benchmark::State& state) {
    BoardModel m = loadedBoard();
    const QString net = largestNet(*m.board);
    size_t members = 0;
    for (auto _ : state) {
        state.PauseTiming();
        searchNet(m, net);
        members = marked(m.marks);
        state.ResumeTiming();
        clearEarlierMarks(m);
        benchmark::ClobberMemory();
    }
    state.counters["members"] = double(members);
}

// The floors: the one walk over every stored coordinate that bringing a hit into view and fitting
// the board make (a pan's walk), and reading the info of every pin, which a scan cannot avoid.
void BM_Floor_OneViewWalk(benchmark::State& state) {
    BoardModel m = loadedBoard();
    float d = 10;
    for (auto _ : state) {
        panCoordinates(*m.board, m.view, d, d);
        d = -d;
        benchmark::ClobberMemory();
    }
}

void BM_Floor_ReadPinInfos(benchmark::State& state) {
    const BoardModel& m = loadedBoard();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (const Side side : {Side::Top, Side::Bottom})
            for (const PinInfo& p : m.board->face(side).pins.infos()) sum += p.net;
        benchmark::DoNotOptimize(sum);
    }
}

// The viewer on the same board, as the window drives it: a picture of a maximised window in the
// window's look, the navigator beside it, the answers to its prompts scripted.
struct ViewerOnBoard {
    RecordingWindow window;
    Viewer viewer{window};
    ViewerOnBoard() {
        setLook(viewer.picture(), boardPictureLook(qRgb(0, 0, 0)));
        viewer.picture().setOuterSize(kW, kH);
        viewer.navigator().setOuterSize(kW / 7, kH / 7);
        viewer.LoadBoard(benchBoard(kPins));
    }
};

ViewerOnBoard& viewerOnBoard() {
    static ViewerOnBoard* const v = new ViewerOnBoard;
    return *v;
}

// Every label the picture shows: the members of the marked pins drawn on the face shown.
size_t labelsShown(const Viewer& viewer) {
    const BoardModel& m = viewer.model();
    const PinRecords& pins = m.board->face(m.view.side()).pins;
    const float w = viewer.picture().Width(), h = viewer.picture().Height();
    size_t n = 0;
    for (size_t i = 0; i < pins.size(); ++i) {
        const auto x = static_cast<float>(pins.place(i).x);
        const auto y = static_cast<float>(pins.place(i).y);
        n += pins.color(i) != m.settings.baseColor && 0 < x && x < w && 0 < y && y < h;
    }
    return n;
}

// The top face, which holds most members of the largest net, shown (a search before may have
// turned the board).
void showTopFace(Viewer& viewer) {
    if (!viewer.model().view.showingTop) viewer.turnCommand();
}

template <void (Viewer::*Find)()>
void findToTheFrame(benchmark::State& state, const FindBoxes& boxes) {
    ViewerOnBoard& v = viewerOnBoard();
    for (auto _ : state) {
        v.window.findAnswers.push_back(QStringList(boxes.begin(), boxes.end()));
        (v.viewer.*Find)();
        benchmark::DoNotOptimize(v.viewer.picture().persistentImage().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["labels"] = double(labelsShown(v.viewer));
}

template <void (Viewer::*Find)()>
void findToTheFrame(benchmark::State& state, const QString& answer) {
    ViewerOnBoard& v = viewerOnBoard();
    for (auto _ : state) {
        v.window.answers.push_back(answer);
        (v.viewer.*Find)();
        benchmark::DoNotOptimize(v.viewer.picture().persistentImage().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["labels"] = double(labelsShown(v.viewer));
}

void BM_FindPin_NearTheEnd_ToTheFrame(benchmark::State& state) {
    const Board& b = *viewerOnBoard().viewer.model().board;
    const size_t last = b.bottom.pins.size() - 1;
    findToTheFrame<&Viewer::FindPin>(
        state, FindBoxes{pinSpec(b, Side::Bottom, last - 1000), pinSpec(b, Side::Bottom, last - 10),
                         pinSpec(b, Side::Bottom, last)});
}

void BM_FindPart_OnNoFace_ToTheFrame(benchmark::State& state) {
    findToTheFrame<&Viewer::FindPart>(state, QStringLiteral("XQ999.1.2"));
}

void BM_FindNail_OneMissing_ToTheFrame(benchmark::State& state) {
    const Board& b = *viewerOnBoard().viewer.model().board;
    const NailRecords& nails = b.bottom.nails;
    findToTheFrame<&Viewer::FindNail>(
        state, FindBoxes{b.text(nails.info(nails.size() - 2).nail), QStringLiteral("NX0"),
                         b.text(nails.info(nails.size() - 1).nail)});
}

void BM_FindNet_Largest_ToTheFrame(benchmark::State& state) {
    showTopFace(viewerOnBoard().viewer);
    findToTheFrame<&Viewer::FindNet>(state, largestNet(*viewerOnBoard().viewer.model().board));
}

// The redraw after Find Net of the largest net, at fit and zoomed in on the middle of the
// picture, so that about 15,000 of the 200,000 pins are in view.
void redrawAfterLargestNet(benchmark::State& state, double zoom) {
    ViewerOnBoard& v = viewerOnBoard();
    showTopFace(v.viewer);
    v.window.answers.push_back(largestNet(*v.viewer.model().board));
    v.viewer.FindNet();
    if (zoom != 1) v.viewer.ZoomAbout(static_cast<float>(zoom), kW / 2, kH / 2);
    for (auto _ : state) {
        v.viewer.Redraw();
        benchmark::DoNotOptimize(v.viewer.picture().persistentImage().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["labels"] = double(labelsShown(v.viewer));
}

void BM_Redraw_LargestNet_Fit(benchmark::State& state) {
    redrawAfterLargestNet(state, 1);
}
void BM_Redraw_LargestNet_Zoomed(benchmark::State& state) {
    redrawAfterLargestNet(state, std::sqrt(200000.0 / 15000 / 0.81));
}

QUILLON_BENCHMARK(BM_FindPin_NearTheEnd);
QUILLON_BENCHMARK(BM_FindPart_OnNoFace);
QUILLON_BENCHMARK(BM_FindNail_OneMissing);
QUILLON_BENCHMARK(BM_FindNet_Largest);
QUILLON_BENCHMARK(BM_Escape_AfterLargestNet);
QUILLON_BENCHMARK(BM_Floor_OneViewWalk);
QUILLON_BENCHMARK(BM_Floor_ReadPinInfos);
QUILLON_BENCHMARK(BM_FindPin_NearTheEnd_ToTheFrame);
QUILLON_BENCHMARK(BM_FindPart_OnNoFace_ToTheFrame);
QUILLON_BENCHMARK(BM_FindNail_OneMissing_ToTheFrame);
QUILLON_BENCHMARK(BM_FindNet_Largest_ToTheFrame);
QUILLON_BENCHMARK(BM_Redraw_LargestNet_Fit);
QUILLON_BENCHMARK(BM_Redraw_LargestNet_Zoomed);

// Read before anything is timed.
void readTheBoard() {
    loadedBoard();
    viewerOnBoard();
}

}  // namespace

QUILLON_BENCH_MAIN(QGuiApplication, readTheBoard)
