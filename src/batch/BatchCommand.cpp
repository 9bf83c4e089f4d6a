#include "batch/BatchCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "batch/BadArguments.h"
#include "batch/BatchChart.h"
#include "batch/ForeignArguments.h"
#include "batch/OutputTargets.h"
#include "batch/ProgressLine.h"
#include "core/ChartFileFormat.h"
#include "core/Errors.h"
#include "core/Files.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "core/MessageTexts.h"
#include "core/ProcessMemory.h"
#include "core/ProgramFolder.h"
#include "lang/LanguageFiles.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/GeneratorLimits.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/ScalingBatch.h"
#include "walk1dcore/EndPointsBatch.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::batch {

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<int> stopSignal{0};

extern "C" void RequestStop(int signal) {
    stopSignal = signal;
    stopRequested = true;
}

void PrintError(const std::string& text) {
    std::fprintf(stderr, "vyk: %s\n", text.c_str());
}

struct Options {
    QCommandLineOption batch{
        "batch", "Runs without a window: scaling (window 2.2) or endpoints (window 1.1).", "mode"};
    QCommandLineOption dimension{"dimension", "scaling: dimension of the walks, 1 to 4.", "D"};
    QCommandLineOption width{"width", "scaling: step width, 1 to 50.", "S"};
    QCommandLineOption walks{"walks", "Walks per data point (scaling) or in all (endpoints).", "W"};
    QCommandLineOption max{"max", "scaling: longest walk length N.", "N"};
    QCommandLineOption model{"model", "scaling: random (default), non-reversing or self-avoiding.", "MODEL"};
    QCommandLineOption points{"points", "scaling: data points to make, 1 to 49999.", "P"};
    QCommandLineOption fitFrom{
        "fit-from", "scaling: the fit takes the points of N steps or more (default: 1 random, 100 others).",
        "N"};
    QCommandLineOption steps{"steps", "endpoints: steps of every walk, at least 1.", "N"};
    QCommandLineOption seed{"seed", "State of the generator at the start (default: from the clock).", "X"};
    QCommandLineOption threads{"threads", "scaling: threads (default: every core).", "T"};
    QCommandLineOption output{
        "output", "File to write (scaling: default VYK.dat; endpoints: default standard output).", "FILE"};
    QCommandLineOption chart{
        "chart",
        "Also writes the run's chart (as window 2.2 or 1.1 draws it), PNG, SVG or PDF by the extension.",
        "FILE"};
    QCommandLineOption force{"force", "Replaces an existing output or chart file."};
    QCommandLineOption scale{"scale", "Windows only: scale of the windows in percent, 100 to 300.",
                             "PERCENT"};

    QList<QCommandLineOption> All() const {
        return {batch, dimension, width,   walks,  max,   model, points, fitFrom,
                steps, seed,      threads, output, chart, force, scale};
    }
};

std::string Name(const QCommandLineOption& option) {
    return option.names().first().toStdString();
}

// A whole number in decimal digits alone within [low, high]: a leading zero is no sign of
// another base, so that 010 is ten as a reader takes it.
int64_t NumberOption(const QCommandLineParser& parser, const QCommandLineOption& option, int64_t low,
                     int64_t high) {
    const std::string text = parser.value(option).toStdString();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        throw BadArguments(core::MessageText(
            "BatchNumber", {Name(option), std::to_string(low), std::to_string(high), text}));
    return value;
}

// An option given twice would leave one of its values unused without a word.
void RefuseRepeatedOptions(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption& option : options)
        if (given.count(option.names().first()) > 1)
            throw BadArguments(core::MessageText("BatchRepeated", {Name(option)}));
}

// Every option the mode needs and was not given, named in one line, so that one more try runs.
void RequireOptions(const QCommandLineParser& parser,
                    std::initializer_list<const QCommandLineOption*> options, const char* mode) {
    std::string missing;
    for (const QCommandLineOption* option : options)
        if (!parser.isSet(*option))
            missing += (missing.empty() ? "--" : ", --") + Name(*option);
    if (!missing.empty())
        throw BadArguments(core::MessageText("BatchNeedsOptions", {mode, missing}));
}

scalingcore::WalkModel ModelOption(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return scalingcore::WalkModel::Random;
    const std::string name = parser.value(option).toStdString();
    const std::optional<scalingcore::WalkModel> model = scalingcore::ModelNamed(name);
    if (!model)
        throw BadArguments(core::MessageText("BatchModel", {name}));
    return *model;
}

