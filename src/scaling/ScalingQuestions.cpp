// Window 2.2's questions and files: the session's questions over unsaved points asked in message
// boxes, the temp file saved to a data file of the user's choice, a checked data file made the new
// data set, and the data set copied as text.

#include "scaling/ScalingQuestions.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "core/Errors.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "scaling/ScalingSettings.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/DataFileLoad.h"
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

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

// "VYK.dat" in the folder, or the first of "VYK_1.dat", "VYK_2.dat", ... that does not exist.
QString ProposedSaveName(const QString& folder) {
    // The name is appended without a separator, so the folder has to end in one.
    const QString base = folder + "VYK";
    const QString extension = ".dat";
    if (!QFile::exists(base + extension))
        return QFileInfo(base + extension).fileName();
    // With VYK.dat and VYK_1.dat present, n = 1 is passed over and n = 2 gives VYK_2.dat.
    for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
        const QString name = base + '_' + QString::number(n) + extension;
        if (!QFile::exists(name))
            return QFileInfo(name).fileName();
    }
    // Reached only when every number is taken; the plain name is proposed although that file
    // exists.
    return QFileInfo(base + extension).fileName();
}

// The order matters: HeadingsOf fills the three fields of FileTexts by position.
constexpr const char* kHeadingKeys[] = {"OutfileTxt[0]", "OutfileTxt[1]", "OutfileTxt[2]"};

