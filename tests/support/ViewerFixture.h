#pragma once
// A viewer on a fake window, its board picture W x H twips and its navigator a sixth of that, with
// a temporary folder for the boards a test writes.
#include <QTemporaryDir>
#include <QTest>

#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace quillon::test {

struct ViewerFixture {
    RecordingWindow window;
    Viewer viewer{window};
    QTemporaryDir dir;
    explicit ViewerFixture(float W = 900, float H = 600) {
        viewer.picture().setOuterSize(W, H);
        viewer.navigator().setOuterSize(W / 6, H / 6);
    }
    const Board& board() const { return *viewer.model().board; }
    // Until a load read on its own thread has ended.
    bool waitForLoad(int ms = 10000) {
        return QTest::qWaitFor([this] { return !viewer.loading(); }, ms);
    }
};

}  // namespace quillon::test
