#pragma once

#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "app/EventPump.h"
#include "app/ExperimentWindow.h"

namespace vyk {

// The Start/Stop pattern of the one-dimensional windows: Btn_Go toggles between the stopped and
// the running state, and a run is a loop inside the click that hands over to the event loop,
// where Stop, closing the window or a change of language take effect.
class WalkWindow : public ExperimentWindow {
  public:
    WalkWindow(QWidget* owner, const char* langSection);

    bool Stopped = true;
    // Sets the state and shows its caption on Btn_Go. A window may start its run from here.
    virtual void SetStopped(bool value);
    void Btn_GoClick();
    void FormClose(CloseAction& action) override;

    QPushButton* Btn_Go;

  protected:
    // Runs RunWalks and leaves the window stopped afterwards on every path, an error included.
    void Run();
    // One run; returns when it is over or stopped.
    virtual void RunWalks() = 0;
    // Puts what the run produced since the last hand-over on the controls.
    virtual void FlushView() {}

    // Called by the run loop at every step: now and then puts the run's progress on the controls
    // and lets the event loop handle what is waiting.
    void HandOverIfDue() {
        if (pacer_.Due())
            HandOver();
    }
    void HandOver();

    // The kept captions of Btn_Go; ApplyLanguage reads them and then calls ShowGoCaption.
    QString startCaption_;
    QString stopCaption_;
    void ShowGoCaption();

  private:
    HandOverPacer pacer_;
};

// A list that a run appends to: the lines are collected and put on the list in one piece at the
// next hand-over, so that long lists do not slow the run down.
class BatchedList {
  public:
    explicit BatchedList(QPlainTextEdit* list) : list_(list) {}
    void Add(const QString& line) {
        pending_ += line;
        pending_ += u'\n';
    }
    void Flush();
    // Empties the list and drops what was not shown yet.
    void Clear();

  private:
    QPlainTextEdit* list_;
    QString pending_;
};

// The red progress labels of a run: ShowBusy shows the label in red with its current text,
// ResetBusy hides it with the given text in black.
void ShowBusy(QLabel* label);
void ResetBusy(QLabel* label, const QString& text);
// Gives the label its text and size; a right-aligned label keeps its right edge.
void SetLabelText(QLabel* label, const QString& text);

}  // namespace vyk
