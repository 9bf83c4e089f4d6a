/*
 * Holds the table of what each source folder may use and compares a source tree with it by reading
 * text, without preprocessing, so an include in an inactive #if branch counts too. For includes,
 * each line is parsed by IncludeOf and judged by IncludeFault, which asks ProgramFolderOf first
 * and turns to QtModuleOf only when the header is not the program's. The other two checks search
 * build files for library names and sources for namespace openings. Folders and files are sorted
 * before use, which keeps the order of the reported strings the same from run to run. An empty
 * result means that nothing was found.
 */
#include "layers/Layers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

namespace vyk::layers {

namespace {

namespace fs = std::filesystem;

// ProgramLayers reads these sets on its first call. They are built during static initialization,
// so that call must not come from the static initializer of another source file.
const std::set<std::string> kGuiFree = {"core", "lang", "fit", "walk1dcore", "walk2dcore", "scalingcore"};
const std::set<std::string> kQtCore = {"QtCore"};
const std::set<std::string> kQtWidgets = {"QtCore", "QtGui", "QtWidgets"};

// The first set is taken by value, so the shared constants passed in stay unchanged. Names present
// in both sets are merged.
std::set<std::string> Joined(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The header an include line names, in every spelling the compiler takes ("#  include", blanks
// before '#' or after "include"), and whether it stands in angle brackets.
struct Include {
    // The text between the delimiters, without them.
    std::string header;
    // Decides how the folder is found: only a quoted header is looked for beside the including
    // file.
    bool angled = false;
};
// Cuts the view from the front piece by piece: for `#  include "shell/TF_Main.h"` the '#', the
// blanks, the word and the quote go in turn, and the rest up to the closing quote is the header. A
// line that fails a step is no include and gives nothing.
std::optional<Include> IncludeOf(std::string_view line) {
    const auto skipBlanks = [&line] {
        // The cast is needed because isspace is undefined for negative values, which bytes of
        // non-ASCII text can have where char is signed.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    // Also turns away directives that merely begin with "include", such as include_next, and
    // includes that name a macro.
    if (line.empty() || (line.front() != '<' && line.front() != '"'))
        return std::nullopt;
    const bool angled = line.front() == '<';
    line.remove_prefix(1);
    // Either closing sign ends the name; a line with neither gives nothing.
    const size_t end = line.find_first_of(">\"");
    if (end == std::string_view::npos)
        return std::nullopt;
    return Include{std::string(line.substr(0, end)), angled};
}

// The Qt modules that `qtHeaders` holds, Core and Gui first: a header that several of them hold
// belongs to the lowest.
std::vector<std::string> QtModules(const fs::path& qtHeaders) {
    std::vector<std::string> modules;
    // A path that does not exist makes the iterator throw, so a wrong Qt folder stops the check
    // instead of letting Qt headers pass as unknown ones.
    for (const fs::directory_entry& entry : fs::directory_iterator(qtHeaders))
        if (entry.is_directory() && entry.path().filename().string().starts_with("Qt"))
            modules.push_back(entry.path().filename().string());
    // Compares rank first and name second: QtCore, QtGui, then the others by alphabet. QtModuleOf
    // takes the first module that holds a header, so this order decides its answer.
    std::sort(modules.begin(), modules.end(), [](const std::string& a, const std::string& b) {
        const auto rank = [](const std::string& m) { return m == "QtCore" ? 0 : m == "QtGui" ? 1 : 2; };
        return std::pair(rank(a), a) < std::pair(rank(b), b);
    });
    return modules;
}

// The Qt module of a header: <QtWidgets/QMessageBox> and <QtCore> name theirs; <QWidget> and
// <qstring.h> are looked up in the modules' folders. Nothing for a header that is not Qt's.
std::optional<std::string> QtModuleOf(const std::string& header, const fs::path& qtHeaders,
                                      const std::vector<std::string>& modules) {
    // Without a slash find gives npos and the entire header is kept, which is how <QtCore> matches
    // its module.
    const std::string first = header.substr(0, header.find('/'));
    if (std::find(modules.begin(), modules.end(), first) != modules.end())
        return first;
    for (const std::string& module : modules)
        if (fs::is_regular_file(qtHeaders / module / header))
            return module;
    return std::nullopt;
}

// The folder of src/ that a program header lies in ("core" of "core/Files.h", of <core/Files.h> and
// of "../core/Files.h" from another folder), "" for one outside src/, nothing for a header that
// is not the program's. Quoted headers are found beside the including file first, as the compiler
// looks for them.
std::optional<std::string> ProgramFolderOf(const Include& include, const fs::path& file,
                                           const fs::path& sourceRoot) {
    // Resolved as text only, so the target need not exist: "../scaling/TF_22.h" in a file of lang/
    // becomes scaling/TF_22.h under the root.
    const fs::path beside = (file.parent_path() / include.header).lexically_normal();
    const fs::path header(include.header);
    // Compares whole path components, so two dots inside a file name are not taken for a climb.
    const bool climbs = std::find(header.begin(), header.end(), "..") != header.end();
    // The existence test matters: without it "shell/TF_Main.h" in a file of uikit/ would resolve
    // to uikit/shell/ and pass as the folder's own header. A climbing path needs no such test, as
    // it can only be meant relative to the file.
    if (!include.angled && (climbs || fs::exists(beside))) {
        const fs::path relative = beside.lexically_relative(sourceRoot);
        // An empty string is an answer of its own here, a place outside the root, and differs from
        // nullopt, which hands the header on to the Qt lookup.
        if (relative.empty() || *relative.begin() == "..")
            return "";
        return relative.begin()->string();
    }
    const size_t slash = include.header.find('/');
    // Names without a folder, such as <QWidget> or <vector>, and absolute paths end here.
    if (slash == std::string::npos || slash == 0)
        return std::nullopt;
    // For <QtWidgets/QMessageBox> this is "QtWidgets", which is no folder of the root, so the
    // header is left to the Qt lookup.
    const std::string folder = include.header.substr(0, slash);
    // An angled header is the program's when src/ has its folder; a quoted one always.
    if (include.angled && !fs::is_directory(sourceRoot / folder))
        return std::nullopt;
    return folder;
}

// Every file under the folder, subfolders included, whatever its name ends in; the folder's
// CMakeLists.txt aside.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // The full path is compared, so only the CMakeLists.txt directly in this folder is left out;
    // one in a subfolder is read like any other file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path() != folder / "CMakeLists.txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Returns direct subfolders only. Files lying in the root itself belong to no folder and are not
// read by the checks.
std::vector<fs::path> Folders(const fs::path& root) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// What is wrong with one include of a file of `layer` (in folder `name`), or nothing.
std::optional<std::string> IncludeFault(const Include& include, const fs::path& file, const std::string& name,
                                        const Layer& layer, const fs::path& sourceRoot,
                                        const fs::path& qtHeaders, const std::vector<std::string>& modules) {
    // The condition asks whether there is an answer, so the empty string enters the branch too and
    // is handled first.
    if (const std::optional<std::string> folder = ProgramFolderOf(include, file, sourceRoot)) {
        if (folder->empty())
            return "includes " + include.header + " from outside the program's folders";
        // The folder's own name is tested apart, which is why the table does not list a folder
        // among those it may include.
        if (*folder != name && !layer.mayInclude.contains(*folder))
            return "includes " + *folder + "/";
        return std::nullopt;
    }
    // A header that no module holds, such as one of the standard library or of a third-party
    // library, passes.
    if (const std::optional<std::string> module = QtModuleOf(include.header, qtHeaders, modules);
        module && !layer.qtModules.contains(*module))
        return "includes " + include.header + " of " + *module;
    return std::nullopt;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const LayerTable& ProgramLayers() {
    static const LayerTable table = [] {
        const std::set<std::string> base = {"core", "lang", "fit"};
        const std::set<std::string> widgets = Joined(kGuiFree, {"uikit", "chart"});
        const std::set<std::string> printing = Joined(kQtWidgets, {"QtPrintSupport"});
        const std::set<std::string> drawing = Joined(printing, {"QtSvg"});
        LayerTable t;
        // The order is library, Qt modules, folders. The last two have the same type, so swapping
        // them compiles and silently changes the rules.
        t["core"] = {"vyk_core", {}, {}};
        t["lang"] = {"vyk_core", {}, {"core"}};
        t["fit"] = {"vyk_core", {}, {"core"}};
        t["walk1dcore"] = {"vyk_core", {}, base};
        t["walk2dcore"] = {"vyk_core", {}, base};
        t["scalingcore"] = {"vyk_core", {}, base};
        t["batch"] = {"vyk_batch", kQtCore, kGuiFree};
        t["scalingsession"] = {"vyk_scalingsession", kQtCore, kGuiFree};
        t["uikit"] = {"vyk_uikit", printing, kGuiFree};
        t["chart"] = {"vyk_chart", drawing, Joined(kGuiFree, {"uikit"})};
        // walk1d and walk2d get the same sets, and neither names the other, so the two cannot
        // include each other's headers.
        t["walk1d"] = {"vyk_walk1d", kQtWidgets, widgets};
        t["walk2d"] = {"vyk_walk2d", kQtWidgets, widgets};
        t["scaling"] = {"vyk_scaling", kQtWidgets, Joined(widgets, {"scalingsession"})};
        // With its own folder, which needs no entry, shell reaches every folder of the table,
        // while no other row names shell. A new folder that shell is to use must be added here as
        // well.
        t["shell"] = {"vyk_shell", drawing,
                      Joined(widgets, {"batch", "scalingsession", "walk1d", "walk2d", "scaling"})};
        return t;
    }();
    return table;
}

std::vector<std::string> IncludeFaults(const fs::path& sourceRoot, const LayerTable& table,
                                       const fs::path& qtHeaders) {
    // Listed once for the entire run, since each include may need it.
    const std::vector<std::string> modules = QtModules(qtHeaders);
    std::vector<std::string> faults;
    for (const fs::path& folder : Folders(sourceRoot)) {
        const std::string name = folder.filename().string();
        const auto layer = table.find(name);
        // One report stands for the folder, and its files are not read, as there are no rules to
        // hold them to.
        if (layer == table.end()) {
            faults.push_back(name + ": a folder of no layer");
            continue;
        }
        for (const fs::path& file : FilesUnder(folder)) {
            std::ifstream in(file);
            std::string line;
            // The count starts at 1 and rises in the loop header, so `continue` cannot make it
            // fall behind.
            for (int number = 1; std::getline(in, line); ++number) {
                const std::optional<Include> include = IncludeOf(line);
                if (!include)
                    continue;
                if (const std::optional<std::string> fault =
                        IncludeFault(*include, file, name, layer->second, sourceRoot, qtHeaders, modules))
                    faults.push_back(file.lexically_relative(sourceRoot).generic_string() + ":" +
                                     std::to_string(number) + ": " + *fault);
            }
        }
    }
    return faults;
}

std::vector<std::string> LibraryFaults(const fs::path& sourceRoot, const LayerTable& table) {
    std::vector<std::string> faults;
    for (const fs::path& folder : Folders(sourceRoot)) {
        const std::string name = folder.filename().string();
        const auto layer = table.find(name);
        // Such a folder is reported by IncludeFaults and would only be named twice.
        if (layer == table.end())
            continue;
        // A missing file leaves the text empty, which ends in the report "feeds 0 libraries".
        std::ifstream in(folder / "CMakeLists.txt");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A set, because a library named by several commands still counts once.
        std::set<std::string> libraries;
        // The bracket is part of the search text, so the library name starts directly behind the
        // match and a command counts only when no blank precedes its bracket.
        for (const std::string_view command : {"add_library(", "target_sources(", "vyk_widget_library("})
            for (size_t at = text.find(command); at != std::string::npos; at = text.find(command, at + 1)) {
                // Runs to the first character that cannot belong to a name: "vyk_core PRIVATE
                // A.cpp)" gives "vyk_core".
                size_t end = at + command.size();
                while (end < text.size() &&
                       (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                    ++end;
                const std::string library = text.substr(at + command.size(), end - at - command.size());
                if (library.starts_with("vyk_"))
                    libraries.insert(library);
            }
        // Comparing with a set of one covers no library, a wrong one and several at once. A single
        // wrong one is reported as "feeds 1 libraries".
        if (libraries != std::set<std::string>{layer->second.library})
            faults.push_back(name + ": feeds " + std::to_string(libraries.size()) + " libraries, not only " +
                             layer->second.library);
    }
    return faults;
}

std::vector<std::string> NamespaceFaults(const fs::path& sourceRoot, const LayerTable& table) {
    constexpr std::string_view kOpening = "namespace vyk";
    std::vector<std::string> faults;
    for (const auto& [name, layer] : table) {
        // The loop follows the table rather than the tree, and listing a folder that does not
        // exist would throw. This also lets the tests use trees with few folders.
        if (!fs::is_directory(sourceRoot / name))
            continue;
        for (const fs::path& file : FilesUnder(sourceRoot / name)) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                // Only openings at the very start of a line count, so an indented one or a closing
                // comment is passed over.
                if (!line.starts_with(kOpening))
                    continue;
                // `rest` and `opened` point into `line` and hold only until the next getline.
                std::string_view rest = std::string_view(line).substr(kOpening.size());
                std::string_view opened;
                if (rest.starts_with("::")) {
                    rest.remove_prefix(2);
                    // "::scalingcore::walk_kernels {" leaves "scalingcore", the one part that is
                    // judged.
                    opened = rest.substr(0, rest.find_first_of(": {"));
                }
                // For plain `namespace vyk` the name is empty, matches nothing here and is
                // reported as "vyk".
                const bool allowed =
                    opened == name || opened == "test" || layer.mayInclude.contains(std::string(opened));
                if (!allowed)
                    faults.push_back(file.lexically_relative(sourceRoot).generic_string() + ":" +
                                     std::to_string(number) + ": opens " +
                                     (opened.empty() ? std::string("vyk") : "vyk::" + std::string(opened)) +
                                     ", not vyk::" + name);
            }
        }
    }
    return faults;
}

}  // namespace vyk::layers
