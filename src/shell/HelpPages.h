#pragma once

#include <QString>

namespace vyk::shell {

// The page's HTML with the navigation bar of the help pages after <body> and before </body>: a
// link to every other page, the page itself in bold, named in the language of the page's folder
// `language` ("de", "en").
QString WithNavigationBars(const QString& html, const QString& page, const QString& language);

}  // namespace vyk::shell
