#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "scalingcore/DataLines.h"
#include "scalingsession/ScalingSession.h"

namespace vyk::uikit {
class CopyButton;
}

namespace vyk::scaling {

class ScalingSettings;

// The messages of window 2.2's language section that its questions and files use.
struct ScalingMessages {
    QString msg01, msg02, msg03, msg05, msg06, msg07;
    std::string copyTxt0, copyTxt1;
};

// What window 2.2 asks and tells about its data set, through the platform seam: the session's
// questions over unsaved points as message boxes, and the data files and the clipboard — the
// temp file saved to a data file of the user's choice, a checked data file made the new data
// set, the data set copied as text.
class ScalingQuestions final : public scalingsession::SessionQuestions {
  public:
    // The session may be made after this; it is used only once the window shows.
    ScalingQuestions(QWidget* window, scalingsession::ScalingSession& session,
                     const ScalingSettings& settings, const ScalingMessages& messages);

    bool MayClearUnsaved(int32_t points) override;
    bool WantsSaveFirst() override;
    Answer SaveBeforeReplacing() override;
    bool KeepsRecoveredPoints() override;
    // Save with its failure reported.
    void SaveData() override;

    void Btn_SaveClick() { SaveData(); }
    // A data file chosen and read; show(true) after it became the data set, show(false) when
    // none was chosen (the temp file is read back then).
    void Btn_LoadClick(const std::function<void(bool loaded)>& show);
    // The fit and the data set as text on the clipboard.
    void Btn_CopyClick(uikit::CopyButton* button);

  private:
    void SaveToChosenFile();
    void LoadData(const std::function<void(bool loaded)>& show);
    // The headings of every language the program knows: the active one, the built-in German,
    // the English that comes with the program and every language file in the program folder.
    scalingcore::KnownHeadings KnownLanguages() const;

    QWidget* window_;
    scalingsession::ScalingSession& session_;
    const ScalingSettings& settings_;
    const ScalingMessages& messages_;
    bool loading_ = false;  // a file is being read for loading
};

}  // namespace vyk::scaling
