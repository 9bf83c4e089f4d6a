/*
 * Reads and writes one window's values in a single section of the program's settings file. The
 * object holds no state of its own: each call goes to the shared IniFile through Ini(), so a value
 * written here is what a later read gets from there. Reads supply a default for a missing key.
 * Groups of whole numbers go through WriteSettings as one batch, while single choices are written
 * one at a time. The flags and the window place are read inside ReadSettingsAtStart, the other
 * values directly.
 */
#include "scaling/ScalingSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <string>
#include <vector>

#include "core/IniFile.h"
#include "core/Numbers.h"
#include "uikit/ProgramServices.h"
#include "uikit/WindowPlacement.h"

namespace vyk::scaling {

namespace {

constexpr const char* kSection = ScalingSettings::Section;
// The walk model of the data set, by its name.
constexpr const char* kModelKey = "Model";
// "Fit ab N" as typed; empty while it follows the walk model.
constexpr const char* kFitFromKey = "FitFrom";
constexpr const char* kTheoryLineKey = "TheoryLine";
// The folder of the last data file or export.
constexpr const char* kLastFolderKey = "LastFolder";

// Dereferences the pointer unchecked, so the settings file must exist before a call;
// TF_22::changeEvent tests for it before it writes the place.
core::IniFile& Ini() {
    return *uikit::TheProgram->IniFile;
}

}  // namespace

ScalingSettings::Inputs ScalingSettings::Status_Read() const {
    Inputs inputs;
    inputs.dimension = Ini().ReadInteger(kSection, "dimension", 3);
    // The model is stored by name, and a name ModelNamed does not know falls back to Random.
    inputs.model = scalingcore::ModelNamed(Ini().ReadString(kSection, kModelKey, ""))
                       .value_or(scalingcore::WalkModel::Random);
    inputs.stepWidth = Ini().ReadInteger(kSection, "schrittweite", 1);
    inputs.walks = Ini().ReadInteger(kSection, "n_averages", 10);
    inputs.maxSteps = Ini().ReadInteger(kSection, "n_schritte_max", 1000000);
    return inputs;
}

// Leaves the walk model out, which only WriteModel stores. Do_Log is set to 0 here, so ReadDoLog
// has to run before the first call to see a flag switched on by hand.
void ScalingSettings::Status_Write(const Inputs& inputs, const scalingcore::FitRange& range) const {
    WriteSettings({{"Do_Log", 0},
                   {"dimension", inputs.dimension},
                   {"schrittweite", inputs.stepWidth},
                   {"n_averages", inputs.walks},
                   {"n_min_steps_fit", range.minSteps},
                   {"n_max_steps_fit", range.maxSteps},
                   {"n_schritte_max", inputs.maxSteps}});
}

void ScalingSettings::WriteSettings(std::initializer_list<std::pair<const char*, int32_t>> values) {
    std::vector<std::string> texts;
    // Reserving up front keeps the strings from moving as the list grows, so an entry that merely
    // refers to its text stays valid until WriteStrings.
    texts.reserve(values.size());
    std::vector<core::IniEntry> entries;
    for (const auto& [key, value] : values) {
        texts.push_back(core::IntToStr(value));
        entries.push_back({kSection, key, texts.back()});
    }
    Ini().WriteStrings(entries);
}

bool ScalingSettings::ReadDoLog() const {
    bool doLog = false;
    // The variable starts at the read's own default, so that value stands if the callback does not
    // get as far as assigning it.
    uikit::TheProgram->ReadSettingsAtStart([&] { doLog = Ini().ReadBool(kSection, "Do_Log", false); });
    return doLog;
}

bool ScalingSettings::ReadShowFitMethod() const {
    bool shown = false;
    uikit::TheProgram->ReadSettingsAtStart([&] { shown = Ini().ReadBool(kSection, "ShowFitMethod", false); });
    return shown;
}

bool ScalingSettings::ReadTheoryLine() const {
    bool shown = true;
    uikit::TheProgram->ReadSettingsAtStart([&] { shown = Ini().ReadBool(kSection, kTheoryLineKey, true); });
    return shown;
}

void ScalingSettings::WriteTheoryLine(bool shown) const {
    Ini().WriteBool(kSection, kTheoryLineKey, shown);
}

std::optional<int32_t> ScalingSettings::ReadFitFrom() const {
    const core::WholeNumber typed = core::ParseWholeNumber(Ini().ReadString(kSection, kFitFromKey, ""));
    // Text that is not a whole number counts as nothing typed, so the caller falls back to the
    // model's value.
    if (!typed.valid)
        return std::nullopt;
    return typed.value;
}

void ScalingSettings::WriteFitFrom(std::optional<int32_t> typed) const {
    Ini().WriteString(kSection, kFitFromKey, typed ? core::IntToStr(*typed) : "");
}

void ScalingSettings::WriteModel(scalingcore::WalkModel model) const {
    // ModelNamed must recognise the name written here, or Status_Read would return Random.
    Ini().WriteString(kSection, kModelKey, std::string(ModelName(model)));
}

void ScalingSettings::WriteChosenDimension(int32_t dimension) const {
    Ini().WriteInteger(kSection, "Dimension", dimension);
}

void ScalingSettings::WriteLoadedDimension(int32_t dimension) const {
    Ini().WriteInteger(kSection, "dimension", dimension);
}

QRect ScalingSettings::Read_Panel_Format(QSize form, QSize least) const {
    int top = 100;
    int left = 100;
    int height = 200;
    int width = 200;
    // Each key defaults on its own. With none stored and a form of 580 x 470, the place starts at
    // 100, 100 and the 200 x 200 default grows to 580 x 470.
    uikit::TheProgram->ReadSettingsAtStart([&] {
        top = Ini().ReadInteger(kSection, "Top", top);
        left = Ini().ReadInteger(kSection, "Left", left);
        height = Ini().ReadInteger(kSection, "Height", height);
        width = Ini().ReadInteger(kSection, "Width", width);
    });
    // A stored size smaller than the form's is the form's; the place and size are then fitted to
    // the screen's available area, as small as the window may be.
    QRect place(left, top, std::max(width, form.width()), std::max(height, form.height()));
    // Without a primary screen the place is returned unfitted.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place = uikit::PlaceInSight(place, least, screen->availableGeometry());
    return place;
}

void ScalingSettings::Write_Panel_Format(const QRect& outer) const {
    WriteSettings(
        {{"Top", outer.top()}, {"Left", outer.left()}, {"Height", outer.height()}, {"Width", outer.width()}});
}

QString ScalingSettings::LastFolder(const QString& fallback) const {
    const QString kept = QString::fromStdString(Ini().ReadString(kSection, kLastFolderKey, ""));
    // A kept folder that has since been removed gives the fallback unchanged, with no separator
    // added; an existing /data/runs gives /data/runs/.
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? QDir(kept).absolutePath() + '/' : fallback;
}

void ScalingSettings::RememberFolder(const QString& folder) const {
    Ini().WriteString(kSection, kLastFolderKey, folder.toStdString());
}

}  // namespace vyk::scaling
