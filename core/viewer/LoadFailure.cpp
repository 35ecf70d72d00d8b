/*
 * Sorts a load's exception by rethrowing it and letting the first matching handler build the
 * LoadFailure that tryLoadStep returns.
 */
#include "viewer/LoadFailure.h"

#include <new>

#include "boardfile/BoardError.h"
#include "boardfile/BoardPath.h"
#include "boardfile/ReadCancel.h"

namespace quillon {

LoadFailure loadFailure(const QString& path, std::exception_ptr thrown) {
    try {
        // The pointer must hold an exception; tryLoadStep calls from inside its catch, so
        // current_exception supplies one. The bad_alloc handler must precede std::exception, its
        // base, or its own message would never be used.
        std::rethrow_exception(thrown);
    } catch (const ReadCancelled&) {
        return {true, QString()};
    } catch (const BoardError& e) {
        return {false, e.message()};
    } catch (const std::bad_alloc&) {
        return {false, QStringLiteral("The board file \"%1\" cannot be shown: there is not enough "
                                      "memory to read it")
                           .arg(shownBoardPath(path))};
    } catch (const std::exception& e) {
        // Nothing else is expected; it is still told, rather than ending the viewer from a
        // thread.
        return {false, QStringLiteral("The board file \"%1\" cannot be shown: %2")
                           .arg(shownBoardPath(path), QString::fromLocal8Bit(e.what()))};
    }
}

}  // namespace quillon
