// Window 2.2's data files and clipboard: the temp file saved to a data file of the user's choice,
// a checked data file made the new data set, and the data set copied as text.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "core/Errors.h"
#include "core/Files.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "core/MessageTexts.h"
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

std::string ReadExisting(const std::filesystem::path& path) {
    std::optional<std::string> content = ReadFileBytes(path);
    if (!content)
        throw IoError(MessageText("ErrorFileNotFound", {path.string()}));
    return std::move(*content);
}

// "Msg03", then which line of the file is damaged and how.
QString DamagedText(const QString& msg03, const std::filesystem::path& path, const DataFileFault& fault) {
    return msg03 + '\n' + QString::fromStdString(DataFileFaultText(path, fault));
}

}  // namespace

KnownHeadings TF_22::KnownLanguages() const {
    KnownHeadings known{OutfileTexts(), HeadingsOf(nullptr), ShippedEnglishHeadings()};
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
    GuardHandler(this, [&] { SaveData(); });
}

void TF_22::SaveData() {
    if (!QFile::exists(TempPathText())) {
        ThePlatform().Information(this, msg01_);
        return;
    }
    const QString folder = LastFolder(TheProgram->ProgramDir);
    const QString chosen = ChooseSaveFile(this, folder, ProposedSaveName(folder),
                                          ExtraText("DialogDataFilter"), ExtraText("DialogSaveDataTitle"));
    if (chosen.isEmpty())
        return;
    RememberFolder(QFileInfo(chosen).absolutePath());
    // Headings of another language are written in the active one.
    WriteFileAtomically(ToPath(chosen),
                        WithHeadingsOf(ReadExisting(TempPath()), KnownLanguages(), OutfileTexts()));
    DataUnsaved = false;
    if (OwnsTempFile())
        TheProgram->DeleteTempFile = true;
}

bool TF_22::MayReplaceData() {
    if (!DataUnsaved || Data->PointCount == 0 || !QFile::exists(TempPathText()))
        return true;
    switch (ThePlatform().AskYesNoCancel(this, msg06_)) {
        case Platform::Answer::Yes:
            SaveData();
            return !DataUnsaved;
        case Platform::Answer::No:
            return true;
        case Platform::Answer::Cancel:
            return false;
    }
    return false;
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
        if (file.status == DataFileStatus::NoData)
            return ThePlatform().Information(this, msg02_);
        if (file.status == DataFileStatus::Damaged)
            return ThePlatform().Information(this, DamagedText(msg03_, ToPath(chosen), file.fault));
        if (!MayReplaceData())
            return;
        const int32_t loaded = ValidDimension(file.dimension.value_or(dimension));
        // The new temp file replaces the old one whole, or not at all.
        WriteFileAtomically(TempPath(), TempHeaderText(loaded, OutfileTexts()) + file.dataLines);
        dimension = loaded;
        // Later points are made in the loaded dimension, which the next run reads from here.
        TheProgram->IniFile->WriteInteger(Section, "dimension", dimension);
        LoadTempData();
        ShowDataStepWidth();
        Update_Components();
        GraphUpdateValues();
        if (file.moreThanTaken)
            ThePlatform().Information(this, ExtraText("F22LoadLimit"));
        return;
    }
    LoadTempData();
    Update_Components();
    GraphUpdateValues();
}

void TF_22::Btn_CopyClick() {
    GuardHandler(this, [&] {
        if (!QFile::exists(TempPathText()))
            return ThePlatform().Information(this, msg01_);
        Btn_Copy->Copy([this]() -> std::optional<QString> {
            const ClipboardCopy copy =
                ClipboardText(ReadExisting(TempPath()), KnownLanguages(), {copyTxt0_, copyTxt1_},
                              FitIntercept, FitSlope, UserDecimalSeparator());
            if (copy.status == DataFileStatus::NoData) {
                ThePlatform().Information(this, msg02_);
                return std::nullopt;
            }
            if (copy.status == DataFileStatus::Damaged) {
                ThePlatform().Information(this, DamagedText(msg03_, TempPath(), copy.fault));
                return std::nullopt;
            }
            if (copy.dimension)
                dimension = ValidDimension(*copy.dimension);
            return QString::fromStdString(copy.text);
        });
    });
}

}  // namespace vyk
