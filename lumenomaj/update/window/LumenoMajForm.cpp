/*
 * Builds the frameless update window and gives the update driver PilotageMiseAJour callbacks onto
 * it, through which the driver writes messages, sets the window height and reaches the other
 * windows' services. phase1 and phase2 clear the messages, push a wait cursor and start the
 * driver; each Timer1 timeout runs one driver tick and copies its information text. The volume
 * box, folder list and file list form the manual folder choice, each change reaching the driver;
 * Sortie stops the timer, pops the cursors and calls the exit service.
 */
#include "LumenoMajForm.h"

#include "ListeDossiers.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Converts at a fixed 15 twips per pixel (1440 to the inch at 96 dpi); integer division drops any
// rest, so 9000 gives 600 and 300 gives 20.
int pixels(int twips) {
    return twips / 15;
}

// Creates a child control with its object name; only label and button types receive the text,
// since the other controls made here have no setText.
template <class T> T* controle(QWidget* parent, const char* nom, const QString& texte = {}) {
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(nom));
    if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QPushButton, T>)
        c->setText(texte);
    return c;
}

} // namespace

LumenoMajForm::LumenoMajForm(const QString& dossierProgramme, JournalMaj& journal, Services services,
                             const QString& dossierVeille, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), services_(std::move(services)) {
    setObjectName(QStringLiteral("LumenoMajForm"));
    setWindowTitle(QStringLiteral("Lumeno : Mise à jour. ") + PilotageMiseAJour::kVersionMaj);

    Message1 = controle<QLabel>(
        this, "Message1",
        QStringLiteral(
            "Mise à jour automatique de Lumeno. Merci de bien vouloir patienter. La fenêtre se fermera "
            "toute seule. Note : Cette partie du programme ne fait pas grand chose mais le fait très "
            "lentement."));
    Message2 = controle<QLabel>(this, "Message2");
    Message3 = controle<QLabel>(this, "Message3");
    Information = controle<QLabel>(this, "Information");
    QFont gras = Information->font();
    gras.setPointSizeF(13.5);
    gras.setBold(true);
    Information->setFont(gras);
    Quitter4 = controle<QPushButton>(this, "Quitter4", QStringLiteral("Quitter Debug"));
    Message5 = controle<QLabel>(this, "Message5");
    Drive1 = controle<QComboBox>(this, "Drive1");
    Dir1 = controle<ListeDossiers>(this, "Dir1");
    File1 = controle<ListeFichiers>(this, "File1");
    Quitter = controle<QPushButton>(this, "Quitter", QStringLiteral("Quitter"));
    Options = controle<QPushButton>(this, "Options", QStringLiteral("Options"));
    // Options stays hidden until montrerOptions; Label1, the step counter, is hidden and never put
    // in the layout.
    Options->hide();
    Label1 = controle<QLabel>(this, "Label1");
    Label1->hide();
    for (QLabel* l : {Message1, Message2, Message3, Message5})
        l->setWordWrap(true);

    auto* colonne = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Message1, Message2, Message3, Information, Quitter4,
                                                      Message5, Drive1, Dir1, File1, Quitter, Options})
        colonne->addWidget(w);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
    connect(Timer1, &QTimer::timeout, this, &LumenoMajForm::Timer1_Timer);

    Menu = new QMenu(this);
    Menu->setObjectName(QStringLiteral("Menu"));
    Menu->addAction(QStringLiteral("Passage en Mode Manuel"), this, &LumenoMajForm::ManuelActive_click)
        ->setObjectName(QStringLiteral("ManuelActive"));
    // Debug pops the wait cursor, shows the registry window if that service is set, switches to
    // manual mode and shows this window.
    Menu->addAction(QStringLiteral("Debug"), this,
                    [this] {
                        QApplication::restoreOverrideCursor();
                        if (services_.montrerRegistre)
                            services_.montrerRegistre();
                        ManuelActive_click();
                        show();
                    })
        ->setObjectName(QStringLiteral("Debug"));
    Menu->addAction(QStringLiteral("Quitter"), this, &LumenoMajForm::Quitter_Click)
        ->setObjectName(QStringLiteral("MenuQuitter"));

    connect(Quitter, &QPushButton::clicked, this, &LumenoMajForm::Quitter_Click);
    connect(Quitter4, &QPushButton::clicked, this, &LumenoMajForm::Sortie);
    connect(Options, &QPushButton::clicked, this, &LumenoMajForm::OuvrirManuel);
    // Only valid, ready volumes are offered, by root path; choosing one moves Dir1, whose folder
    // change lists its files and informs the driver.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            Drive1->addItem(volume.rootPath());
    connect(Drive1, &QComboBox::textActivated, Dir1, &ListeDossiers::setDossier);
    connect(Dir1, &ListeDossiers::dossierChange, this, &LumenoMajForm::dossierChoisi);

    ActionsMiseAJour a;
    a.demarrerTimer = [this] { Timer1->start(); };
    a.arreterTimer = [this] { Timer1->stop(); };
    // Message number 2 goes to Message2 and every other number to Message3.
    a.message = [this](int numero, const QString& texte) {
        (numero == 2 ? Message2 : Message3)->setText(texte);
    };
    a.hauteurFenetre = [this](int twips) { hauteurTwips(twips); };
    a.masquerRegistre = [this] {
        if (services_.masquerRegistre)
            services_.masquerRegistre();
    };
    // A service that is not set leaves the matching action unset, rather than a wrapper around an
    // empty function.
    if (services_.declarer)
        a.declarerApplication = [this] { services_.declarer(*this); };
    if (services_.associer)
        a.associerJpeg = [this] { services_.associer(*this); };
    a.creerRaccourci = services_.raccourci;
    if (services_.debutWeb)
        a.debutWeb = [this] { return services_.debutWeb(*this); };
    a.lancerLumeno = services_.lancerLumeno;
    a.autoriserRelance = services_.autoriserRelance;
    a.libererVerrou = services_.libererVerrou;
    a.sortie = [this] { Sortie(); };
    pilotage_ = std::make_unique<PilotageMiseAJour>(dossierProgramme, journal, std::move(a), dossierVeille);

    const QRect ecran = QGuiApplication::primaryScreen()
                            ? QGuiApplication::primaryScreen()->availableGeometry()
                            : QRect(0, 0, 1024, 768);
    // hauteurTwips first hides the manual widgets and sizes the window to 240 pixels; the resize
    // then fixes it at 600 × 240.
    hauteurTwips(3600);
    resize(pixels(9000), pixels(3600));
    // Centred horizontally on the available area, 20 pixels below its top.
    move(ecran.x() + (ecran.width() - width()) / 2, ecran.y() + pixels(300));
}

