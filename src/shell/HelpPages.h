#pragma once

#include <QString>

namespace vyk {

// The help pages in the order of the navigation bar at the top and the bottom of every page.
struct HelpPage {
    const char* page;     // the file's name without ".html"
    const char* german;   // its name in the bar of the German pages
    const char* english;  // and of the pages of every other language
};
extern const HelpPage kHelpPages[8];

// The page's HTML with the navigation bar after <body> and before </body>: a link to every other
// page, the page itself in bold. `language` is the folder of the page ("de", "en").
QString WithNavigationBars(const QString& html, const QString& page, const QString& language);

}  // namespace vyk
