#include "shell/HelpPages.h"

#include <QStringList>

namespace vyk::shell {

namespace {

// The help pages in the order of the bar: the file's name without ".html", its name in the bar
// of the German pages and in that of every other language. A new page goes here.
struct HelpPage {
    const char* page;
    const char* german;
    const char* english;
};
constexpr HelpPage kHelpPages[] = {
    {"index", "Übersicht", "Overview"}, {"window10", "1.0", "1.0"},
    {"window11", "1.1", "1.1"},         {"window12", "1.2", "1.2"},
    {"window13", "1.3", "1.3"},         {"window21", "2.1", "2.1"},
    {"window22", "2.2", "2.2"},         {"batch", "Stapelbetrieb", "Batch mode"},
};

QString NavigationBar(const QString& page, const QString& language) {
    QStringList entries;
    for (const HelpPage& entry : kHelpPages) {
        const QString name = QString::fromUtf8(language == "de" ? entry.german : entry.english);
        entries << (page == entry.page ? QString("<b>%1</b>").arg(name)
                                       : QString("<a href=\"%1.html\">%2</a>").arg(entry.page, name));
    }
    return "<p class=\"nav\">" + entries.join(" &middot; ") + "</p>";
}

}  // namespace

QString WithNavigationBars(const QString& html, const QString& page, const QString& language) {
    const QString bar = NavigationBar(page, language);
    QString result = html;
    const qsizetype end = result.lastIndexOf("</body>");
    if (end >= 0)
        result.insert(end, bar + '\n');
    const qsizetype body = result.indexOf("<body>");
    if (body >= 0)
        result.insert(body + 6, '\n' + bar);
    return result;
}

}  // namespace vyk::shell