LumenoMajForm::~LumenoMajForm() {
    Timer1->stop();
}

void LumenoMajForm::definirPas(int millisecondes) {
    Timer1->setInterval(millisecondes);
}

void LumenoMajForm::hauteurTwips(int twips) {
    // A request for 3300 twips leaves the window as it is while it is at most 266 pixels (4000
    // twips) high.
    if (twips == 3300 && height() <= pixels(4000))
        return;
    // The manual choice lies below the messages: a short window leaves it out of sight.
    const bool manuel = twips >= 8000;
    for (QWidget* w : std::initializer_list<QWidget*>{Message5, Drive1, Dir1, File1, Quitter})
        w->setVisible(manuel);
    adjustSize();
    // In manual mode the height is at least the layout's minimum size hint, so the revealed folder
    // lists fit; otherwise it is the twips height alone, 3600 giving 240 pixels.
    resize(width(), std::max(pixels(twips), manuel ? minimumSizeHint().height() : 0));
}

void LumenoMajForm::preparation() {
    // The wait cursor pushed here is popped by the first timer tick, by Debug, manual mode,
    // RetourRegistre, OuvrirManuel or Sortie.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Message2->clear();
    Message3->clear();
    Message5->setText(
        QStringLiteral("Si Lumeno n'arrive pas à trouver tout seul le dossier où sont copiés les fichiers "
                       "décompressés (UnZip), il "
                       "est possible de définir manuellement ce dossier grâce aux menus ci-dessous."));
    show();
}

void LumenoMajForm::phase1() {
    preparation();
    pilotage_->demarrerPhase1();
}

void LumenoMajForm::phase2() {
    preparation();
    pilotage_->demarrerPhase2();
}

void LumenoMajForm::fenetreSeule() {
    pilotage_->etat().fenetreSeule = true;
    show();
}

void LumenoMajForm::Timer1_Timer() {
    // The count is read before tick, so the checks below concern the step that tick has just run
    // from that count.
    const int compteur = pilotage_->etat().CompteurEtape;
    pilotage_->tick();
    Information->setText(pilotage_->etat().information);
    Label1->setText(QString::number(pilotage_->etat().CompteurEtape));
    // The wait cursor from preparation is popped after the very first tick only.
    if (compteur == 0)
        QApplication::restoreOverrideCursor();
    // arretApres_ stays -1 unless arretApresEtape set it; at that count a witness file may receive
    // the count, then the process ends at once with code 3.
    if (compteur == arretApres_) {
        if (!temoinArret_.isEmpty()) {
            // The QFile lives in the inner block, so it is closed and flushed before std::_Exit,
            // which runs no destructors.
            QFile temoin(temoinArret_);
            if (temoin.open(QIODevice::WriteOnly))
                temoin.write(QByteArray::number(compteur));
        }
        std::_Exit(3);
    }
}

void LumenoMajForm::RetourRegistre(const QString& dossierDezippe, const QString& dossierArchive) {
    if (isMinimized())
        showNormal();
    pilotage_->RetourRegistre(dossierDezippe, dossierArchive);
    QApplication::restoreOverrideCursor();
}

void LumenoMajForm::progresAnnexe() {
    // QChar(1) is appended as one progress block; when the text would pass 10 characters it starts
    // over empty, so the label cycles from 0 to 10 blocks.
    QString texte = Information->text() + QChar(1);
    if (texte.size() > 10)
        texte.clear();
    Information->setText(texte);
}

void LumenoMajForm::montrerOptions() {
    Options->show();
}

void LumenoMajForm::ManuelActive_click() {
    QApplication::restoreOverrideCursor();
    pilotage_->ManuelActive_click();
}

void LumenoMajForm::OuvrirManuel() {
    QApplication::restoreOverrideCursor();
    if (isMinimized())
        showNormal();
    pilotage_->OuvrirManuel();
}

void LumenoMajForm::dossierChoisi(const QString& dossier) {
    File1->montrer(dossier, QStringLiteral("Lumeno*"));
    pilotage_->choixDossier(dossier);
}

void LumenoMajForm::Quitter_Click() {
    Options->hide();
    pilotage_->Quitter_Click();
}

void LumenoMajForm::Sortie() {
    Timer1->stop();
    // Several paths may each push a cursor, so the loop pops every level still on the stack.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (services_.sortie)
        services_.sortie();
}

void LumenoMajForm::keyPressEvent(QKeyEvent* event) {
    // Escape only minimizes a window shown normally; a minimized or maximized window passes the
    // key on.
    if (event->key() == Qt::Key_Escape && !isMinimized() && !isMaximized()) {
        showMinimized();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        ManuelActive_click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LumenoMajForm::contextMenuEvent(QContextMenuEvent* event) {
    Menu->popup(event->globalPos());
}
