#include "batch/BatchCommand.h"

#include <sys/stat.h>
#include <unistd.h>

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
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "batch/BatchChart.h"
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
#include "scalingcore/ScalingBatch.h"
#include "walk1dcore/EndPointsBatch.h"

namespace vyk {

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<int> stopSignal{0};

extern "C" void RequestStop(int signal) {
    stopSignal = signal;
    stopRequested = true;
}

// A refused command line: one line on standard error, exit status 2.
struct BadArguments : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
        return {batch, dimension, width,   walks,  max,   model, points,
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
        throw BadArguments(
            MessageText("BatchNumber", {Name(option), std::to_string(low), std::to_string(high), text}));
    return value;
}

// An option given twice would leave one of its values unused without a word.
void RefuseRepeatedOptions(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption& option : options)
        if (given.count(option.names().first()) > 1)
            throw BadArguments(MessageText("BatchRepeated", {Name(option)}));
}

int64_t RequiredNumber(const QCommandLineParser& parser, const QCommandLineOption& option, const char* mode,
                       int64_t low, int64_t high) {
    if (!parser.isSet(option))
        throw BadArguments(MessageText("BatchNeedsOption", {mode, Name(option)}));
    return NumberOption(parser, option, low, high);
}

WalkModel ModelOption(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return WalkModel::Random;
    const std::string name = parser.value(option).toStdString();
    const std::optional<WalkModel> model = ModelNamed(name);
    if (!model)
        throw BadArguments(MessageText("BatchModel", {name}));
    return *model;
}

void RefuseOptions(const QCommandLineParser& parser, std::initializer_list<const QCommandLineOption*> options,
                   const char* mode) {
    for (const QCommandLineOption* option : options)
        if (parser.isSet(*option))
            throw BadArguments(MessageText("BatchNotAnOption", {Name(*option), mode}));
}

std::filesystem::path ToPath(const QString& dir) {
    return std::filesystem::path(QDir(dir).absolutePath().toStdString());
}

// The texts of the language that the windows start in from the program's folder (its settings
// file's language, at a first start the desktop's), read from that language file without a file
// written; the built-in German ones when there is none or it cannot be read. Every message of
// the batch mode, also the file errors that the program composes, takes these texts.
class ProgramTexts {
  public:
    ProgramTexts() {
        const std::filesystem::path folder = FindProgramFolder(
            ProgramPlacesBeside(ToPath(QCoreApplication::applicationDirPath()),
                                ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))));
        const std::string desktopLanguage =
            QLocale::languageToCode(QLocale::system().language()).toStdString();
        try {
            if (const std::optional<std::filesystem::path> file =
                    StartLanguageFile(folder, desktopLanguage)) {
                file_.emplace(*file);
                file_->ReadString("F_Main", "Language", "");  // a file that cannot be read is not used
            }
        } catch (const IoError&) {
            file_.reset();
        }
        if (file_)
            UseMessageTexts([this](std::string_view key, std::string_view german) {
                return Read("Extras", key, german);
            });
    }

    std::string Text(const char* section, const char* key) const {
        const std::string_view german = GermanDefault(section, key);
        return file_ ? Read(section, key, german) : DecodeLangEscapes(german);
    }

  private:
    std::string Read(std::string_view section, std::string_view key, std::string_view german) const {
        try {
            return DecodeLangEscapes(file_->ReadString(section, key, german));
        } catch (const IoError&) {
            return DecodeLangEscapes(IniFile::TrimmedDefault(german));
        }
    }

    std::optional<IniFile> file_;
};

