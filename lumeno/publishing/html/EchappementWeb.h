#pragma once

#include <QString>

// Names, words and comments come from the user's files: every one that goes into a page is escaped
// for the place it goes to, so that an apostrophe, an ampersand or a "<" in a photo name shows as
// itself and never breaks a page, a script or a link.
namespace EchappementWeb {

// Text of an HTML element or attribute value: & < > " ' written as entities.
QString html(const QString& texte);

// The inside of a JavaScript string in single or double quotes, within a <script> element.
QString js(const QString& texte);

// A relative path as a URL: each segment percent-encoded as UTF-8 (letters, digits and - . _ ~
// kept), the "/" between segments kept. "../" segments stay as they are.
QString url(const QString& chemin);

// Characters that the page's code page cannot hold, written as numeric character references, so
// that a Greek or Japanese name survives in a page declared windows-1252.
QString references(const QString& texte);

} // namespace EchappementWeb