void RefuseOptions(const QCommandLineParser& parser, std::initializer_list<const QCommandLineOption*> options,
                   const char* mode) {
    for (const QCommandLineOption* option : options)
        if (parser.isSet(*option))
            throw BadArguments(core::MessageText("BatchNotAnOption", {Name(*option), mode}));
}

std::filesystem::path ToPath(const QString& dir) {
    return std::filesystem::path(QDir(dir).absolutePath().toStdString());
}

// The texts of the language that the windows start in from the program's folder (its settings
// file's language, at a first start the desktop's), read from that language file without a file
// written; the built-in German ones when there is none or it cannot be read. Every message of
// the batch mode, also the file errors that the program composes, takes these texts.
// The folder the windows keep their files in: its language, and its temp file that no run writes.
std::filesystem::path ProgramFolderOfWindows() {
    return core::FindProgramFolder(
        core::ProgramPlacesBeside(ToPath(QCoreApplication::applicationDirPath()),
                                  ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))));
}

class ProgramTexts {
  public:
    explicit ProgramTexts(const std::filesystem::path& folder) : folder_(folder) {
        const std::string desktopLanguage =
            QLocale::languageToCode(QLocale::system().language()).toStdString();
        try {
            if (const std::optional<std::filesystem::path> file =
                    lang::StartLanguageFile(folder, desktopLanguage)) {
                file_.emplace(*file);
                file_->ReadString("F_Main", "Language", "");  // a file that cannot be read is not used
            }
        } catch (const core::IoError&) {
            file_.reset();
        }
        if (file_)
            core::UseMessageTexts([this](std::string_view key, std::string_view german) {
                return Read("Extras", key, german);
            });
    }

    std::string Text(const char* section, const char* key) const {
        const std::string_view german = core::GermanDefault(section, key);
        return file_ ? Read(section, key, german) : core::DecodeLangEscapes(german);
    }
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::string Read(std::string_view section, std::string_view key, std::string_view german) const {
        try {
            return core::DecodeLangEscapes(file_->ReadString(section, key, german));
        } catch (const core::IoError&) {
            return core::DecodeLangEscapes(core::IniFile::TrimmedDefault(german));
        }
    }

    std::filesystem::path folder_;
    std::optional<core::IniFile> file_;
};

// The files a run writes, refused before any walk: a chart of no format or one that names the
// output's file (bad arguments); a file that cannot be written, exists without --force, or is the
// windows' temp file or its lock.
struct RunTargets {
    std::optional<std::filesystem::path> output;  // none: standard output
    std::optional<std::filesystem::path> chart;
};

RunTargets Targets(const QCommandLineParser& parser, const Options& o, const QString& fallbackOutput,
                   const ProgramTexts& texts) {
    RunTargets targets;
    std::optional<std::string> chart;
    if (parser.isSet(o.chart)) {
        chart = parser.value(o.chart).toStdString();
        if (!core::ChartFormatOfName(*chart))
            throw BadArguments(core::MessageText("BatchChartFormat", {*chart}));
    }
    std::optional<std::string> output;
    if (parser.isSet(o.output) || !fallbackOutput.isEmpty()) {
        output = parser.isSet(o.output) ? parser.value(o.output).toStdString() : fallbackOutput.toStdString();
        if (output->empty())
            throw BadArguments(core::MessageText("BatchMissingValue", {"--" + Name(o.output)}));
        if (chart)
            RefuseOneFileForTwo(*output, *chart);
    }
    const bool force = parser.isSet(o.force);
    if (chart)
        targets.chart = WritableTarget(*chart, force, texts.Folder());
    if (output)
        targets.output = WritableTarget(*output, force, texts.Folder());
    return targets;
}

uint32_t Seed(const QCommandLineParser& parser, const Options& o, core::RandomGenerator& generator) {
    if (parser.isSet(o.seed)) {
        generator.SetState(static_cast<uint32_t>(NumberOption(parser, o.seed, 0, 4294967295)));
    } else {
        generator.SeedFromClock();
        PrintError(core::MessageText("BatchSeed", {std::to_string(generator.State())}));
    }
    return generator.State();
}

// The line that closes a run that did not make all it was asked for.
void PrintStopped(const char* key, int32_t made, const std::string& holder) {
    PrintError(core::MessageText(key, {std::to_string(made), holder}));
}

int StopStatus() {
    return 128 + stopSignal;
}

BatchTexts TextsOf(const ProgramTexts& texts) {
    return [&texts](const char* section, const char* key) { return texts.Text(section, key); };
}

// A run that memory failed anyway ends as a stop does, with a status of its own.
constexpr int kOutOfMemoryStatus = 3;

