#include "shell/TF_Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <algorithm>

#include "core/GermanTexts.h"
#include "core/MessageTexts.h"
#include "core/Numbers.h"
#include "scaling/TF_22.h"
#include "shell/ExperimentWindows.h"
#include "shell/HelpWindow.h"
#include "shell/MenuBarStyle.h"
#include "uikit/Controls.h"
#include "uikit/EventPump.h"
#include "uikit/ExperimentWindow.h"
#include "uikit/FormLayout.h"
#include "uikit/HandlerGuard.h"
#include "uikit/HelpKey.h"
#include "uikit/Platform.h"

namespace vyk::shell {

TF_Main* F_Main = nullptr;

namespace {

constexpr const char* kSection = "F_Main";
constexpr const char* kVersion = "2.1.1.1";
constexpr QSize kClientSize{300, 181};
constexpr QSize kMinimumOuterSize{308, 214};
constexpr QPoint kScreenPlace{969, 168};
constexpr QSize kImageSize{278, 164};

std::filesystem::path ToPath(const QString& dir) {
    return std::filesystem::path(dir.toStdString());
}

}  // namespace

TF_Main::TF_Main(const QString& programDir, const QLocale& desktopLocale)
    : ProgramServices(programDir), languages_(ToPath(ProgramDir), *this) {
    F_Main = this;
    FormCreate(desktopLocale);
}

TF_Main::~TF_Main() {
    // A run still alive when the program ends (the close came in a hand-over that is no run's)
    // is gone now: what was to be released at the end is released here.
    uikit::DropWaitingAction();
    if (closed_)
        ReleaseAtEnd();
    if (F_Main == this)
        F_Main = nullptr;
}

void TF_Main::FormCreate(const QLocale& desktopLocale) {
    CreateMenu();
    IniFile = std::make_unique<vyk::core::IniFile>(ToPath(ProgramDir + "VYK.ini"));
    SelectStartLanguage(desktopLocale);
    ScanLanguageFiles();
    if (!languages_.IsOpen())
        languages_.Open();
    ApplyMainLanguage();
    for (ExperimentWindowFactory create : ExperimentWindowFactories())
        experimentWindows_.push_back(create ? create(this) : nullptr);
    SetHelpPage(this, "index");
    const char* const pages[] = {"window10", "window11", "window12", "window13", "window21", "window22"};
    for (size_t i = 0; i < experimentWindows_.size(); ++i)
        if (experimentWindows_[i])
            SetHelpPage(experimentWindows_[i], pages[i]);
    DeleteTempFile = false;
    Generator().SeedFromClock();
}

void TF_Main::SelectStartLanguage(const QLocale& desktopLocale) {
    // Kept apart rather than as an optional, which g++ 12 takes for uninitialised here.
    bool settingsGiveId = false;
    int32_t settingsId = 0;
    ReadSettingsAtStart([&] {
        const std::optional<int32_t> read = lang::SettingsLanguageId(*IniFile);
        settingsGiveId = read.has_value();
        settingsId = read.value_or(0);
    });
    // A language set in the settings file (by the language menu, or by the first start) wins;
    // otherwise the first start follows the desktop, and the settings file keeps that choice for
    // the next starts, as if the user had chosen it in the menu.
    int32_t id = settingsId;
    const std::string desktopLanguage = QLocale::languageToCode(desktopLocale.language()).toStdString();
    if (!settingsGiveId && languages_.SelectDesktopLanguage(desktopLanguage, id)) {
        KeepLanguage(id);
        return;
    }
    SelectLanguage(id);
}

void TF_Main::KeepLanguage(int32_t id) {
    if (IniFile)
        uikit::GuardHandler(nullptr, [&] { IniFile->WriteInteger(kSection, "Language", id); });
}

void TF_Main::SetHelpPage(QWidget* window, const QString& page) {
    helpPages_.emplace_back(window, page);
    uikit::InstallHelpKey(window);
}

void TF_Main::ShowHelpFor(const QWidget* window) {
    // A chart's pane belongs to its experiment window, a maximised chart to the chart's window.
    for (const QWidget* owner = window; owner; owner = owner->parentWidget()) {
        const auto found = std::find_if(helpPages_.begin(), helpPages_.end(),
                                        [owner](const auto& entry) { return entry.first == owner; });
        if (found != helpPages_.end())
            return ShowHelp(found->second);
    }
}

void TF_Main::ShowHelp(const QString& page) {
    if (!help_)
        help_ = new HelpWindow(this, HelpFolder());
    help_->ShowPage(page, ActiveLanguage());
}

void TF_Main::CreateMenu() {
    client_ = new QWidget(this);
    setCentralWidget(client_);
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Button);
    Image1 = new QLabel(client_);
    Image1->setGeometry(QRect({0, 0}, kImageSize));
    Image1->setPixmap(QPixmap(":/assets/title.png"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const char* const captions[] = {"1.0", "1.1", "1.2", "1.3", "2.1", "2.2"};
    for (int i = 0; i < 6; ++i) {
        QAction* item = menuBar()->addAction(captions[i]);
        connect(item, &QAction::triggered, this, [this, i] {
            if (uikit::ExperimentWindow* window = experimentWindows_.at(i))
                window->ShowAndRaise();
        });
        experimentItems_.push_back(item);
    }
    miAbout = menuBar()->addAction("Info");
    connect(miAbout, &QAction::triggered, this, &TF_Main::miAboutClick);
    miLanguage = menuBar()->addMenu(QIcon(":/assets/flags.png"), "DE/en");
    auto* menuStyle = new MenuBarStyle(menuBar()->style()->name());
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    menuBar()->setFont(uikit::ControlFont());
    QAction* miLang0 = miLanguage->addAction(QString::fromUtf8(core::kGermanLanguageName));
    connect(miLang0, &QAction::triggered, this, [this, miLang0] { miChangeLanguageClick(miLang0); });

    // The client size leaves the menu out; the outer size holds it.
    setMinimumSize(kMinimumOuterSize - uikit::kFrameAllowance);
    resize(kClientSize + QSize(0, menuBar()->sizeHint().height()));
    // The frame is not known before the first showing; the form's allowance stands in for it.
    move(uikit::OnScreenWithMargin(kScreenPlace, size() + uikit::kFrameAllowance));
}

QString TF_Main::ReadLangString(const char* section, const char* key, std::string_view defaultValue) const {
    return QString::fromStdString(languages_.ReadLangString(section, key, defaultValue));
}

void TF_Main::WriteLangString(const char* section, const char* key, const QString& value) {
    languages_.WriteLangString(section, key, value.toStdString());
}

void TF_Main::ApplyMainLanguage() {
    const auto text = [this](const char* key) {
        return ReadLangString(kSection, key, core::GermanDefault(kSection, key));
    };
    setWindowTitle(text("FormCaption"));
    const char* const keys[] = {"mi10", "mi11", "mi12", "mi13", "mi21", "mi22"};
    for (size_t i = 0; i < experimentItems_.size(); ++i)
        experimentItems_[i]->setText(text(keys[i]));
    miAbout->setText(text("miAbout"));
    miLanguage->setTitle(text("miLanguage"));
    aboutMsg01_ = text("Msg01");
    aboutMsg02_ = text("Msg02");
    FitMenuBar();
    // Qt's own dialogs and buttons, and the messages the program composes, follow the language.
    qtTranslations_.Use(ActiveLanguage());
    core::UseMessageTexts([this](std::string_view key, std::string_view germanDefault) {
        return languages_.ReadLangString("Extras", key, germanDefault);
    });
}

void TF_Main::FitMenuBar() {
    const int needed = menuBar()->sizeHint().width();
    setMinimumWidth(std::max(kMinimumOuterSize.width() - uikit::kFrameAllowance.width(), needed));
    if (width() < needed)
        resize(needed, height());
}

void TF_Main::ApplyAllLanguages() {
    ApplyMainLanguage();
    for (uikit::ExperimentWindow* window : experimentWindows_)
        if (window)
            window->ApplyLanguage();
    // The chart takes its new texts once every window has them.
    if (scaling::F_22)
        scaling::F_22->GraphUpdateLang();
    if (help_)
        help_->ApplyLanguage(ActiveLanguage());
    uikit::ProcessPendingEvents();
}

void TF_Main::ScanLanguageFiles() {
    for (const std::string& name : languages_.ScanLanguageFiles())
        AddLanguageMenuItem(QString::fromStdString(name));
}

void TF_Main::AddLanguageMenuItem(const QString& name) {
    QAction* item = miLanguage->addAction(name);
    connect(item, &QAction::triggered, this, [this, item] { miChangeLanguageClick(item); });
}

void TF_Main::miChangeLanguageClick(QAction* sender) {
    uikit::GuardHandler(this, [&] {
        const auto index = miLanguage->actions().indexOf(sender);
        if (index < 0)
            return;
        std::optional<int32_t> id = languages_.IdOfMenuItem(static_cast<size_t>(index));
        if (!id)
            return;
        SelectLanguage(*id);
        ApplyAllLanguages();
        // The next start begins in the language chosen here.
        KeepLanguage(*id);
    });
}

QString TF_Main::AboutText() const {
    return aboutMsg01_ + kVersion + aboutMsg02_;
}

void TF_Main::miAboutClick() {
    uikit::ThePlatform().Information(this, AboutText());
}

void TF_Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TF_Main::FormResize() {
    Image1->move(static_cast<int>(core::RoundDiv(client_->width() - Image1->width(), 2)),
                 static_cast<int>(core::RoundDiv(client_->height() - Image1->height(), 2)));
    uikit::ProcessPendingEvents();
}

void TF_Main::closeEvent(QCloseEvent* event) {
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

bool TF_Main::FormClose() {
    if (closed_)
        return true;
    // A second request while the first one asks its questions waits for their answer.
    if (closing_)
        return false;
    closing_ = true;
    const bool agreed = QueryCloseWindows();
    closing_ = false;
    if (!agreed)
        return false;
    closed_ = true;
    // Every run stops, also one nested in another's hand-over, and no window is shown any more.
    for (uikit::ExperimentWindow* window : experimentWindows_)
        if (window)
            GuardHandler(window, [&] { window->StopRun(); });
    for (uikit::ExperimentWindow* window : experimentWindows_)
        if (window)
            window->hide();
    // The temp file goes when it was to go at this moment: a run that ends after it only drops
    // its unfinished point, which marks the file as unsaved without adding to it.
    deleteTempAtEnd_ = DeleteTempFile;
    // What the runs use is freed only once the last of them has ended.
    uikit::WhenNoLoopAlive([this] { ReleaseAtEnd(); });
    QCoreApplication::quit();
    return true;
}

bool TF_Main::QueryCloseWindows() {
    for (uikit::ExperimentWindow* window : experimentWindows_) {
        if (!window || !window->isVisible())
            continue;
        // A question that fails does not keep the program from ending.
        bool agreed = true;
        GuardHandler(window, [&] { agreed = window->QueryClose(); });
        if (!agreed)
            return false;
    }
    return true;
}

void TF_Main::ReleaseAtEnd() noexcept {
    if (released_)
        return;
    released_ = true;
    DeleteTempFile = DeleteTempFile || deleteTempAtEnd_;
    DeleteTempIfFlagged();
    IniFile.reset();
    languages_.Close();
}

void TF_Main::Information(const std::string& text) {
    uikit::ThePlatform().Information(nullptr, QString::fromStdString(text));
}

void TF_Main::Error(const std::string& text) {
    uikit::ThePlatform().Error(nullptr, QString::fromStdString(text));
}

}  // namespace vyk::shell
