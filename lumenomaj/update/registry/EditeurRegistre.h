#pragma once

#include "ProceduresRegistre.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The little registry editor window that a procedure drives by its timer (hidden during an update,
// usable by hand): the base key, the key path, its sub-keys and values, one tick by "Tempo Manuel",
// one level up by "<<".
class EditeurRegistre : public QWidget {
    Q_OBJECT
public:
    using Fabrique = std::function<std::unique_ptr<ProcedureRegistre>(ProcedureRegistre::Sorties)>;

    // retour is called once the procedure has ended, its timer stopped.
    EditeurRegistre(const QString& nom, const QString& titre, int intervalle, const Fabrique& fabrique,
                    std::function<void(int, const QString&)> retour, QWidget* parent = nullptr);

    ProcedureRegistre& procedure() { return *procedure_; }
    QTimer* timer() const { return timer_; }
    // A fixed period for every step (tests); the procedure's own changes are then ignored.
    void definirPas(int millisecondes);
    // Progress of the procedure, shown on the update window.
    void setProgres(std::function<void()> progres) { progres_ = std::move(progres); }

    // DepartProcedure.
    void DepartProcedure(int etape, const QString& dossierProgramme);
    void Timer1_Timer();

private:
    void montrer();

    std::unique_ptr<ProcedureRegistre> procedure_;
    std::function<void(int, const QString&)> retour_;
    std::function<void()> progres_;
    int intervalle_;
    int pasFixe_ = -1;
    QTimer* timer_;
    QComboBox* base_;
    QComboBox* types_;
    QLabel* cle_;
    QListWidget* sousCles_;
    QListWidget* valeurs_;
};
