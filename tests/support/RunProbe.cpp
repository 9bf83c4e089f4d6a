#include "support/RunProbe.h"

#include <QMetaObject>
#include <memory>

namespace vyk::test {

void AtLineCount(QPlainTextEdit* list, int lines, std::function<void()> action) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(list, &QPlainTextEdit::textChanged, list, [=] {
        if (Lines(list).size() < lines)
            return;
        QObject::disconnect(*connection);
        QMetaObject::invokeMethod(list, action, Qt::QueuedConnection);
    });
}

QStringList Lines(const QPlainTextEdit* list) {
    const QString text = list->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

}  // namespace vyk::test
