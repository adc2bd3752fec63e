#include "Reg_Api.h"

#include "ControleArchive.h"
#include "PilotageMiseAJour.h"
#include "RaisonsSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    SurveillanceTelechargement::Sorties s = sorties;
    s.armer = [this](int ms) {
        if (ms < 0)
            Timer2->stop();
        else
            Timer2->start(pasFixe_ >= 0 ? pasFixe_ : ms);
    };
    s.label7 = [this](const QString& t) { Label7->setText(t); };
    s.label8 = [this](const QString& t) { Label8->setText(t); };
    surveillance_ = std::make_unique<SurveillanceTelechargement>(dossierTelechargement, dossierDezippage, s);
    connect(Timer2, &QTimer::timeout, this, [this] { surveillance_->Timer2_Timer(); });
}

Reg_Api::~Reg_Api() {
    Timer2->stop();
    if (reponse_) {
        reponse_->disconnect(this);
        reponse_->abort();
    }
}

namespace {

QString mo(qint64 octets) {
    return QString::number((octets + 512 * 1024) / (1024 * 1024));
}

QString partiel(const QString& fichier) {
    return fichier + QStringLiteral(".part");
}

} // namespace

bool Reg_Api::telecharger(const QString& adresse) {
    const QUrl url(adresse);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https") &&
                           url.scheme() != QLatin1String("file")))
        return false;
    if (!QDir().mkpath(dossierTelechargement_))
        return false;
    if (!reseau_)
        reseau_ = new QNetworkAccessManager(this);
    adresseArchive_ = url;
    const QString archive = QDir(dossierTelechargement_).filePath(PilotageMiseAJour::kNomArchive);
    // An archive of an earlier download must not be taken for this one.
    for (const QString& ancien : {archive, ControleArchive::fichierSomme(archive)}) {
        QFile::remove(ancien);
        QFile::remove(partiel(ancien));
    }
    // The small checksum first: an archive without one would be refused, so it is not fetched.
    demander(QUrl(adresse + QStringLiteral(".sha256")), ControleArchive::fichierSomme(archive));
    return true;
}

void Reg_Api::demander(const QUrl& url, const QString& fichier) {
    enCours_ = fichier;
    QNetworkRequest requete(url);
    // A server that accepts the connection and then says nothing ends the download.
    requete.setTransferTimeout(delaiSilence_);
    reponse_ = reseau_->get(requete);
    connect(reponse_, &QNetworkReply::readyRead, this, [this] {
        QFile f(partiel(enCours_));
        if (f.open(QIODevice::Append))
            f.write(reponse_->readAll());
    });
    connect(reponse_, &QNetworkReply::downloadProgress, this, &Reg_Api::progres);
    connect(reponse_, &QNetworkReply::finished, this, &Reg_Api::finTelechargement);
}

void Reg_Api::progres(qint64 recus, qint64 total) {
    if (enCours_.endsWith(QLatin1String(".sha256")))
        return;
    const QString texte =
        total > 0 ? QStringLiteral("Téléchargement : ") + mo(recus) + QStringLiteral(" Mo sur ") + mo(total)
                  : QStringLiteral("Téléchargement : ") + mo(recus) + QStringLiteral(" Mo");
    Label7->setText(texte);
    if (sorties_.message3)
        sorties_.message3(texte);
}

void Reg_Api::echec(const QString& raison) {
    if (sorties_.journal)
        sorties_.journal(QStringLiteral("ERREUR de téléchargement : ") + raison);
    if (sorties_.message2)
        sorties_.message2(raison);
    if (sorties_.message3)
        sorties_.message3(
            QStringLiteral("Choisissez le dossier de la nouvelle version ci-dessous, ou Quitter."));
    if (sorties_.ouvrirManuel)
        sorties_.ouvrirManuel();
}

void Reg_Api::finTelechargement() {
    QNetworkReply* r = reponse_;
    reponse_ = nullptr;
    r->deleteLater();
    const QString fichier = enCours_;
    {
        QFile f(partiel(fichier));
        if (f.open(QIODevice::Append))
            f.write(r->readAll());
    }
    const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString nom = QFileInfo(fichier).fileName();
    QString raison;
    if (statut == 404 || r->error() == QNetworkReply::ContentNotFoundError)
        raison = QStringLiteral("Fichier introuvable sur le site (404) : ") + r->url().toString();
    else if (r->error() == QNetworkReply::OperationCanceledError || r->error() == QNetworkReply::TimeoutError)
        raison = QStringLiteral("Le serveur ne répond pas : ") + r->url().host() +
                 QStringLiteral(" n'a rien envoyé depuis ") + QString::number(delaiSilence_ / 1000) +
                 QStringLiteral(" secondes.");
    else if (r->error() == QNetworkReply::HostNotFoundError)
        raison = QStringLiteral("Le site ") + r->url().host() +
                 QStringLiteral(" est introuvable : vérifiez l'adresse réglée et la connexion à Internet.");
    else if (r->error() == QNetworkReply::ConnectionRefusedError)
        raison = QStringLiteral("Le site ") + r->url().host() + QStringLiteral(" refuse la connexion.");
    else if (statut >= 400)
        raison = QStringLiteral("Le site a répondu par l'erreur ") + QString::number(statut) +
                 QStringLiteral(" pour ") + r->url().toString();
    else if (r->error() != QNetworkReply::NoError)
        raison = QStringLiteral("Le téléchargement de ") + nom +
                 QStringLiteral(" s'est arrêté avant la fin (") + RaisonsSysteme::depuisReseau(r->error()) +
                 QStringLiteral(").");
    if (!raison.isEmpty()) {
        QFile::remove(partiel(fichier));
        echec(raison);
        return;
    }
    // Only a complete file takes its name: the watcher never sees half a download.
    QFile::remove(fichier);
    if (!QFile::rename(partiel(fichier), fichier)) {
        echec(QStringLiteral("Le fichier téléchargé ne peut pas être renommé en ") + fichier);
        return;
    }
    if (fichier.endsWith(QLatin1String(".sha256")))
        demander(adresseArchive_, QDir(dossierTelechargement_).filePath(PilotageMiseAJour::kNomArchive));
}
