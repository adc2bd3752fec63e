/*
 * Builds an album in one pass. Items reach GenerateurHtml strictly in order, while photos are
 * prepared on a thread pool ahead of the writer. A window of fils_*4 items is submitted as the
 * loop moves on. Each task stores its Preparation and flags its slot under the mutex, then wakes
 * the writer, which waits for the slot of the current index. The loop ends on a stop or on a
 * failed page. The pool is drained before returning, and the generator is stopped only when no
 * page failed.
 */
#include "AlbumUnePasse.h"

#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

AlbumUnePasse::AlbumUnePasse(ProjetHtml projet, QList<Element> elements, Preparer preparer, int fils)
    : projet_(std::move(projet)), elements_(std::move(elements)), preparer_(std::move(preparer)),
      fils_(fils > 0 ? fils : std::max(1, QThread::idealThreadCount())) {}

qint64 AlbumUnePasse::resteEstime(qint64 ecouleMs, int faits, int total) {
    // With nothing done the time left is unknown (-1), unless nothing remains. Once every item is
    // done it is 0. Example: 4000 ms for 10 of 30 items gives 4000 / 10 * 20 = 8000 ms.
    if (faits <= 0 || total <= faits)
        return faits >= total ? 0 : -1;
    return qint64(double(ecouleMs) / faits * (total - faits));
}

QString AlbumUnePasse::texteAvancement(const Avancement& a) {
    QString t = QStringLiteral("%1 / %2 éléments").arg(a.faits).arg(a.total);
    if (a.resteMs < 0)
        return t;
    // Rounded up, so the text never shows 0 s while time remains. Example: 1500 ms gives 2 s, and
    // 3725 s gives 1 h 2 min.
    const qint64 s = (a.resteMs + 999) / 1000;
    if (s >= 3600)
        t += QStringLiteral(" — reste environ %1 h %2 min").arg(s / 3600).arg((s % 3600) / 60);
    else if (s >= 60)
        t += QStringLiteral(" — reste environ %1 min %2 s").arg(s / 60).arg(s % 60);
    else
        t += QStringLiteral(" — reste environ %1 s").arg(s);
    return t;
}

AlbumUnePasse::Issue AlbumUnePasse::executer(const std::atomic<bool>& arret,
                                             const std::function<void(const Avancement&)>& avancement) {
    Issue issue;
    issue.total = int(elements_.size());
    GenerateurHtml g;
    // A failed start returns with demarre false, and nothing is prepared.
    const GenerateurHtml::Resultat depart = g.demarrer(projet_);
    if (!depart.ok) {
        issue.messageDemarrage = depart.message;
        return issue;
    }
    issue.demarre = true;

    // The photos are prepared ahead, several at once; the pages are written in the selection's order.
    const int n = issue.total;
    std::vector<Preparation> preparations(static_cast<std::size_t>(n));
    std::vector<char> pretes(static_cast<std::size_t>(n), 0);
    std::mutex verrou;
    std::condition_variable pret;
    QThreadPool pool;
    pool.setMaxThreadCount(fils_);
    // Bounds how far preparation runs ahead of writing.
    const int fenetre = fils_ * 4;
    int soumis = 0;
    const auto soumettre = [&](int jusqua) {
        // soumis only grows, so each index is submitted once while the window slides.
        for (; soumis < std::min(jusqua, n); ++soumis) {
            if (elements_[soumis].genre != Genre::Photo) {
                // Media and text items need no preparation, so their slot is ready at once.
                pretes[std::size_t(soumis)] = 1;
                continue;
            }
            const int i = soumis;
            // The task captures by reference, so the vectors, mutex and pool must outlive it;
            // waitForDone below waits for every task.
            pool.start([&, i] {
                // Asked to stop: the photos not begun yet are not prepared for nothing.
                Preparation p = arret.load() ? Preparation{} : preparer_(elements_[i].fiche);
                {
                    std::lock_guard<std::mutex> l(verrou);
                    preparations[std::size_t(i)] = std::move(p);
                    pretes[std::size_t(i)] = 1;
                }
                pret.notify_all();
            });
        }
    };

    QElapsedTimer montre;
    montre.start();
    // A comment's PHP line takes the size of the picture last shown, as in the slideshow.
    double largeur = 0;
    double hauteur = 0;
    int i = 0;
    for (; i < n; ++i) {
        if (arret.load())
            break;
        soumettre(i + fenetre);
        {
            std::unique_lock<std::mutex> l(verrou);
            // The predicate also covers a notify sent before this wait began.
            pret.wait(l, [&] { return pretes[std::size_t(i)] != 0; });
        }
        const Element& e = elements_[i];
        if (e.genre == Genre::Media) {
            g.media(e.fiche);
        } else if (e.genre == Genre::Texte) {
            // Text gets the size of the last readable photo, or 0 by 0 before any.
            g.texte(e.fiche, largeur, hauteur, e.commentaire);
        } else {
            const Preparation& p = preparations[std::size_t(i)];
            if (!p.ok) {
                // A photo that could not be read, or that was left unprepared after a stop, is
                // counted and left out, and the run goes on.
                ++issue.illisibles;
            } else {
                largeur = p.largeurTwips;
                hauteur = p.hauteurTwips;
                FicheHtml f = e.fiche;
                f.copie = p.copie;
                f.miniature = p.miniature;
                const GenerateurHtml::Resultat r = g.photo(f, p.largeurTwips, p.hauteurTwips);
                if (!r.ok) {
                    issue.echecPage = true;
                    issue.messageEchec = r.message;
                    break;
                }
            }
            // Cleared once used, so written slots stop holding their strings.
            preparations[std::size_t(i)] = {};
        }
        if (avancement)
            avancement({i + 1, n, resteEstime(montre.elapsed(), i + 1, n)});
    }
    // i counts the items reached; on a failed page the failing item is not counted, and interrompu
    // is set as well.
    issue.faits = i;
    issue.interrompu = i < n;
    // The photos being prepared are let finish: their copies serve the next run.
    pool.waitForDone();
    // After a failed page arreter is not called, so fin keeps its default value.
    if (issue.echecPage)
        return issue;
    issue.fin = g.arreter();
    return issue;
}
