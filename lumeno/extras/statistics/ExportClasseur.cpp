/*
 * Runs ClasseurStatistiques::ecrire on a QThread with a read-only connection of its own, posting
 * progress and the result as queued calls onto this object's thread. fil_ stays set from lancer
 * until the posted end handler joins and deletes the thread, which keeps one writing at a time.
 */
#include "ExportClasseur.h"

#include "Sqlite.h"

#include <QFileInfo>

ExportClasseur::ExportClasseur(QObject* parent) : QObject(parent) {}

ExportClasseur::~ExportClasseur() {
    // The end the thread posts is dropped with this object.
    attendre();
    delete fil_;
}

void ExportClasseur::attendre() {
    if (fil_)
        fil_->wait();
}

bool ExportClasseur::lancer(const QString& cheminCatalogue, const QString& cheminClasseur) {
    if (fil_)
        return false;
    fil_ = QThread::create([cheminCatalogue, cheminClasseur, cible = this] {
        ClasseurStatistiques::Resultat r;
        // A missing catalogue ends with an error Resultat without opening any database.
        if (!QFileInfo::exists(cheminCatalogue)) {
            r.erreur = QStringLiteral("Il n'y a pas de catalogue à exporter.");
        } else {
            try {
                // A connection of this thread's own: the window's connection stays on its thread.
                SqliteDatabase base(cheminCatalogue, SqliteDatabase::Mode::ReadOnly);
                r = ClasseurStatistiques::ecrire(base, cheminClasseur, [cible](qint64 k) {
                    QMetaObject::invokeMethod(
                        cible, [cible, k] { emit cible->progression(k); }, Qt::QueuedConnection);
                });
            } catch (const SqliteError&) {
                r.erreur = QStringLiteral("Le catalogue n'a pas pu être lu.");
            }
        }
        QMetaObject::invokeMethod(
            cible,
            [cible, r, cheminClasseur] {
                // The thread posts this as its very last step, so the wait is short; only then is
                // fil_ cleared and fini emitted.
                cible->fil_->wait();
                delete cible->fil_;
                cible->fil_ = nullptr;
                emit cible->fini(r, cheminClasseur);
            },
            Qt::QueuedConnection);
    });
    fil_->start();
    return true;
}
