// Window 2.2's data files and clipboard: the temp file saved to a data file of the user's choice,
// a checked data file made the new data set, and the data set copied as text.

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "app/ExtraTexts.h"
#include "app/HandlerGuard.h"
#include "app/Platform.h"
#include "app/TF_Main.h"
#include "app/UserNumbers.h"
#include "core/Errors.h"
#include "core/Files.h"
#include "core/IniFile.h"
#include "lang/MessageTexts.h"
#include "scaling/TF_22.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/DataLines.h"
#include "walk1d/CopyButton.h"

namespace vyk {

namespace {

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

// The file's lines as they stand, each ended by CR LF.
std::string WithCrLf(std::string_view content) {
    std::string text;
    text.reserve(content.size() + content.size() / 16);
    for (std::string_view line : FileLines(content)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string ReadExisting(const std::filesystem::path& path) {
    std::optional<std::string> content = ReadFileBytes(path);
    if (!content)
        throw IoError(MessageText("ErrorFileNotFound", {path.string()}));
    return std::move(*content);
}

}  // namespace

void TF_22::Btn_SaveClick() {
    GuardHandler(this, [&] { SaveData(); });
}

void TF_22::SaveData() {
    if (!QFile::exists(F_Main->TempFileName)) {
        ThePlatform().Information(this, msg01_);
        return;
    }
    const QString chosen =
        ThePlatform().SaveFileName(this, F_Main->ProgramDir, ProposedSaveName(F_Main->ProgramDir),
                                   ExtraText("DialogDataFilter"), ExtraText("DialogSaveDataTitle"));
    if (chosen.isEmpty())
        return;
    WriteFileAtomically(ToPath(chosen), WithCrLf(ReadExisting(TempPath())));
    DataUnsaved = false;
    F_Main->DeleteTempFile = true;
}

void TF_22::Btn_LoadClick() {
    GuardHandler(this, [&] { LoadData(); });
}

void TF_22::LoadData() {
    const QString chosen = ThePlatform().OpenFileName(this, F_Main->ProgramDir, ExtraText("DialogDataFilter"),
                                                      ExtraText("DialogLoadDataTitle"));
    if (!chosen.isEmpty()) {
        const FileTexts texts = OutfileTexts();
        CheckedDataFile file = CheckDataFile(ReadExisting(ToPath(chosen)), texts);
        if (file.status == DataFileStatus::NoData)
            return ThePlatform().Information(this, msg02_);
        if (file.status == DataFileStatus::Damaged)
            return ThePlatform().Information(this, msg03_);
        file.dimension = ValidDimension(file.dimension.value_or(dimension));
        // The new temp file replaces the old one whole, or not at all.
        WriteFileAtomically(TempPath(), NormalisedDataFile(file, texts));
        dimension = *file.dimension;
        // Later points are made in the loaded dimension, which the next run reads from here.
        F_Main->IniFile->WriteInteger(Section, "dimension", dimension);
    }
    LoadTempData();
    Update_Components();
    GraphUpdateValues();
}

void TF_22::Btn_CopyClick() {
    GuardHandler(this, [&] {
        if (!QFile::exists(F_Main->TempFileName))
            return ThePlatform().Information(this, msg01_);
        Btn_Copy->Copy([this]() -> std::optional<QString> {
            const ClipboardCopy copy =
                ClipboardText(ReadExisting(TempPath()), OutfileTexts(), {copyTxt0_, copyTxt1_}, FitIntercept,
                              FitSlope, UserDecimalSeparator());
            if (copy.status == DataFileStatus::NoData) {
                ThePlatform().Information(this, msg02_);
                return std::nullopt;
            }
            if (copy.status == DataFileStatus::Damaged) {
                ThePlatform().Information(this, msg03_);
                return std::nullopt;
            }
            if (copy.dimension)
                dimension = ValidDimension(*copy.dimension);
            return QString::fromStdString(copy.text);
        });
    });
}

}  // namespace vyk
