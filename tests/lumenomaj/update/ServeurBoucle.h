#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on the loopback for the download tests: it answers one file at one path and 404
// elsewhere, and notes the request lines. It serves while the test's event loop runs.
class ServeurBoucle {
public:
    ServeurBoucle(QByteArray chemin, QByteArray contenu)
        : chemin_(std::move(chemin)), contenu_(std::move(contenu)) {
        serveur_.listen(QHostAddress::LocalHost);
        QObject::connect(&serveur_, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = serveur_.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                const QByteArray requete = client->readAll();
                const QByteArray ligne = requete.left(requete.indexOf('\r'));
                demandes << QString::fromLatin1(ligne);
                if (ligne.startsWith("GET " + chemin_ + " "))
                    client->write("HTTP/1.0 200 OK\r\nContent-Length: " +
                                  QByteArray::number(contenu_.size()) + "\r\n\r\n" + contenu_);
                else
                    client->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
            });
        });
    }
    bool ecoute() const { return serveur_.isListening(); }
    QString adresse() const {
        return QStringLiteral("http://127.0.0.1:") + QString::number(serveur_.serverPort());
    }

    QStringList demandes;

private:
    QByteArray chemin_;
    QByteArray contenu_;
    QTcpServer serveur_;
};