// Refused before any walk: self-avoiding walks longer than the memory budget of the program's
// windows allows a point of them.
void RefuseSelfAvoidingBeyondMemory(const scalingcore::ScalingInputs& inputs) {
    if (inputs.model != scalingcore::WalkModel::SelfAvoiding)
        return;
    const int32_t largest =
        scalingcore::LargestSelfAvoidingSteps(walk1dcore::ListMemoryBudget(), inputs.walks);
    if (inputs.maxSteps > largest)
        throw BadArguments(core::MessageText("BatchSelfAvoidingMax",
                                             {std::to_string(inputs.maxSteps), std::to_string(largest)}));
}

// The warning of the points of the longest walks the inputs allow, in the active language.
std::optional<std::string> GeneratorWarning(const scalingcore::ScalingInputs& inputs,
                                            const ProgramTexts& texts) {
    const scalingcore::GeneratorLimits limits =
        PointLimits(inputs.model, inputs.dimension, inputs.stepWidth, inputs.walks, inputs.maxSteps);
    if (limits.beyondPeriod)
        return texts.Text("Extras", "GeneratorPeriodWarning");
    if (limits.farWalks)
        return texts.Text("Extras", "GeneratorFarWalksWarning");
    return std::nullopt;
}

int RunScaling(const QCommandLineParser& parser, const Options& o, const ProgramTexts& texts,
               const BatchChartDrawing& drawing) {
    RefuseOptions(parser, {&o.steps}, "scaling");
    RequireOptions(parser, {&o.dimension, &o.width, &o.walks, &o.max, &o.points}, "scaling");
    scalingcore::ScalingInputs inputs;
    inputs.dimension = static_cast<int32_t>(NumberOption(parser, o.dimension, 1, 4));
    // A step width of 0 makes no walk: every point would be R_rms = 0, which no fit takes.
    inputs.stepWidth = static_cast<int32_t>(NumberOption(parser, o.width, 1, 50));
    inputs.walks = static_cast<int32_t>(NumberOption(parser, o.walks, 1, 2147483647));
    inputs.maxSteps = static_cast<int32_t>(NumberOption(parser, o.max, 1, 2147483647));
    inputs.model = ModelOption(parser, o.model);
    inputs.chainMemory = walk1dcore::ListMemoryBudget();
    const auto points =
        static_cast<int32_t>(NumberOption(parser, o.points, 1, scalingcore::DataSet::kMaxPoints));
    const auto fitFrom =
        static_cast<int32_t>(parser.isSet(o.fitFrom) ? NumberOption(parser, o.fitFrom, 1, 2147483647)
                                                     : scalingcore::DefaultFitFrom(inputs.model));
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads =
        parser.isSet(o.threads) ? static_cast<int>(NumberOption(parser, o.threads, 1, 1024)) : cores;
    RefuseSelfAvoidingBeyondMemory(inputs);
    const RunTargets targets = Targets(parser, o, "VYK.dat", texts);
    const std::filesystem::path path = *targets.output;
    core::RandomGenerator generator;
    const uint32_t seed = Seed(parser, o, generator);

    const scalingcore::FileTexts headings{texts.Text("F22", "OutfileTxt[0]"),
                                          texts.Text("F22", "OutfileTxt[1]"),
                                          texts.Text("F22", "OutfileTxt[2]")};
    // Points of the longest walks may draw beyond the generator's period or discard far walks: said
    // before the run, and after the fit, which it concerns.
    const std::optional<std::string> warning = GeneratorWarning(inputs, texts);
    if (warning)
        PrintError(*warning);
    scalingcore::WriteTempHeader(path, inputs.dimension, headings, inputs.model);
    int32_t made = 0;
    std::optional<std::string> failure;
    int failureStatus = 0;
    {
        ProgressLine progress(ProgressUnit::Points, points);
        core::HoldMemoryReserve();
        try {
            scalingcore::RunScalingBatch(inputs, points, generator, threads, path, headings, stopRequested,
                                         [&](int32_t madeNow) {
                                             made = madeNow;
                                             progress(made);
                                         });
        } catch (const core::IoError& error) {
            // The file keeps every point appended before: their fit is still worth having.
            failure = error.what();
            failureStatus = 1;
        } catch (const std::bad_alloc&) {
            // The reserve gives the memory to say so and to fit the points made.
            core::ReleaseMemoryReserve();
            failure = core::MessageText("ErrorOutOfMemory");
            failureStatus = kOutOfMemoryStatus;
        }
    }
    std::fputs(scalingcore::ScalingFitReport(path, seed, inputs.model, fitFrom).c_str(), stdout);
    if (warning)
        std::fputs(("warning\t" + *warning + "\n").c_str(), stdout);
    std::fflush(stdout);
    if (targets.chart)
        drawing.scaling({path, inputs.dimension, inputs.stepWidth, inputs.maxSteps, inputs.model, fitFrom},
                        TextsOf(texts), *targets.chart);
    if (failure)
        PrintError(*failure);
    if (made < points)
        PrintStopped("BatchStoppedPoints", made, path.string());
    return failure ? failureStatus : made < points ? StopStatus() : 0;
}

