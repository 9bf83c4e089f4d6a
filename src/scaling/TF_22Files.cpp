// Window 2.2's data files and clipboard: the temp file saved to a data file of the user's choice,
// a checked data file made the new data set, the data set copied as text, and the session's
// questions over unsaved points asked in message boxes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "core/Errors.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "scaling/TF_22.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/DataFileLoad.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/LineFault.h"
#include "uikit/CopyButton.h"
#include "uikit/EventPump.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"
#include "uikit/SaveTarget.h"
#include "uikit/UserNumbers.h"

namespace vyk::scaling {

namespace {

// The folder of the last data file or export, in the window's section of the settings file.
constexpr const char* kLastFolderKey = "LastFolder";

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

// "VYK.dat" in the folder, or the first of "VYK_1.dat", "VYK_2.dat", ... that does not exist.
QString ProposedSaveName(const QString& folder) {
    const QString base = folder + "VYK";
    const QString extension = ".dat";
    if (!QFile::exists(base + extension))
        return QFileInfo(base + extension).fileName();
    for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
        const QString name = base + '_' + QString::number(n) + extension;
        if (!QFile::exists(name))
            return QFileInfo(name).fileName();
    }
    return QFileInfo(base + extension).fileName();
}

constexpr const char* kHeadingKeys[] = {"OutfileTxt[0]", "OutfileTxt[1]", "OutfileTxt[2]"};

// The heading texts as the lookup gives them: from a language file, or the built-in German ones
// without a file.
scalingcore::FileTexts HeadingsOf(const core::IniFile* file) {
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
        const std::string_view german = core::GermanDefault(TF_22::Section, kHeadingKeys[i]);
        texts[i] = core::DecodeLangEscapes(file ? file->ReadString(TF_22::Section, kHeadingKeys[i], german)
                                                : core::IniFile::TrimmedDefault(german));
    }
    return {texts[0], texts[1], texts[2]};
}

// A message about a file, then the file's name.
QString NamingFile(const QString& message, const std::filesystem::path& path) {
    return message + '\n' + uikit::ExtraText("DataFileName").arg(QString::fromStdString(path.string()));
}

// "Msg03", then which line of the file is damaged and how.
QString DamagedText(const QString& msg03, const std::filesystem::path& path,
                    const scalingcore::DataFileFault& fault) {
    return msg03 + '\n' + QString::fromStdString(scalingcore::DataFileFaultText(path, fault));
}

}  // namespace

scalingcore::KnownHeadings TF_22::KnownLanguages() const {
    scalingcore::KnownHeadings known{Session.Texts(), HeadingsOf(nullptr),
                                     scalingcore::ShippedEnglishHeadings()};
    for (const std::string& name : uikit::TheProgram->LangFileNames()) {
        try {
            const core::IniFile file(ToPath(uikit::TheProgram->ProgramDir) / name);
            known.push_back(HeadingsOf(&file));
        } catch (const core::IoError&) {
            // A language file that cannot be read adds no language; the menu reported it.
        }
    }
    return known;
}

QString TF_22::LastFolder(const QString& fallback) const {
    const QString kept =
        QString::fromStdString(uikit::TheProgram->IniFile->ReadString(Section, kLastFolderKey, ""));
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? QDir(kept).absolutePath() + '/' : fallback;
}

void TF_22::RememberFolder(const QString& folder) {
    uikit::TheProgram->IniFile->WriteString(Section, kLastFolderKey, folder.toStdString());
}

void TF_22::Btn_SaveClick() {
    SaveData();
}

void TF_22::SaveData() {
    uikit::GuardHandler(this, [&] { SaveToChosenFile(); });
}

void TF_22::SaveToChosenFile() {
    if (!Session.TempFileExists()) {
        uikit::ThePlatform().Information(this, msg01_);
        return;
    }
    const QString folder = LastFolder(uikit::TheProgram->ProgramDir);
    const QString chosen =
        uikit::ChooseSaveFile(this, folder, ProposedSaveName(folder), uikit::ExtraText("DialogDataFilter"),
                              uikit::ExtraText("DialogSaveDataTitle"));
    if (chosen.isEmpty())
        return;
    RememberFolder(QFileInfo(chosen).absolutePath());
    Session.SaveTo(ToPath(chosen), KnownLanguages());
}

bool TF_22::MayClearUnsaved(int32_t points) {
    return uikit::ThePlatform().AskYesNo(this, uikit::ExtraText("F22ClearUnsaved").arg(points));
}

