/*
 * Builds the heading and data lines as text and leaves the writing to the file helpers. Both
 * writers take the heading from TempHeaderText, so a file begun by an append starts with the same
 * two lines as one made by WriteTempHeader.
 */
#include "scalingcore/TempFile.h"

#include "core/FileAppend.h"
#include "core/Files.h"
#include "core/Numbers.h"

namespace vyk::scalingcore {

std::string TempHeaderText(int32_t dimension, const FileTexts& texts, WalkModel model) {
    // The field brings its own tab, so a random walk's line ends right after the dimension,
    // without an empty third field.
    const std::string modelField = model == WalkModel::Random ? "" : "\t" + std::string(ModelName(model));
    return texts.outfileTxt0 + "\t" + core::IntToStr(dimension) + modelField + "\r\n" + texts.outfileTxt1 +
           "\t" + texts.outfileTxt2 + "\r\n";
}

std::string DataLineText(int32_t steps, long double rms) {
    return core::IntToStr(steps) + "\t" + core::FormatScientific23(rms) + "\r\n";
}

void WriteTempHeader(const std::filesystem::path& path, int32_t dimension, const FileTexts& texts,
                     WalkModel model) {
    core::WriteFileAtomically(path, TempHeaderText(dimension, texts, model));
}

void AppendDataLine(const std::filesystem::path& path, int32_t steps, long double rms, int32_t dimension,
                    const FileTexts& texts, WalkModel model) {
    // A line without its end is one that a crash cut short; the read-back shows it as no point.
    core::AppendToFile(path, DataLineText(steps, rms), TempHeaderText(dimension, texts, model),
                       core::UnendedLine::CutOff);
}

}  // namespace vyk::scalingcore
