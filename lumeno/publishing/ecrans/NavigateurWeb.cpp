/*
 * Shows web pages in a QTextBrowser with its own history, fetching each page through the given
 * QNetworkAccessManager rather than letting the browser follow links. naviguer, arriere and avant
 * all load through charger, which keeps one request current. recevoir then shows that request's
 * page or an error.
 */
#include "NavigateurWeb.h"

#include "ErreursSysteme.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

NavigateurWeb::NavigateurWeb(QNetworkAccessManager* reseau, QWidget* parent)
    : QTextBrowser(parent), reseau_(reseau) {
    setObjectName(QStringLiteral("WebBrowser1"));
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& lien) { naviguer(adresse_.resolved(lien)); });
}

void NavigateurWeb::naviguer(const QUrl& adresse) {
    // A new page drops the pages ahead of the current one.
    while (historique_.size() > position_ + 1)
        historique_.removeLast();
    historique_ << adresse;
    position_ = int(historique_.size()) - 1;
    charger(adresse);
}

bool NavigateurWeb::arriere() {
    if (position_ <= 0)
        return false;
    charger(historique_.at(--position_));
    return true;
}

bool NavigateurWeb::avant() {
    if (position_ + 1 >= historique_.size())
        return false;
    charger(historique_.at(++position_));
    return true;
}

void NavigateurWeb::charger(const QUrl& adresse) {
    // abort() emits finished for the old reply while it is still enCours_, so recevoir returns on
    // its cancelled error.
    if (enCours_)
        enCours_->abort();
    adresse_ = adresse;
    titre_.clear();
    setPlainText(QStringLiteral("Chargement de ") + adresse.toDisplayString() + QStringLiteral(" …"));
    QNetworkRequest requete(adresse);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reponse = reseau_->get(requete);
    enCours_ = reponse;
    connect(reponse, &QNetworkReply::finished, this, [this, reponse] { recevoir(reponse); });
}

void NavigateurWeb::recevoir(QNetworkReply* reponse) {
    // Each reply is freed later, stale ones included; only the current reply is shown.
    reponse->deleteLater();
    if (reponse != enCours_)
        return;
    enCours_.clear();
    if (reponse->error() == QNetworkReply::OperationCanceledError)
        return;
    if (reponse->error() != QNetworkReply::NoError) {
        setPlainText(QStringLiteral("La page ") + adresse_.toDisplayString() +
                     QStringLiteral(" ne peut pas être ouverte : ") +
                     ErreursSysteme::depuisReseau(int(reponse->error())) + QLatin1Char('.'));
        emit pageChargee();
        return;
    }
    const QByteArray contenu = reponse->readAll();
    QStringDecoder decodeur = QStringDecoder::decoderForHtml(contenu);
    // The charset comes from the page's bytes; when no usable decoder is found, the content is
    // read as UTF-8.
    const QString texte = decodeur.isValid() ? decodeur.decode(contenu) : QString::fromUtf8(contenu);
    setHtml(texte);
    titre_ = documentTitle();
    emit pageChargee();
}
