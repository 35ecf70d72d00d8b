// What each failure of a load tells the user, in the one place that turns them into messages,
// and a load step that succeeds.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "boardfile/BoardError.h"
#include "boardfile/ReadCancel.h"
#include "viewer/LoadFailure.h"

using namespace quillon;

// Runs exceptions through tryLoadStep, each rethrown inside the step, and compares the failure
// that comes back. A step that returns normally must give no failure.
TEST(LoadFailure, EachFailureTellsItsMessageAndACancelNothing) {
    const QString path = QStringLiteral("/boards/b.qln");
    const struct {
        const char* name;
        // exception_ptr lets one table hold unrelated exception types, and rethrowing keeps the
        // type, so tryLoadStep meets each one as if the step had thrown it itself.
        std::exception_ptr thrown;
        bool cancelled;
        const char* message;
    } cases[] = {
        {"a cancel", std::make_exception_ptr(ReadCancelled()), true, ""},
        {"a board error",
         std::make_exception_ptr(BoardError(QStringLiteral("No fond the out line"))), false,
         "No fond the out line"},
        {"too little memory", std::make_exception_ptr(std::bad_alloc()), false,
         "The board file \"/boards/b.qln\" cannot be shown: there is not enough memory to read "
         "it"},
        {"anything else", std::make_exception_ptr(std::runtime_error("odd")), false,
         "The board file \"/boards/b.qln\" cannot be shown: odd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = tryLoadStep(path, [&] { std::rethrow_exception(c.thrown); });
        // Asserted, because the checks below dereference the optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->cancelled, c.cancelled);
        EXPECT_EQ(failure->message, QString::fromUtf8(c.message));
    }
    // The counter shows that the step was run exactly once: an empty result alone would also fit a
    // step never called.
    int ran = 0;
    EXPECT_FALSE(tryLoadStep(path, [&] { ++ran; }).has_value());
    EXPECT_EQ(ran, 1);
}