bool TF_22::WantsSaveFirst() {
    return uikit::ThePlatform().AskYesNo(this, msg06_);
}

scalingsession::SessionQuestions::Answer TF_22::SaveBeforeReplacing() {
    switch (uikit::ThePlatform().AskYesNoCancel(this, msg06_)) {
        case uikit::Platform::Answer::Yes:
            return Answer::Yes;
        case uikit::Platform::Answer::No:
            return Answer::No;
        case uikit::Platform::Answer::Cancel:
            return Answer::Cancel;
    }
    return Answer::Cancel;
}

bool TF_22::KeepsRecoveredPoints() {
    return uikit::ThePlatform().AskYesNo(this, msg05_);
}

void TF_22::Btn_LoadClick() {
    uikit::GuardHandler(this, [&] { LoadData(); });
}

void TF_22::LoadData() {
    if (loading_)
        return;
    const QString chosen = uikit::ThePlatform().OpenFileName(this, LastFolder(uikit::TheProgram->ProgramDir),
                                                             uikit::ExtraText("DialogDataFilter"),
                                                             uikit::ExtraText("DialogLoadDataTitle"));
    if (!chosen.isEmpty()) {
        RememberFolder(QFileInfo(chosen).absolutePath());
        loading_ = true;
        struct LoadingOnExit {
            bool& flag;
            ~LoadingOnExit() { flag = false; }
        } loadingOnExit{loading_};
        // Events are handed over while the file is read, so that the window stays responsive; a
        // close meanwhile keeps the settings until the read is over.
        const uikit::LiveLoop alive;
        const scalingcore::LoadedDataFile file =
            LoadDataFile(ToPath(chosen), KnownLanguages(), scalingcore::DataSet::kMaxPoints,
                         [] { uikit::ProcessPendingEvents(); });
        switch (Session.Load(file)) {
            case scalingsession::ScalingSession::LoadOutcome::NoData:
                return uikit::ThePlatform().Information(this, NamingFile(msg02_, ToPath(chosen)));
            case scalingsession::ScalingSession::LoadOutcome::Damaged:
                return uikit::ThePlatform().Information(this,
                                                        DamagedText(msg03_, ToPath(chosen), file.fault));
            case scalingsession::ScalingSession::LoadOutcome::Cancelled:
                return;
            case scalingsession::ScalingSession::LoadOutcome::Loaded:
                break;
        }
        // Later points are made in the loaded dimension, which the next run reads from here.
        uikit::TheProgram->IniFile->WriteInteger(Section, "dimension", Session.Dimension());
        WriteModelSetting();
        ShowPointCount();
        ShowDataStepWidth();
        Update_Components();
        GraphUpdateValues();
        if (file.moreThanTaken)
            uikit::ThePlatform().Information(this,
                                             NamingFile(uikit::ExtraText("F22LoadLimit"), ToPath(chosen)));
        return;
    }
    LoadTempData();
    Update_Components();
    GraphUpdateValues();
}

void TF_22::Btn_CopyClick() {
    uikit::GuardHandler(this, [&] {
        if (!Session.TempFileExists())
            return uikit::ThePlatform().Information(this, msg01_);
        Btn_Copy->Copy([this]() -> std::optional<QString> {
            const scalingcore::ClipboardCopy copy =
                ClipboardText(Session.ReadTempFile(), KnownLanguages(), {copyTxt0_, copyTxt1_},
                              Session.FitIntercept(), Session.FitSlope(), uikit::UserDecimalSeparator());
            if (copy.status == scalingcore::DataFileStatus::NoData) {
                uikit::ThePlatform().Information(this, NamingFile(msg02_, Session.TempPath()));
                return std::nullopt;
            }
            if (copy.status == scalingcore::DataFileStatus::Damaged) {
                uikit::ThePlatform().Information(this, DamagedText(msg03_, Session.TempPath(), copy.fault));
                return std::nullopt;
            }
            if (copy.dimension)
                Session.SetDimension(*copy.dimension);
            const fit::FitLine fit{Session.FitIntercept(), Session.FitSlope(), Session.FitErrors()};
            return QString::fromStdString(
                copy.text + scalingcore::FitErrorLines(
                                {copyTxt0_, copyTxt1_}, fit, uikit::ExtraText("LabelFitFrom").toStdString(),
                                Session.Range().fitFrom, uikit::UserDecimalSeparator()));
        });
    });
}

}  // namespace vyk::scaling
