#include "LecteurNote.h"

#include "AnalyseNote.h"
#include "ApercusNote.h"
#include "CodeFabricant.h"

#include <QtEndian>

namespace {

// The TIFF header starts 10 bytes after the marker.
constexpr qint64 baseTiff = 10;

// Some cameras declare a note a few bytes shorter than its directory needs: its last value begins
// inside the note and ends after it. Those bytes belong to the note; without them a rewrite of the
// segment would lose the end of the value. The note's bytes are taken on up to the end of such values,
// and of the note's own directories that begin right where it ends.
void prolongerNote(BlocExif& bloc, EntreeIfd& note, const QByteArray& segment) {
    const qint64 debut = baseTiff + qint64(note.valeur);
    const qint64 taille = note.donnees.size();
    if (segment.isEmpty() || debut + taille > segment.size() || segment.mid(debut, taille) != note.donnees) {
        return;
    }
    const QByteArray etendue = segment.mid(debut);
    const AnalyseNote analyse = analyserNote(etendue, bloc.fabricant, bloc.grosBoutiste(), note.valeur);
    qint64 fin = taille;
    for (const EntreeNote& e : analyse.entrees) {
        const qint64 longueur = qint64(e.entree.count) * tailleComposant(e.entree.type);
        if (e.donnees >= 0 && !e.offsetFaux && e.donnees < taille && e.donnees + longueur > taille) {
            fin = qMax(fin, e.donnees + longueur);
        }
    }
    // Nikon notes point to directories of their own (preview, scan); one that begins where the declared
    // note ends is part of the note too.
    if (bloc.fabricant == FabricantNikon && analyse.disposition.typeNote == 2) {
        for (const EntreeNote& e : analyse.entrees) {
            quint32 offset = 0;
            if ((e.entree.tag != 17 && e.entree.tag != 3600) || e.entree.count != 1 ||
                !premierEntier(e.entree, &offset)) {
                continue;
            }
            const qint64 ici = positionDansNote(analyse.disposition.base, offset, note.valeur);
            if (ici < taille || ici > fin || ici + 2 > etendue.size()) {
                continue;
            }
            const auto* o = reinterpret_cast<const uchar*>(etendue.constData()) + ici;
            const quint16 nombre =
                analyse.disposition.grosBoutiste ? qFromBigEndian<quint16>(o) : qFromLittleEndian<quint16>(o);
            const qint64 finRepertoire = ici + 2 + qint64(nombre) * 12 + 4;
            if (finRepertoire <= etendue.size()) {
                fin = qMax(fin, finRepertoire);
            }
        }
    }
    if (fin > taille) {
        note.donnees = etendue.left(fin);
        note.count = quint32(fin);
        bloc.longueurNoteLue = quint32(fin);
    }
}

} // namespace

void lireNoteFabricant(BlocExif& bloc, const QByteArray& segmentExif) {
    bloc.fabricant = codeFabricant(bloc);
    bloc.typeNote = 0;
    bloc.noteFabricant = Ifd{};
    EntreeIfd* note = bloc.exif.trouver(TagMakerNote);
    // Without a Make tag the maker is unknown: guessing a layout would read noise as entries.
    if (note == nullptr || note->donnees.size() <= 4 || !aUneMarque(bloc)) {
        return;
    }
    if (quint32(note->donnees.size()) == bloc.longueurNoteLue) {
        prolongerNote(bloc, *note, segmentExif);
    }
    const AnalyseNote analyse =
        analyserNote(note->donnees, bloc.fabricant, bloc.grosBoutiste(), note->valeur);
    if (!analyse.lue) {
        return;
    }
    bloc.typeNote = analyse.disposition.typeNote;
    bloc.noteFabricant.offset = note->valeur + quint32(analyse.disposition.position);
    for (const EntreeNote& e : analyse.entrees) {
        if (e.illisible) {
            continue;
        }
        bloc.noteFabricant.entrees.append(e.entree);
    }
    bloc.noteFabricant.nombreEntrees = quint32(bloc.noteFabricant.entrees.size());
    if (!segmentExif.isEmpty()) {
        rattacherApercus(bloc, segmentExif);
    }
}
