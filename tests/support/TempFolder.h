#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vyk::test {

// An empty program folder of a test's own.
class TempFolder {
  public:
    QString Path() const { return dir_.path() + '/'; }
    QString File(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

  private:
    QTemporaryDir dir_;
};

}  // namespace vyk::test
