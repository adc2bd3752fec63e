/*
 * Commits a group of prepared temporaries in three phases. First each temporary is synced, on the
 * calling thread for a single file or on up to four worker threads for more. Then each durable
 * temporary is renamed over its target, in joining order. Then each folder that received a rename
 * is synced once. Results keep the joining order, each with its own error text.
 */
#include "GroupeRemplacements.h"

#include "RaisonsSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace {

// Several syncs in flight at once: the disk writes the files' remaining pages side by side and the
// file system's journal commits their sizes and blocks together, where one sync after another would
// wait a whole commit each.
constexpr qsizetype kSynchronisationsSimultanees = 4;

int synchroniserDonnees(int descripteur) {
    return ::fdatasync(descripteur);
}

bool synchroniserDossier(const QString& dossier, QString* erreur) {
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int resultat = fd < 0 ? -1 : ::fsync(fd);
    // errno is saved before close can change it; when open failed, it still holds open's reason,
    // since fsync was never called.
    const int numero = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (resultat != 0) {
        *erreur = QStringLiteral("la mise sur disque du dossier %1 a échoué (%2) : le remplacement peut être "
                                 "perdu en cas de coupure de courant.")
                      .arg(QDir::toNativeSeparators(dossier), RaisonsSysteme::depuisErrno(numero));
        return false;
    }
    return true;
}

} // namespace

void GroupeRemplacements::definirSynchronisation(Synchronisation synchroniser) {
    // A null function falls back to fdatasync, so valider never calls through a null pointer.
    synchroniser_ = synchroniser != nullptr ? synchroniser : synchroniserDonnees;
}

void GroupeRemplacements::ajouter(RemplacementFichier remplacement) {
    // The timer starts only with the first pending file, so age() counts from the oldest one.
    if (enAttente_.empty()) {
        depuis_.start();
    }
    enAttente_.push_back(std::move(remplacement));
}

QList<GroupeRemplacements::Resultat> GroupeRemplacements::valider() {
    const qsizetype n = taille();
    QList<Resultat> resultats(n);
    // Each thread writes only its own elements.
    std::vector<char> durable(static_cast<size_t>(n), 0);
    std::vector<QString> erreurs(static_cast<size_t>(n));
    auto rendreDurable = [&](qsizetype i) {
        durable[size_t(i)] = enAttente_[size_t(i)].rendreDurable(synchroniser_, &erreurs[size_t(i)]);
    };
    if (n == 1) {
        rendreDurable(0);
    } else if (n > 1) {
        // Workers pull indices from this counter. With n = 10, four threads take 0 to 3, and each
        // one that finishes takes the next index until suivant passes 9, so a slow sync holds back
        // only its own thread.
        std::atomic<qsizetype> suivant{0};
        std::vector<std::thread> fils;
        for (qsizetype t = 0; t < std::min(n, kSynchronisationsSimultanees); ++t) {
            fils.emplace_back([&] {
                for (qsizetype i = suivant++; i < n; i = suivant++) {
                    rendreDurable(i);
                }
            });
        }
        for (std::thread& f : fils) {
            f.join();
        }
    }

    // Only a file whose new version is on the disk replaces its old one.
    QMap<QString, QList<qsizetype>> parDossier;
    for (qsizetype i = 0; i < n; ++i) {
        RemplacementFichier& r = enAttente_[size_t(i)];
        resultats[i].cible = r.cible();
        resultats[i].erreur = erreurs[size_t(i)];
        // remplacer runs only after a successful sync, and its message replaces the sync's. A
        // temporary that was not renamed is closed and unlinked by abandonner.
        if (durable[size_t(i)] && r.remplacer(&resultats[i].erreur)) {
            parDossier[QFileInfo(r.cible()).absolutePath()].append(i);
        } else {
            r.abandonner();
        }
    }
    for (auto it = parDossier.cbegin(); it != parDossier.cend(); ++it) {
        QString erreur;
        // A failed folder sync marks every file of that folder: their renames happened but may not
        // survive a power cut.
        if (!synchroniserDossier(it.key(), &erreur)) {
            for (qsizetype i : it.value()) {
                resultats[i].erreur = erreur;
            }
        }
    }
    // By now every temporary is renamed or removed, so the cleared entries' destructors find
    // nothing to unlink.
    enAttente_.clear();
    return resultats;
}