// A file a run writes, checked before any walk: its folder must exist and be writable, and an
// existing file is replaced only with --force. Throws IoError naming the file.
std::filesystem::path WritableTarget(const std::string& text, bool force) {
    std::filesystem::path path(text);
    const auto cannotWrite = [&](int error) {
        return IoError(MessageText("ErrorCannotWrite", {text, SystemErrorText(error)}));
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        throw cannotWrite(EISDIR);
    if (std::filesystem::exists(status) && !force)
        throw IoError(MessageText("BatchOutputExists", {text}));
    // The file is written beside itself and renamed over the target: its folder decides.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0)
        throw cannotWrite(errno);
    if (!S_ISDIR(folderStatus.st_mode))
        throw cannotWrite(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw cannotWrite(errno);
    // What the permissions do not tell (a file system that takes no new file, even from root).
    if (!CanWriteInFolder(folder))
        throw cannotWrite(EACCES);
    return path;
}

std::filesystem::path OutputPath(const QCommandLineParser& parser, const Options& o,
                                 const QString& fallback) {
    const std::string text =
        parser.isSet(o.output) ? parser.value(o.output).toStdString() : fallback.toStdString();
    if (text.empty())
        throw BadArguments(MessageText("BatchMissingValue", {"--" + Name(o.output)}));
    return WritableTarget(text, parser.isSet(o.force));
}

uint32_t Seed(const QCommandLineParser& parser, const Options& o, RandomGenerator& generator) {
    if (parser.isSet(o.seed)) {
        generator.SetState(static_cast<uint32_t>(NumberOption(parser, o.seed, 0, 4294967295)));
    } else {
        generator.SeedFromClock();
        PrintError(MessageText("BatchSeed", {std::to_string(generator.State())}));
    }
    return generator.State();
}

// Points made and time left, on one line of the terminal; nothing when standard error is not
// a terminal.
class Progress {
  public:
    explicit Progress(int32_t total) : total_(total), shown_(isatty(STDERR_FILENO) != 0) {}
    ~Progress() {
        if (shown_)
            std::fputc('\n', stderr);
    }
    void operator()(int32_t made) const {
        if (!shown_)
            return;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
        const auto left = static_cast<long>(elapsed / made * (total_ - made) + 0.5);
        char time[32];
        std::snprintf(time, sizeof time, "%ld:%02ld:%02ld", left / 3600, left / 60 % 60, left % 60);
        const std::string line =
            MessageText("BatchProgress", {std::to_string(made), std::to_string(total_), time});
        std::fprintf(stderr, "\rvyk: %s ", line.c_str());
        std::fflush(stderr);
    }

  private:
    using Clock = std::chrono::steady_clock;
    int32_t total_;
    bool shown_;
    Clock::time_point start_ = Clock::now();
};

// The line that closes a run that did not make all it was asked for.
void PrintStopped(const char* key, int32_t made, const std::string& holder) {
    PrintError(MessageText(key, {std::to_string(made), holder}));
}

int StopStatus() {
    return 128 + stopSignal;
}

// The file of --chart, refused before any walk when its extension names no format (bad
// arguments) or it cannot be written.
std::optional<std::filesystem::path> ChartPath(const QCommandLineParser& parser, const Options& o) {
    if (!parser.isSet(o.chart))
        return std::nullopt;
    const std::string name = parser.value(o.chart).toStdString();
    if (!ChartFormatOfName(name))
        throw BadArguments(MessageText("BatchChartFormat", {name}));
    return WritableTarget(name, parser.isSet(o.force));
}

BatchTexts TextsOf(const ProgramTexts& texts) {
    return [&texts](const char* section, const char* key) { return texts.Text(section, key); };
}

// The warning of the points of the longest walks the inputs allow, in the active language.
std::optional<std::string> GeneratorWarning(const ScalingInputs& inputs, const ProgramTexts& texts) {
    const GeneratorLimits limits =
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
    ScalingInputs inputs;
    inputs.dimension = static_cast<int32_t>(RequiredNumber(parser, o.dimension, "scaling", 1, 4));
    // A step width of 0 makes no walk: every point would be R_rms = 0, which no fit takes.
    inputs.stepWidth = static_cast<int32_t>(RequiredNumber(parser, o.width, "scaling", 1, 50));
    inputs.walks = static_cast<int32_t>(RequiredNumber(parser, o.walks, "scaling", 1, 2147483647));
    inputs.maxSteps = static_cast<int32_t>(RequiredNumber(parser, o.max, "scaling", 1, 2147483647));
    inputs.model = ModelOption(parser, o.model);
    const auto points =
        static_cast<int32_t>(RequiredNumber(parser, o.points, "scaling", 1, DataSet::kMaxPoints));
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads =
        parser.isSet(o.threads) ? static_cast<int>(NumberOption(parser, o.threads, 1, 1024)) : cores;
    const std::optional<std::filesystem::path> chart = ChartPath(parser, o);
    const std::filesystem::path path = OutputPath(parser, o, "VYK.dat");
    RandomGenerator generator;
    const uint32_t seed = Seed(parser, o, generator);

    const FileTexts headings{texts.Text("F22", "OutfileTxt[0]"), texts.Text("F22", "OutfileTxt[1]"),
                             texts.Text("F22", "OutfileTxt[2]")};
    // Points of the longest walks may draw beyond the generator's period or discard far walks: said
    // before the run, and after the fit, which it concerns.
    const std::optional<std::string> warning = GeneratorWarning(inputs, texts);
    if (warning)
        PrintError(*warning);
    WriteTempHeader(path, inputs.dimension, headings, inputs.model);
    int32_t made = 0;
    std::optional<std::string> writeFailure;
    {
        const Progress progress(points);
        try {
            RunScalingBatch(inputs, points, generator, threads, path, headings, stopRequested,
                            [&](int32_t madeNow) {
                                made = madeNow;
                                progress(made);
                            });
        } catch (const IoError& error) {
            // The file keeps every point appended before: their fit is still worth having.
            writeFailure = error.what();
        }
    }
    std::fputs(ScalingFitReport(path, seed, inputs.model).c_str(), stdout);
    if (warning)
        std::fputs(("warning\t" + *warning + "\n").c_str(), stdout);
    std::fflush(stdout);
    if (chart)
        drawing.scaling({path, inputs.dimension, inputs.stepWidth, inputs.maxSteps, inputs.model},
                        TextsOf(texts), *chart);
    if (writeFailure)
        PrintError(*writeFailure);
    if (made < points)
        PrintStopped("BatchStoppedPoints", made, path.string());
    return writeFailure ? 1 : made < points ? StopStatus() : 0;
}

// Refused before any walk: end points that would not fit the memory of this process.
void RefuseEndPointsBeyondMemory(int32_t steps, int32_t walks) {
    const uint64_t needed = EndPointWalksBytes(steps, walks);
    const uint64_t usable = ProcessMemoryRoom();
    constexpr uint64_t kMiB = 1 << 20;
    if (needed > usable)
        throw BadArguments(
            MessageText("BatchMemory", {std::to_string(walks), std::to_string(steps),
                                        std::to_string(needed / kMiB), std::to_string(usable / kMiB)}));
}

void WriteToStandardOutput(const std::function<void(const ByteSink& write)>& produce) {
    produce([](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stdout); });
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw IoError(MessageText("BatchStandardOutputFailed"));
}

int RunEndPoints(const QCommandLineParser& parser, const Options& o, const ProgramTexts& texts,
                 const BatchChartDrawing& drawing) {
    RefuseOptions(parser, {&o.dimension, &o.width, &o.max, &o.model, &o.points, &o.threads}, "endpoints");
    // Walks of 0 steps end where they begin: a table of zeros says nothing.
    const auto steps = static_cast<int32_t>(RequiredNumber(parser, o.steps, "endpoints", 1, 2147483647));
    const auto walks = static_cast<int32_t>(RequiredNumber(parser, o.walks, "endpoints", 1, 2147483647));
    RefuseEndPointsBeyondMemory(steps, walks);
    const std::optional<std::filesystem::path> chart = ChartPath(parser, o);
    std::optional<std::filesystem::path> path;
    if (parser.isSet(o.output))
        path = OutputPath(parser, o, {});
    RandomGenerator generator;
    Seed(parser, o, generator);
    const EndPointHeadings headings{texts.Text("F11", "CopyTxt[0]"), texts.Text("F11", "CopyTxt[1]"),
                                    texts.Text("F11", "CopyTxt[2]"), texts.Text("F11", "CopyTxt[3]")};
    CompactIntegers endPoints = EndPointWalks(steps, walks, generator, stopRequested);
    // Written in pieces, never held as one text: the table is many times the size of the list.
    const auto table = [&](const ByteSink& write) { WriteEndPointsTable(headings, steps, endPoints, write); };
    if (path)
        StreamFileAtomically(*path, table);
    else
        WriteToStandardOutput(table);
    const auto made = static_cast<int32_t>(endPoints.size());
    if (chart)
        drawing.endPoints({steps, std::move(endPoints)}, TextsOf(texts), *chart);
    if (made < walks) {
        PrintStopped("BatchStoppedWalks", made, path ? path->string() : MessageText("BatchStandardOutput"));
        return StopStatus();
    }
    return 0;
}

// What the parser refused, named in the active language: an unknown option, a missing value, or
// a value given to an option that takes none.
std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments,
                       const QList<QCommandLineOption>& options) {
    const auto dashed = [](const QString& name) {
        return (name.size() == 1 ? "-" : "--") + name.toStdString();
    };
    if (!parser.unknownOptionNames().isEmpty())
        return MessageText("BatchUnknownOption", {dashed(parser.unknownOptionNames().first())});
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (!arguments[i].startsWith("--"))
            continue;
        const QString name = arguments[i].mid(2).section('=', 0, 0);
        const bool withValue = arguments[i].contains('=');
        for (const QCommandLineOption& option : options) {
            if (!option.names().contains(name))
                continue;
            if (option.valueName().isEmpty() && withValue)
                return MessageText("BatchNoValue", {dashed(name)});
            if (!option.valueName().isEmpty() && !withValue && i + 1 == arguments.size())
                return MessageText("BatchMissingValue", {dashed(name)});
        }
    }
    return parser.errorText().toStdString();
}