// Refused before any walk: end points kept for the chart that would not fit the memory of this
// process.
void RefuseEndPointsBeyondMemory(int32_t steps, int32_t walks) {
    const uint64_t needed = walk1dcore::EndPointWalksBytes(steps, walks);
    const uint64_t usable = core::ProcessMemoryRoom();
    constexpr uint64_t kMiB = 1 << 20;
    if (needed > usable)
        throw BadArguments(
            core::MessageText("BatchMemory", {std::to_string(walks), std::to_string(steps),
                                              std::to_string(needed / kMiB), std::to_string(usable / kMiB)}));
}

void WriteToStandardOutput(const std::function<void(const core::ByteSink& write)>& produce) {
    produce([](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stdout); });
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw core::IoError(core::MessageText("BatchStandardOutputFailed"));
}

int RunEndPoints(const QCommandLineParser& parser, const Options& o, const ProgramTexts& texts,
                 const BatchChartDrawing& drawing) {
    RefuseOptions(parser, {&o.dimension, &o.width, &o.max, &o.model, &o.points, &o.fitFrom, &o.threads},
                  "endpoints");
    RequireOptions(parser, {&o.steps, &o.walks}, "endpoints");
    // Walks of 0 steps end where they begin: a table of zeros says nothing.
    const auto steps = static_cast<int32_t>(NumberOption(parser, o.steps, 1, 2147483647));
    const auto walks = static_cast<int32_t>(NumberOption(parser, o.walks, 1, 2147483647));
    // Only the chart keeps the end points; the table is written as they are made.
    if (parser.isSet(o.chart))
        RefuseEndPointsBeyondMemory(steps, walks);
    const RunTargets targets = Targets(parser, o, {}, texts);
    core::RandomGenerator generator;
    Seed(parser, o, generator);
    const walk1dcore::EndPointHeadings headings{
        texts.Text("F11", "CopyTxt[0]"), texts.Text("F11", "CopyTxt[1]"), texts.Text("F11", "CopyTxt[2]"),
        texts.Text("F11", "CopyTxt[3]")};
    std::optional<core::CompactIntegers> kept;
    if (targets.chart)
        kept.emplace();
    int32_t made = 0;
    bool outOfMemory = false;
    {
        ProgressLine progress(ProgressUnit::Walks, walks);
        core::HoldMemoryReserve();
        // Memory that fails anyway ends the run as a stop does: the table holds the walks made.
        const auto table = [&](const core::ByteSink& write) {
            try {
                WriteEndPointWalks(headings, steps, walks, generator, stopRequested,
                                   {write, kept ? &*kept : nullptr, [&](int32_t madeNow) {
                                        made = madeNow;
                                        progress(made);
                                    }});
            } catch (const std::bad_alloc&) {
                core::ReleaseMemoryReserve();
                outOfMemory = true;
            }
        };
        if (targets.output)
            core::StreamFileAtomically(
                *targets.output, [&](const core::ByteSink& write, const core::ByteMender& mend) {
                    table(write);
                    if (made < walks) {
                        const walk1dcore::WalkCountMend count = EndPointsCountMend(headings, walks, made);
                        mend(count.offset, count.text);
                    }
                });
        else
            WriteToStandardOutput(table);
    }
    if (targets.chart && !outOfMemory)
        drawing.endPoints({steps, std::move(*kept)}, TextsOf(texts), *targets.chart);
    if (outOfMemory)
        PrintError(core::MessageText("ErrorOutOfMemory"));
    if (made < walks)
        PrintStopped("BatchStoppedWalks", made,
                     targets.output ? targets.output->string() : core::MessageText("BatchStandardOutput"));
    return outOfMemory ? kOutOfMemoryStatus : made < walks ? StopStatus() : 0;
}

