/*
 * Checks the escapes of EchappementWeb against a table, one escape for each place a text lands in
 * a page: HTML, a JavaScript string and a URL. It also checks that a relative path keeps its
 * slashes through URL escaping, and that EcriturePage::encoder writes letters its code page lacks
 * as references.
 */
#include "EchappementWeb.h"
#include "EcriturePage.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* texte;
    const char* html;
    const char* js;
    const char* url;
};

TEST(EchappementWeb, EachPlaceHasItsOwnEscape) {
    const Cas cas[] = {
        {"Plage", "Plage", "Plage", "Plage"},
        {"l'été & \"nous\" <2>", "l&#39;été &amp; &quot;nous&quot; &lt;2&gt;", "l\\'été & \\\"nous\\\" <2>",
         "l%27%C3%A9t%C3%A9%20%26%20%22nous%22%20%3C2%3E"},
        {"a\\b</script>", "a\\b&lt;/script&gt;", "a\\\\b<\\/script>", "a%5Cb%3C/script%3E"},
        {"Ελλάδα 東京", "Ελλάδα 東京", "Ελλάδα 東京",
         "%CE%95%CE%BB%CE%BB%CE%AC%CE%B4%CE%B1%20%E6%9D%B1%E4%BA%AC"},
        {"ligne\nsuite", "ligne\nsuite", "ligne\\nsuite", "ligne%0Asuite"},
        {"~a_b-c.d+e,f😀", "~a_b-c.d+e,f😀", "~a_b-c.d+e,f😀", "~a_b-c.d%2Be%2Cf%F0%9F%98%80"},
    };
    for (const Cas& c : cas) {
        const QString t = QString::fromUtf8(c.texte);
        EXPECT_EQ(EchappementWeb::html(t), QString::fromUtf8(c.html)) << c.texte;
        EXPECT_EQ(EchappementWeb::js(t), QString::fromUtf8(c.js)) << c.texte;
        EXPECT_EQ(EchappementWeb::url(t), QString::fromUtf8(c.url)) << c.texte;
    }
    // The folders of a relative path stay folders.
    EXPECT_EQ(EchappementWeb::url(QStringLiteral("../../../2004 Été/a#b.jpg")),
              QStringLiteral("../../../2004%20%C3%89t%C3%A9/a%23b.jpg"));
}

TEST(EchappementWeb, PagesKeepLettersOutsideTheCodePageAsReferences) {
    const QByteArray page = EcriturePage::encoder({QString::fromUtf8("été Ελ 東 😀")});
    // Here é becomes the single byte 0xE9, while the Greek and Japanese letters and the emoji
    // become decimal references to their code points (917, 955, 26481, 128512), and the line ends
    // in CRLF.
    EXPECT_EQ(page, QByteArray("\xE9t\xE9 &#917;&#955; &#26481; &#128512;\r\n"));
}

} // namespace
