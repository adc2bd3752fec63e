#pragma once

#include <QList>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The browser embedded in the main window (WebBrowser1): it shows the answer of the photo web site
// and keeps its own history for the back and forward buttons. Pages come through the network
// manager it is given, so a test can answer them from a local server.
class NavigateurWeb : public QTextBrowser {
    Q_OBJECT
public:
    explicit NavigateurWeb(QNetworkAccessManager* reseau, QWidget* parent = nullptr);

    void naviguer(const QUrl& adresse);
    // False when there is no page in that direction.
    bool arriere();
    bool avant();

    QUrl adresse() const { return adresse_; }
    QString titre() const { return titre_; }
    bool enChargement() const { return !enCours_.isNull(); }

signals:
    void pageChargee();

private:
    void charger(const QUrl& adresse);
    void recevoir(QNetworkReply* reponse);

    QNetworkAccessManager* reseau_;
    QPointer<QNetworkReply> enCours_;
    QList<QUrl> historique_;
    int position_ = -1;
    QUrl adresse_;
    QString titre_;
};