// What the parser refused, named in the active language: an unknown option (as typed), a missing
// value, or a value given to an option that takes none.
std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments,
                       const QList<QCommandLineOption>& options) {
    const auto dashed = [](const QString& name) {
        return (name.size() == 1 ? "-" : "--") + name.toStdString();
    };
    if (!parser.unknownOptionNames().isEmpty()) {
        // Qt's own options are the windows': where another is unknown too, that one is named.
        for (const QString& argument : ForeignArguments(arguments, options)) {
            if (argument == "--")
                break;
            if (argument.startsWith('-'))
                return core::MessageText("BatchUnknownOption", {argument.section('=', 0, 0).toStdString()});
        }
        return core::MessageText("BatchUnknownOption", {dashed(parser.unknownOptionNames().first())});
    }
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (!arguments[i].startsWith("--"))
            continue;
        const QString name = arguments[i].mid(2).section('=', 0, 0);
        const bool withValue = arguments[i].contains('=');
        for (const QCommandLineOption& option : options) {
            if (!option.names().contains(name))
                continue;
            if (option.valueName().isEmpty() && withValue)
                return core::MessageText("BatchNoValue", {dashed(name)});
            if (!option.valueName().isEmpty() && !withValue && i + 1 == arguments.size())
                return core::MessageText("BatchMissingValue", {dashed(name)});
        }
    }
    return parser.errorText().toStdString();
}

// After the options: what the exit status says, as the manual page says it.
constexpr const char* kHelpEnd =
    "\nWithout --output, scaling writes VYK.dat in the current folder, endpoints standard\n"
    "output. The output's folder and an existing file (replaced only with --force) are\n"
    "checked before the first walk. Messages follow the language the windows start in.\n"
    "Exit status: 0 done; 1 a file that cannot be written, or exists without --force, or\n"
    "the temp file of window 2.2 or its lock (never written, not even with --force);\n"
    "2 bad arguments (one line); 3 out of memory (the file holds what was made, as after\n"
    "a stop); 130 or 143 stopped by SIGINT or SIGTERM.\n";

int Run(const QStringList& arguments, const BatchChartDrawing& drawing) {
    const ProgramTexts texts(ProgramFolderOfWindows());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "VYK: computer simulation of random walks. With no option but --scale (and Qt's own) the "
        "windows open; any other option or argument without --batch is refused (status 2).");
    const Options o;
    const QList<QCommandLineOption> options{parser.addHelpOption(), parser.addVersionOption(),
                                            QCommandLineOption("help-all")};
    parser.addOptions(o.All());
    if (!parser.parse(arguments))
        throw BadArguments(ParseError(parser, arguments, options + o.All()));
    RefuseRepeatedOptions(parser, o.All());
    if (parser.isSet("help") || parser.isSet("help-all")) {
        std::fputs((parser.helpText() + kHelpEnd).toStdString().c_str(), stdout);
        return 0;
    }
    if (parser.isSet("version")) {
        std::printf("vyk %s\n", VYK_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        throw BadArguments(core::MessageText("BatchUnexpectedArgument",
                                             {parser.positionalArguments().first().toStdString()}));
    if (!parser.isSet(o.batch))
        throw BadArguments(core::MessageText("BatchNoMode"));
    // The scale is the windows' alone: a batch run draws none.
    if (parser.isSet(o.scale))
        throw BadArguments(core::MessageText("BatchScaleOption"));
    const QString mode = parser.value(o.batch);
    if (mode == "scaling")
        return RunScaling(parser, o, texts, drawing);
    if (mode == "endpoints")
        return RunEndPoints(parser, o, texts, drawing);
    throw BadArguments(core::MessageText("BatchMode", {mode.toStdString()}));
}

}  // namespace

bool IsCommandLineRun(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The windows take --scale and Qt's own options; anything else is this command line's to run
    // or to refuse, without a window and without a display.
    return !ForeignArguments(arguments, {Options().scale}).isEmpty();
}

int RunCommandLine(int argc, char** argv, const BatchChartDrawing& drawing) {
    // Only a run that draws a chart makes an application that can draw; it draws offscreen.
    const std::unique_ptr<QCoreApplication> application =
        AsksForChart(argc, argv) && drawing.application ? drawing.application(argc, argv)
                                                        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("VYK");
    QCoreApplication::setApplicationVersion(VYK_VERSION);
    struct sigaction action {};
    action.sa_handler = RequestStop;
    // Writes under way go on: the stop is looked at by the run itself.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    try {
        return Run(QCoreApplication::arguments(), drawing);
    } catch (const BadArguments& error) {
        PrintError(error.what());
        return 2;
    } catch (const std::exception& error) {
        // A file that cannot be written (named in the message), or a run that failed.
        PrintError(error.what());
        return 1;
    }
}

}  // namespace vyk::batch
