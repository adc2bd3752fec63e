#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on the loopback for the download tests: it answers its files at their paths and 404
// elsewhere, and notes the request lines. It serves while the test's event loop runs. A silent one
// accepts the connections and never answers (a server that hangs).
class ServeurBoucle {
public:
    ServeurBoucle(QByteArray chemin, QByteArray contenu) {
        fichiers_.insert(std::move(chemin), std::move(contenu));
        serveur_.listen(QHostAddress::LocalHost);
        QObject::connect(&serveur_, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = serveur_.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                const QByteArray requete = client->readAll();
                const QByteArray ligne = requete.left(requete.indexOf('\r'));
                demandes << QString::fromLatin1(ligne);
                if (silencieux)
                    return;
                const QByteArray chemin = ligne.split(' ').value(1);
                if (ligne.startsWith("GET ") && fichiers_.contains(chemin))
                    client->write(
                        "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(fichiers_[chemin].size()) +
                        "\r\n\r\n" + fichiers_[chemin]);
                else
                    client->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
            });
        });
    }
    void ajouter(const QByteArray& chemin, const QByteArray& contenu) { fichiers_.insert(chemin, contenu); }
    bool ecoute() const { return serveur_.isListening(); }
    QString adresse() const {
        return QStringLiteral("http://127.0.0.1:") + QString::number(serveur_.serverPort());
    }

    QStringList demandes;
    bool silencieux = false;

private:
    QMap<QByteArray, QByteArray> fichiers_;
    QTcpServer serveur_;
};
