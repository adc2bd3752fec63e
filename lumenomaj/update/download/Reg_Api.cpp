/*
 * A small window that downloads the update archive and hosts the download watcher. telecharger
 * starts a request whose bytes are appended to a ".part" file as they arrive. finTelechargement
 * writes the rest, then either renames the file to the archive's name or logs the failure and
 * calls ouvrirManuel. The watcher drives Timer2 and both labels through hooks the constructor
 * sets, and each tick of Timer2 calls back into it.
 */
#include "Reg_Api.h"

#include "PilotageMiseAJour.h"
#include "RaisonsSysteme.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

Reg_Api::Reg_Api(const QString& dossierTelechargement, const QString& dossierDezippage,
                 SurveillanceTelechargement::Sorties sorties, QWidget* parent)
    : QWidget(parent), sorties_(sorties), dossierTelechargement_(dossierTelechargement) {
    setObjectName(QStringLiteral("Reg_Api"));
    setWindowTitle(QStringLiteral("Lumeno Base de Registre 1"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setWordWrap(true);
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    auto* compteur = new QLabel(QStringLiteral("Compteur"), this);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Label7);
    colonne->addWidget(compteur);
    colonne->addWidget(Label8);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(false);

    // The caller's outputs are copied and only armer, label7 and label8 are replaced, so the
    // watcher's other hooks reach the caller unchanged.
    SurveillanceTelechargement::Sorties s = sorties;
    // A negative interval stops the timer; otherwise pasFixe_, when zero or more, takes the place
    // of the interval asked for.
    s.armer = [this](int ms) {
        if (ms < 0)
            Timer2->stop();
        else
            Timer2->start(pasFixe_ >= 0 ? pasFixe_ : ms);
    };
    s.label7 = [this](const QString& t) { Label7->setText(t); };
    s.label8 = [this](const QString& t) { Label8->setText(t); };
    surveillance_ = std::make_unique<SurveillanceTelechargement>(dossierTelechargement, dossierDezippage, s);
    // Connected once surveillance_ exists, so no tick reaches an empty pointer.
    connect(Timer2, &QTimer::timeout, this, [this] { surveillance_->Timer2_Timer(); });
}

Reg_Api::~Reg_Api() {
    Timer2->stop();
    if (reponse_)
        reponse_->abort();
}

bool Reg_Api::telecharger(const QString& adresse) {
    const QUrl url(adresse);
    // Only http, https and file are accepted; false is also returned when the folder cannot be
    // made, before anything is removed.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https") &&
                           url.scheme() != QLatin1String("file")))
        return false;
    if (!QDir().mkpath(dossierTelechargement_))
        return false;
    if (!reseau_)
        reseau_ = new QNetworkAccessManager(this);
    // Removing the old files after get() is still in time: readyRead is delivered only once
    // control is back in the event loop.
    reponse_ = reseau_->get(QNetworkRequest(url));
    const QString partiel =
        QDir(dossierTelechargement_).filePath(PilotageMiseAJour::kNomArchive + QStringLiteral(".part"));
    QFile::remove(partiel);
    // An archive of an earlier download must not be taken for this one.
    QFile::remove(QDir(dossierTelechargement_).filePath(PilotageMiseAJour::kNomArchive));
    connect(reponse_, &QNetworkReply::readyRead, this, [this, partiel] {
        // Opened for each chunk in Append mode, so every chunk lands after the previous ones.
        QFile f(partiel);
        if (f.open(QIODevice::Append))
            f.write(reponse_->readAll());
    });
    connect(reponse_, &QNetworkReply::finished, this, &Reg_Api::finTelechargement);
    return true;
}

void Reg_Api::finTelechargement() {
    QNetworkReply* r = reponse_;
    reponse_ = nullptr;
    r->deleteLater();
    const QString partiel =
        QDir(dossierTelechargement_).filePath(PilotageMiseAJour::kNomArchive + QStringLiteral(".part"));
    const QString archive = QDir(dossierTelechargement_).filePath(PilotageMiseAJour::kNomArchive);
    {
        QFile f(partiel);
        if (f.open(QIODevice::Append))
            f.write(r->readAll());
    }
    // A file URL carries no HTTP status, so 0 counts as success alongside 200.
    const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (r->error() != QNetworkReply::NoError || (statut != 0 && statut != 200)) {
        QFile::remove(partiel);
        if (sorties_.journal) {
            sorties_.journal(
                QStringLiteral("Plantage à la connexion sur le site WEB. Est ce le site qui est planté ?"));
            sorties_.journal(
                QStringLiteral("ou, votre connexion qui n'est pas établie ? : Il faut être connecté ! (") +
                RaisonsSysteme::depuisReseau(int(r->error())) + QStringLiteral(")"));
        }
        if (sorties_.ouvrirManuel)
            sorties_.ouvrirManuel();
        return;
    }
    // Only a complete file takes the archive's name: the watcher never sees half a download.
    QFile::remove(archive);
    if (!QFile::rename(partiel, archive) && sorties_.journal)
        sorties_.journal(QStringLiteral("ERREUR : le fichier téléchargé ne peut pas être renommé en ") +
                         archive);
}
