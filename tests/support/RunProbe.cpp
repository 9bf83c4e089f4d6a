/*
 * Watches a line list while it fills and reads its lines back.
 */
#include "support/RunProbe.h"

#include <QMetaObject>
#include <memory>

namespace vyk::test {

void AtLineCount(uikit::LineList* list, int lines, std::function<void()> action) {
    // Shared because the lambda is copied before connect returns the handle it needs.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(list->Model(), &QAbstractItemModel::rowsInserted, list, [=] {
        if (list->LineCount() < lines)
            return;
        // Disconnected first, so that further rows cannot post the action again.
        QObject::disconnect(*connection);
        QMetaObject::invokeMethod(list, action, Qt::QueuedConnection);
    });
}

QStringList Lines(const uikit::LineList* list) {
    QStringList lines;
    for (int row = 0; row < list->LineCount(); ++row)
        lines << list->Model()->Line(row);
    return lines;
}

}  // namespace vyk::test
