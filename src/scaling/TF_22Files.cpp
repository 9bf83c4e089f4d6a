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

namespace vyk {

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
FileTexts HeadingsOf(const IniFile* file) {
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
        const std::string_view german = GermanDefault(TF_22::Section, kHeadingKeys[i]);
        texts[i] = DecodeLangEscapes(file ? file->ReadString(TF_22::Section, kHeadingKeys[i], german)
                                          : IniFile::TrimmedDefault(german));
    }
    return {texts[0], texts[1], texts[2]};
}

// A message about a file, then the file's name.
QString NamingFile(const QString& message, const std::filesystem::path& path) {
    return message + '\n' + ExtraText("DataFileName").arg(QString::fromStdString(path.string()));
}

// "Msg03", then which line of the file is damaged and how.
QString DamagedText(const QString& msg03, const std::filesystem::path& path, const DataFileFault& fault) {
    return msg03 + '\n' + QString::fromStdString(DataFileFaultText(path, fault));
}

}  // namespace

KnownHeadings TF_22::KnownLanguages() const {
    KnownHeadings known{Session.Texts(), HeadingsOf(nullptr), ShippedEnglishHeadings()};
    for (const std::string& name : TheProgram->LangFileNames()) {
        try {
            const IniFile file(ToPath(TheProgram->ProgramDir) / name);
            known.push_back(HeadingsOf(&file));
        } catch (const IoError&) {
            // A language file that cannot be read adds no language; the menu reported it.
        }
    }
    return known;
}

QString TF_22::LastFolder(const QString& fallback) const {
    const QString kept = QString::fromStdString(TheProgram->IniFile->ReadString(Section, kLastFolderKey, ""));
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? QDir(kept).absolutePath() + '/' : fallback;
}

void TF_22::RememberFolder(const QString& folder) {
    TheProgram->IniFile->WriteString(Section, kLastFolderKey, folder.toStdString());
}

void TF_22::Btn_SaveClick() {
    SaveData();
}

void TF_22::SaveData() {
    GuardHandler(this, [&] { SaveToChosenFile(); });
}

void TF_22::SaveToChosenFile() {
    if (!Session.TempFileExists()) {
        ThePlatform().Information(this, msg01_);
        return;
    }
    const QString folder = LastFolder(TheProgram->ProgramDir);
    const QString chosen = ChooseSaveFile(this, folder, ProposedSaveName(folder),
                                          ExtraText("DialogDataFilter"), ExtraText("DialogSaveDataTitle"));
    if (chosen.isEmpty())
        return;
    RememberFolder(QFileInfo(chosen).absolutePath());
    Session.SaveTo(ToPath(chosen), KnownLanguages());
}

bool TF_22::MayClearUnsaved(int32_t points) {
    return ThePlatform().AskYesNo(this, ExtraText("F22ClearUnsaved").arg(points));
}

bool TF_22::WantsSaveFirst() {
    return ThePlatform().AskYesNo(this, msg06_);
}

SessionQuestions::Answer TF_22::SaveBeforeReplacing() {
    switch (ThePlatform().AskYesNoCancel(this, msg06_)) {
        case Platform::Answer::Yes:
            return Answer::Yes;
        case Platform::Answer::No:
            return Answer::No;
        case Platform::Answer::Cancel:
            return Answer::Cancel;
    }
    return Answer::Cancel;
}

bool TF_22::KeepsRecoveredPoints() {
    return ThePlatform().AskYesNo(this, msg05_);
}

void TF_22::Btn_LoadClick() {
    GuardHandler(this, [&] { LoadData(); });
}

void TF_22::LoadData() {
    if (loading_)
        return;
    const QString chosen =
        ThePlatform().OpenFileName(this, LastFolder(TheProgram->ProgramDir), ExtraText("DialogDataFilter"),
                                   ExtraText("DialogLoadDataTitle"));
    if (!chosen.isEmpty()) {
        RememberFolder(QFileInfo(chosen).absolutePath());
        loading_ = true;
        struct LoadingOnExit {
            bool& flag;
            ~LoadingOnExit() { flag = false; }
        } loadingOnExit{loading_};
        // Events are handed over while the file is read, so that the window stays responsive; a
        // close meanwhile keeps the settings until the read is over.
        const LiveLoop alive;
        const LoadedDataFile file = LoadDataFile(ToPath(chosen), KnownLanguages(), DataSet::kMaxPoints,
                                                 [] { ProcessPendingEvents(); });
        switch (Session.Load(file)) {
            case ScalingSession::LoadOutcome::NoData:
                return ThePlatform().Information(this, NamingFile(msg02_, ToPath(chosen)));
            case ScalingSession::LoadOutcome::Damaged:
                return ThePlatform().Information(this, DamagedText(msg03_, ToPath(chosen), file.fault));
            case ScalingSession::LoadOutcome::Cancelled:
                return;
            case ScalingSession::LoadOutcome::Loaded:
                break;
        }
        // Later points are made in the loaded dimension, which the next run reads from here.
        TheProgram->IniFile->WriteInteger(Section, "dimension", Session.Dimension());
        WriteModelSetting();
        ShowPointCount();
        ShowDataStepWidth();
        Update_Components();
        GraphUpdateValues();
        if (file.moreThanTaken)
            ThePlatform().Information(this, NamingFile(ExtraText("F22LoadLimit"), ToPath(chosen)));
        return;
    }
    LoadTempData();
    Update_Components();
    GraphUpdateValues();
}

void TF_22::Btn_CopyClick() {
    GuardHandler(this, [&] {
        if (!Session.TempFileExists())
            return ThePlatform().Information(this, msg01_);
        Btn_Copy->Copy([this]() -> std::optional<QString> {
            const ClipboardCopy copy =
                ClipboardText(Session.ReadTempFile(), KnownLanguages(), {copyTxt0_, copyTxt1_},
                              Session.FitIntercept(), Session.FitSlope(), UserDecimalSeparator());
            if (copy.status == DataFileStatus::NoData) {
                ThePlatform().Information(this, NamingFile(msg02_, Session.TempPath()));
                return std::nullopt;
            }
            if (copy.status == DataFileStatus::Damaged) {
                ThePlatform().Information(this, DamagedText(msg03_, Session.TempPath(), copy.fault));
                return std::nullopt;
            }
            if (copy.dimension)
                Session.SetDimension(*copy.dimension);
            const FitLine fit{Session.FitIntercept(), Session.FitSlope(), Session.FitErrors()};
            return QString::fromStdString(copy.text + FitErrorLines({copyTxt0_, copyTxt1_}, fit,
                                                                    ExtraText("LabelFitFrom").toStdString(),
                                                                    Session.Range().fitFrom,
                                                                    UserDecimalSeparator()));
        });
    });
}

}  // namespace vyk