// The heading texts as the lookup gives them: from a language file, or the built-in German ones
// without a file.
scalingcore::FileTexts HeadingsOf(const core::IniFile* file) {
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
        // The German text serves both cases: as the default handed to ReadString, or as the result
        // itself when there is no file. Escapes are decoded either way, so headings from both
        // sources have the same form.
        const std::string_view german = core::GermanDefault(ScalingSettings::Section, kHeadingKeys[i]);
        texts[i] =
            core::DecodeLangEscapes(file ? file->ReadString(ScalingSettings::Section, kHeadingKeys[i], german)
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

// Only binds the references and calls nothing on the session, which may not be constructed yet.
// The messages are also held by reference, so a text changed by their owner is the one shown next.
ScalingQuestions::ScalingQuestions(QWidget* window, scalingsession::ScalingSession& session,
                                   const ScalingSettings& settings, const ScalingMessages& messages)
    : window_(window), session_(session), settings_(settings), messages_(messages) {}

scalingcore::KnownHeadings ScalingQuestions::KnownLanguages() const {
    // Built anew on each call. The active language may appear a second time through its own file;
    // duplicates are not filtered out.
    scalingcore::KnownHeadings known{session_.Texts(), HeadingsOf(nullptr),
                                     scalingcore::ShippedEnglishHeadings()};
    for (const std::string& name : uikit::TheProgram->LangFileNames()) {
        // The try block sits inside the loop, so one unreadable file is skipped and the remaining
        // ones are still added.
        try {
            const core::IniFile file(ToPath(uikit::TheProgram->ProgramDir) / name);
            known.push_back(HeadingsOf(&file));
        } catch (const core::IoError&) {
            // A language file that cannot be read adds no language; the menu reported it.
        }
    }
    return known;
}

void ScalingQuestions::SaveData() {
    uikit::GuardHandler(window_, [&] { SaveToChosenFile(); });
}

void ScalingQuestions::SaveToChosenFile() {
    // Without a temp file there is nothing to save, so the user is told before any dialog opens.
    if (!session_.TempFileExists()) {
        uikit::ThePlatform().Information(window_, messages_.msg01);
        return;
    }
    const QString folder = settings_.LastFolder(uikit::TheProgram->ProgramDir);
    const QString chosen =
        uikit::ChooseSaveFile(window_, folder, ProposedSaveName(folder), uikit::ExtraText("DialogDataFilter"),
                              uikit::ExtraText("DialogSaveDataTitle"));
    // An empty name means the dialog was cancelled; the remembered folder stays unchanged.
    if (chosen.isEmpty())
        return;
    // Remembered before the save, so the next dialog starts in this folder even if SaveTo throws.
    settings_.RememberFolder(QFileInfo(chosen).absolutePath());
    // The headings of all known languages go along, not just those of the active one.
    session_.SaveTo(ToPath(chosen), KnownLanguages());
}

bool ScalingQuestions::MayClearUnsaved(int32_t points) {
    return uikit::ThePlatform().AskYesNo(window_, uikit::ExtraText("F22ClearUnsaved").arg(points));
}

bool ScalingQuestions::WantsSaveFirst() {
    return uikit::ThePlatform().AskYesNo(window_, messages_.msg06);
}

scalingsession::SessionQuestions::Answer ScalingQuestions::SaveBeforeReplacing() {
    switch (uikit::ThePlatform().AskYesNoCancel(window_, messages_.msg06)) {
        case uikit::Platform::Answer::Yes:
            return Answer::Yes;
        case uikit::Platform::Answer::No:
            return Answer::No;
        case uikit::Platform::Answer::Cancel:
            return Answer::Cancel;
    }
    // An answer outside the three cases counts as Cancel and not as leave to replace the points.
    return Answer::Cancel;
}

bool ScalingQuestions::KeepsRecoveredPoints() {
    return uikit::ThePlatform().AskYesNo(window_, messages_.msg05);
}

void ScalingQuestions::Btn_LoadClick(const std::function<void(bool loaded)>& show) {
    uikit::GuardHandler(window_, [&] { LoadData(show); });
}

void ScalingQuestions::LoadData(const std::function<void(bool loaded)>& show) {
    // Events are processed while a file is read, so a second click on Load can arrive in the
    // middle of the first. It is dropped here, before another dialog opens.
    if (loading_)
        return;
    const QString chosen = uikit::ThePlatform().OpenFileName(
        window_, settings_.LastFolder(uikit::TheProgram->ProgramDir), uikit::ExtraText("DialogDataFilter"),
        uikit::ExtraText("DialogLoadDataTitle"));
    if (!chosen.isEmpty()) {
        settings_.RememberFolder(QFileInfo(chosen).absolutePath());
        loading_ = true;
        // Resets the flag on every way out, including an exception from the read. A flag left at
        // true would make each later load return at once.
        struct LoadingOnExit {
            bool& flag;
            ~LoadingOnExit() { flag = false; }
        } loadingOnExit{loading_};
        // Events are handed over while the file is read, so that the window stays responsive; a
        // close meanwhile keeps the settings until the read is over.
        const uikit::LiveLoop alive;
        // The file is read into a separate result first; the session sees it only in Load below.
        // The callback hands over waiting events during the read, which is why loading_ must
        // already be set.
        const scalingcore::LoadedDataFile file =
            LoadDataFile(ToPath(chosen), KnownLanguages(), scalingcore::DataSet::kMaxPoints,
                         [] { uikit::ProcessPendingEvents(); });
        switch (session_.Load(file)) {
            // This outcome and the next two leave without calling show, so the caller is not told
            // of a new data set.
            case scalingsession::ScalingSession::LoadOutcome::NoData:
                return uikit::ThePlatform().Information(window_, NamingFile(messages_.msg02, ToPath(chosen)));
            case scalingsession::ScalingSession::LoadOutcome::Damaged:
                // The fault comes from the file as read, since the session's outcome says only
                // that it is damaged.
                return uikit::ThePlatform().Information(
                    window_, DamagedText(messages_.msg03, ToPath(chosen), file.fault));
            case scalingsession::ScalingSession::LoadOutcome::Cancelled:
                return;
            case scalingsession::ScalingSession::LoadOutcome::Loaded:
                break;
        }
        // Later points are made in the loaded dimension, which the next run reads from here.
        settings_.WriteLoadedDimension(session_.Dimension());
        settings_.WriteModel(session_.Model());
        // Called before the notice about the limit, so the window already has the loaded data when
        // that message opens.
        show(true);
        if (file.moreThanTaken)
            uikit::ThePlatform().Information(window_,
                                             NamingFile(uikit::ExtraText("F22LoadLimit"), ToPath(chosen)));
        return;
    }
    // Reached only when no file was chosen. The settings and loading_ are untouched, and the
    // caller reads the temp file back.
    show(false);
}

void ScalingQuestions::Btn_CopyClick(uikit::CopyButton* button) {
    uikit::GuardHandler(window_, [&] {
        // Checked before the button's Copy starts, so a missing temp file gives a message and no
        // copy is attempted.
        if (!session_.TempFileExists())
            return uikit::ThePlatform().Information(window_, messages_.msg01);
        // The text is built inside this function, and an empty optional tells the button that
        // there is none. Both failure branches show their own message first.
        button->Copy([this]() -> std::optional<QString> {
            // The points come from the temp file, while the intercept and slope come from the
            // session's current fit.
            const scalingcore::ClipboardCopy copy = ClipboardText(
                session_.ReadTempFile(), KnownLanguages(), {messages_.copyTxt0, messages_.copyTxt1},
                session_.FitIntercept(), session_.FitSlope(), uikit::UserDecimalSeparator());
            if (copy.status == scalingcore::DataFileStatus::NoData) {
                uikit::ThePlatform().Information(window_, NamingFile(messages_.msg02, session_.TempPath()));
                return std::nullopt;
            }
            if (copy.status == scalingcore::DataFileStatus::Damaged) {
                uikit::ThePlatform().Information(
                    window_, DamagedText(messages_.msg03, session_.TempPath(), copy.fault));
                return std::nullopt;
            }
            // Only a copy that carries a dimension changes the session's; otherwise the session
            // keeps its own.
            if (copy.dimension)
                session_.SetDimension(*copy.dimension);
            // Joins the line and its errors for FitErrorLines, whose text is appended to the
            // copied data with the same captions and decimal separator.
            const fit::FitLine fit{session_.FitIntercept(), session_.FitSlope(), session_.FitErrors()};
            return QString::fromStdString(
                copy.text + scalingcore::FitErrorLines({messages_.copyTxt0, messages_.copyTxt1}, fit,
                                                       uikit::ExtraText("LabelFitFrom").toStdString(),
                                                       session_.Range().fitFrom,
                                                       uikit::UserDecimalSeparator()));
        });
    });
}

}  // namespace vyk::scaling