// After the options: what the exit status says, as the manual page says it.
constexpr const char* kHelpEnd =
    "\nWithout --output, scaling writes VYK.dat in the current folder, endpoints standard\n"
    "output. The output's folder and an existing file (replaced only with --force) are\n"
    "checked before the first walk. Messages follow the language the windows start in.\n"
    "Exit status: 0 done; 1 a file that cannot be written, or exists without --force;\n"
    "2 bad arguments (one line); 130 or 143 stopped by SIGINT or SIGTERM.\n";

int Run(const QStringList& arguments, const BatchChartDrawing& drawing) {
    const ProgramTexts texts;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "VYK: computer simulation of random walks. Without --batch, --help or "
        "--version the windows open.");
    const Options o;
    const QList<QCommandLineOption> options{parser.addHelpOption(), parser.addVersionOption()};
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
        throw BadArguments(
            MessageText("BatchUnexpectedArgument", {parser.positionalArguments().first().toStdString()}));
    if (!parser.isSet(o.batch))
        throw BadArguments(MessageText("BatchNoMode"));
    // The scale is the windows' alone: a batch run draws none.
    if (parser.isSet(o.scale))
        throw BadArguments(MessageText("BatchScaleOption"));
    const QString mode = parser.value(o.batch);
    if (mode == "scaling")
        return RunScaling(parser, o, texts, drawing);
    if (mode == "endpoints")
        return RunEndPoints(parser, o, texts, drawing);
    throw BadArguments(MessageText("BatchMode", {mode.toStdString()}));
}

}  // namespace

bool IsCommandLineRun(int argc, char** argv) {
    // Every option but --scale, which the windows take; Qt's own options stay theirs.
    static constexpr std::string_view kOptions[] = {
        "--batch",     "--help",  "-h",        "--help-all", "--version", "-v",
        "--dimension", "--width", "--walks",   "--max",      "--model",   "--points",
        "--steps",     "--seed",  "--threads", "--output",   "--force"};
    if (AsksForChart(argc, argv))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        for (std::string_view option : kOptions)
            if (argument == option || (argument.starts_with(option) && argument.size() > option.size() &&
                                       argument[option.size()] == '='))
                return true;
    }
    return false;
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

}  // namespace vyk
