/*
 * Turns a JPEG file into the texts of the window's boxes and lists, and turns the boxes back into
 * a file. charger reads the segments, EXIF and IPTC records, then remplirDepuisBlocs spreads them
 * into ChampsPhoto and the display lines; a photo with read anomalies keeps its texts but is
 * marked unsaveable. On save, composer edits copies of the records in a fixed order: IPTC placed
 * first, then the XMP packet aligned with the new IPTC and XP title, then EXIF. sauver writes over
 * the file and reloads it; preparer writes into a pending replacement for the batch.
 */
#include "PhotoMetadonnees.h"

#include <DictionnaireExif.h>
#include <EtiquettesNote.h>
#include <ExifAvecNote.h>
#include <IptcJpeg.h>
#include <ModificationExif.h>
#include <PaquetXmp.h>
#include <PhotoExif.h>
#include <TexteExif.h>

#include <optional>

namespace {

constexpr quint8 kMarqueur = BlocIptc::kMarqueur;
constexpr quint8 kApplication = BlocIptc::kApplication;

enum TagUtile : quint32 {
    TagDescription = 270,
    TagDateHeure = 306,
    TagArtiste = 315,
    TagCopyright = 33432,
    TagDateOrigine = 36867,
};

// ASCII entries are decoded as plain text and any other type through the generic formatter; either
// way the box keeps only what precedes the first zero character.
QString texteBoite(const EntreeIfd& e) {
    const QString texte =
        e.type == ExifAscii ? texteAscii(e.donnees) : texteGenerique(e.donnees, e.count, e.type);
    return ChargementPhoto::avantZero(texte);
}

QString ligneDictionnaire(const EntreeIfd& e) {
    const NomEtTexte nt = nomEtTexteExif(e);
    return ChargementPhoto::avantZero(nt.nom + QStringLiteral(" : ") + nt.texte);
}

QString* boiteXp(ChampsPhoto& c, quint32 tag) {
    switch (tag) {
    case TagXpTitre:
        return &c.xpTitre;
    case TagXpCommentaire:
        return &c.xpCommentaire;
    case TagXpAuteur:
        return &c.xpAuteur;
    case TagXpMotsCles:
        return &c.xpMotsCles;
    case TagXpSujet:
        return &c.xpSujet;
    default:
        return nullptr;
    }
}

void remplirExif(PhotoMetadonnees& p) {
    ChampsPhoto& c = p.champs;
    for (const EntreeIfd& e : p.exif.ifd0.entrees) {
        if (QString* boite = boiteXp(c, e.tag))
            *boite = ChargementPhoto::avantZero(texteXp(e.donnees));
        else
            p.lignesIfd.append(ChargementPhoto::avantZero(nomTagExif(e.tag) + QStringLiteral(" : ") +
                                                          texteGenerique(e.donnees, e.count, e.type)));
    }
    // Only the original date of the Exif directory gets a box; its other entries are listed with
    // their dictionary names.
    for (const EntreeIfd& e : p.exif.exif.entrees) {
        if (e.tag == TagDateOrigine)
            c.dateOrigine = texteBoite(e);
        else
            p.lignesIfd.append(ligneDictionnaire(e));
    }
    for (const EntreeIfd& e : p.exif.interop.entrees)
        p.lignesIfd.append(ligneDictionnaire(e));
    for (const EntreeIfd& e : p.exif.ifd1.entrees)
        p.lignesIfd1.append(ligneDictionnaire(e));
    for (const EntreeIfd& e : p.exif.noteFabricant.entrees) {
        const NomEtTexte nt = etiquetteEtTexteNote(p.exif.fabricant, p.exif.typeNote, e);
        p.lignesNote.append(ChargementPhoto::avantZero(nt.nom + QStringLiteral(" : ") + nt.texte));
    }
    // When no maker-note entry was decoded but the Exif directory holds the raw note, one line
    // gives its size so that the list is not silently empty.
    if (p.lignesNote.isEmpty())
        if (const EntreeIfd* note = p.exif.exif.trouver(TagMakerNote))
            p.lignesNote.append(QStringLiteral("Note du fabricant conservée telle quelle (%1 octets)")
                                    .arg(note->donnees.size()));

    auto boite = [&](quint32 tag) {
        const EntreeIfd* e = p.exif.ifd0.trouver(tag);
        return e ? texteBoite(*e) : QString();
    };
    c.description = boite(TagDescription);
    c.copyright = boite(TagCopyright);
    c.dateHeure = boite(TagDateHeure);
    c.artiste = boite(TagArtiste);
}

// The separator follows every value, so two keywords give "a\r\nb\r\n"; parties drops the empty
// piece after the last separator when the box is written back.
void ajouterListe(QString& boite, const QString& valeur, const QString& fin) {
    boite += valeur + fin;
}

void remplirIptc(PhotoMetadonnees& p) {
    ChampsPhoto& c = p.champs;
    // Every dataset, whatever its record, is listed; only those of the marker and application
    // record checked next fill boxes.
    for (const DonneeIptc& d : p.iptc.donnees()) {
        const DescriptionIptc desc = p.iptc.decrire(d);
        p.lignesIptc.append({desc.francais, ChargementPhoto::avantZero(desc.valeur)});
        if (d.marqueur != kMarqueur || d.enregistrement != kApplication)
            continue;
        const QString v = ChargementPhoto::avantZero(p.iptc.texte(d));
        switch (d.numero) {
        case 5:
            c.iptcNomObjet = v;
            break;
        case 10: {
            // Urgency values 1 to 8 become combo indexes 0 to 7 (for example "3" gives 2);
            // anything else, including text that toInt reads as 0, gives -1.
            const int urgence = v.trimmed().toInt();
            c.iptcUrgence = urgence >= 1 && urgence <= 8 ? urgence - 1 : -1;
            break;
        }
        case 15:
            c.iptcCategories = v;
            break;
        case 25:
            ajouterListe(c.iptcMotsCles, v, QStringLiteral("\r\n"));
            break;
        case 55:
            // The date dataset is split by position: characters 0-3 are the year, 4-5 the month,
            // 6-7 the day; a shorter value leaves the later boxes short or empty.
            c.iptcAnnee = v.left(4);
            c.iptcMois = v.mid(4, 2);
            c.iptcJour = v.mid(6, 2);
            break;
        case 80:
            ajouterListe(c.iptcAuteur, v, QStringLiteral(";"));
            break;
        case 85:
            ajouterListe(c.iptcTitreAuteur, v, QStringLiteral(";"));
            break;
        case 90:
            c.iptcVille = v;
            break;
        case 95:
            c.iptcProvince = v;
            break;
        case 101:
            c.iptcPays = v;
            break;
        case 110:
            c.iptcCredits = v;
            break;
        case 115:
            c.iptcSource = v;
            break;
        case 116:
            c.iptcCopyright = v;
            break;
        case 120:
            c.iptcSousTitre = v;
            break;
        case 122:
            ajouterListe(c.iptcSousTitreEcrit, v, QStringLiteral(";"));
            break;
        default:
            break;
        }
    }
}

QStringList parties(const QString& texte, const QString& separateur) {
    QStringList resultat;
    for (const QString& partie : texte.split(separateur))
        if (!partie.isEmpty())
            resultat.append(partie);
    return resultat;
}

// An empty box removes one dataset of its number instead of writing an empty value.
void unique(BlocIptc& iptc, quint8 numero, const QString& texte) {
    if (texte.isEmpty())
        iptc.supprimer(kMarqueur, kApplication, numero, 1);
    else
        iptc.definirTexte(kMarqueur, kApplication, numero, texte);
}

// The date dataset is 8 digits; the boxes are padded with zeros on the left.
QString dateIptc(const ChampsPhoto& c) {
    // Each box is trimmed and padded on the left, so a month box "5" becomes "05"; a box longer
    // than its width is not cut, so a five-digit year makes the date 9 characters and it is
    // refused.
    auto pad = [](const QString& t, int n) { return t.trimmed().rightJustified(n, QLatin1Char('0')); };
    const QString date = pad(c.iptcAnnee, 4) + pad(c.iptcMois, 2) + pad(c.iptcJour, 2);
    // Any non-digit in the padded text refuses the whole date, and the caller then writes no date
    // dataset.
    for (QChar ch : date)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return {};
    return date.size() == 8 ? date : QString();
}

void ecrireExif(BlocExif& bloc, const ChampsPhoto& c) {
    const std::pair<quint32, const QString*> xp[] = {
        {TagXpTitre, &c.xpTitre}, {TagXpAuteur, &c.xpAuteur},     {TagXpCommentaire, &c.xpCommentaire},
        {TagXpSujet, &c.xpSujet}, {TagXpMotsCles, &c.xpMotsCles},
    };
    // Empty boxes are skipped, so clearing a box in the window never removes the existing EXIF
    // entry.
    for (const auto& [tag, texte] : xp)
        if (!texte->isEmpty())
            definirTexteXp(bloc, tag, *texte);
    if (!c.description.isEmpty())
        definirTexteExif(bloc, SelecteurIfd0, TagDescription, c.description);
    if (!c.dateHeure.isEmpty())
        definirTexteExif(bloc, SelecteurIfd0, TagDateHeure, c.dateHeure);
    if (!c.dateOrigine.isEmpty())
        definirTexteExif(bloc, SelecteurExif, TagDateOrigine, c.dateOrigine);
}

// The value of an IPTC list for its XMP mirror: set when the record holds some, removed when the save
// removed them all, left alone when there were none before either (the XMP may hold the only copy).
std::optional<QStringList> miroir(const BlocIptc& avant, const BlocIptc& apres, quint8 numero) {
    // avant is the record as loaded and apres the one about to be written; for example keywords
    // present before and all removed now give an empty list, which clears the XMP subject.
    const QStringList valeurs = apres.textes(numero);
    if (valeurs.isEmpty() && avant.textes(numero).isEmpty())
        return std::nullopt;
    return valeurs;
}

// Readers that prefer XMP must show what was just written: the Dublin Core properties of the photo's
// XMP packet, when it has one, follow the IPTC keywords, caption and by-lines and the XP title.
bool accorderXmp(FichierJpeg& jpeg, const BlocExif& exif, const BlocIptc& avant, const BlocIptc& apres) {
    // Only the first segment recognised as XMP is updated; a photo without one passes unchanged
    // and the function reports success.
    for (qsizetype i = 0; i < jpeg.segments().size(); ++i) {
        const QByteArray octets = jpeg.octetsSegment(jpeg.segments()[i]);
        if (!PaquetXmp::estSegmentXmp(octets))
            continue;
        PaquetXmp::ProprietesDublinCore dc;
        dc.sujets = miroir(avant, apres, 25);
        dc.createurs = miroir(avant, apres, 80);
        // The caption is a single value in XMP, so only the first caption dataset is mirrored; an
        // emptied caption list gives an empty description.
        if (const std::optional<QStringList> legende = miroir(avant, apres, 120))
            dc.description = legende->value(0);
        // The title is read back from the EXIF block already edited, so it reflects the XP title
        // just set; when that title is empty the XMP title is left as it was.
        if (const EntreeIfd* titre = exif.ifd0.trouver(TagXpTitre)) {
            const QString texte = ChargementPhoto::avantZero(texteXp(titre->donnees));
            if (!texte.isEmpty())
                dc.titre = texte;
        }
        const QByteArray nouveau = PaquetXmp::mettreAJourSegment(octets, dc);
        // An empty result means the packet could not be rewritten; composer then refuses the whole
        // save.
        if (nouveau.isEmpty())
            return false;
        jpeg.remplacerSegment(i, nouveau);
        return true; // the first packet is the main one; an extended packet has no such property
    }
    return true;
}

// A second APP1 segment holding "Exif" continues the first one (some writers cut a large EXIF block
// in pieces): the reader knows only the first piece.
bool exifEnPlusieursSegments(const FichierJpeg& jpeg) {
    // The segment bytes from offset 4 are compared with the six-byte "Exif" identifier followed by
    // two zero bytes.
    for (const SegmentJpeg& segment : jpeg.segments())
        if (segment.code == 0xE1 && jpeg.octetsSegment(segment).mid(4, 6) == QByteArray("Exif\0\0", 6))
            return true;
    return false;
}

QStringList anomaliesLecture(const PhotoMetadonnees& p) {
    QStringList anomalies = p.exif.anomalies;
    if (exifEnPlusieursSegments(p.jpeg))
        anomalies << QStringLiteral("données EXIF réparties sur plusieurs segments");
    anomalies << p.iptc.defauts();
    return anomalies;
}

} // namespace

namespace ChargementPhoto {

QString avantZero(const QString& texte) {
    // For example "ab\0cd" gives "ab"; text with no zero character is returned whole.
    const qsizetype zero = texte.indexOf(QChar(0));
    return zero < 0 ? texte : texte.left(zero);
}

void remplirDepuisBlocs(PhotoMetadonnees& p) {
    // Everything is reset first because the lists are filled by appending: calling this twice
    // would otherwise list each entry twice.
    p.champs = {};
    p.lignesIfd.clear();
    p.lignesIfd1.clear();
    p.lignesNote.clear();
    p.lignesIptc.clear();
    if (p.aExif)
        remplirExif(p);
    // IPTC is read even when the photo has no APP1 segment, so its boxes can fill without EXIF.
    remplirIptc(p);
}

PhotoMetadonnees charger(const QString& chemin) {
    PhotoMetadonnees p;
    p.chemin = chemin;
    if (!p.jpeg.lire(chemin, &p.erreurLecture)) {
        // A failed read leaves nothing half-parsed behind: lue stays false and every field stays
        // empty.
        p.jpeg = FichierJpeg();
        return p;
    }
    // A file without image data keeps its error message and lue false, and no record is parsed.
    if (!p.jpeg.aDesDonneesImage()) {
        p.erreurLecture = QStringLiteral("La photo ") + chemin +
                          QStringLiteral(" n'a pas de données d'image : elle ne sera pas modifiée.");
        return p;
    }
    p.lue = true;
    p.aExif = !p.jpeg.segmentExif().isEmpty();
    p.exif = lireExifAvecNote(p.jpeg);
    p.iptc = IptcJpeg::lire(p.jpeg);
    remplirDepuisBlocs(p);
    // What the readers had to skip would be lost by a save: such a photo is shown, never rewritten.
    const QStringList anomalies = anomaliesLecture(p);
    // The boxes stay filled from what could be read, but lue becomes false, which makes composer
    // refuse any save of this photo.
    if (!anomalies.isEmpty()) {
        p.lue = false;
        p.erreurLecture = QStringLiteral("La photo ") + chemin +
                          QStringLiteral(" a été lue avec des anomalies, elle ne sera pas modifiée : ") +
                          anomalies.join(QStringLiteral(" ; ")) + QLatin1Char('.');
    }
    return p;
}

void placerChampsIptc(const ChampsPhoto& c, BlocIptc& iptc) {
    unique(iptc, 116, c.iptcCopyright);
    unique(iptc, 120, c.iptcSousTitre);
    iptc.remplacerTextes(122, parties(c.iptcSousTitreEcrit, QStringLiteral(";")));
    iptc.remplacerTextes(25, parties(c.iptcMotsCles, QStringLiteral("\r\n")));
    unique(iptc, 15, c.iptcCategories);
    // An urgency index of -1 leaves any existing urgency dataset untouched, since nothing here
    // removes it.
    if (c.iptcUrgence >= 0)
        iptc.definirTexte(kMarqueur, kApplication, 10, QString::number(c.iptcUrgence + 1));
    iptc.remplacerTextes(80, parties(c.iptcAuteur, QStringLiteral(";")));
    iptc.remplacerTextes(85, parties(c.iptcTitreAuteur, QStringLiteral(";")));
    unique(iptc, 110, c.iptcCredits);
    unique(iptc, 115, c.iptcSource);
    unique(iptc, 5, c.iptcNomObjet);
    // The date dataset is cleared first; a new one is written only when the year box is filled and
    // dateIptc accepts all three boxes, so a bad date leaves no date at all.
    iptc.supprimer(kMarqueur, kApplication, 55, -1);
    if (!c.iptcAnnee.isEmpty()) {
        const QString date = dateIptc(c);
        if (!date.isEmpty())
            iptc.definirTexte(kMarqueur, kApplication, 55, date);
    }
    unique(iptc, 90, c.iptcVille);
    unique(iptc, 95, c.iptcProvince);
    unique(iptc, 101, c.iptcPays);
    // The by-line title holds the whole name of the photo when filled from it: the IIM allows 32 bytes.
    iptc.limiterOctets(85, 32);
}

namespace {

// The photo with the fields written into its records, ready to be saved: false with the message when
// the records cannot hold them.
bool composer(const PhotoMetadonnees& p, const ChampsPhoto& champs, FichierJpeg& jpeg, QString* erreur) {
    // The check on lue is the single gate for both sauver and preparer, so unread and anomalous
    // photos are never written.
    if (!p.lue) {
        if (erreur)
            *erreur = QStringLiteral("La photo ") + p.chemin +
                      QStringLiteral(" n'a pas pu être lue : elle n'est pas enregistrée.");
        return false;
    }
    // The records are changed on copies: a refused save leaves the loaded photo as it was.
    jpeg = p.jpeg;
    BlocExif exif = p.exif;
    BlocIptc iptc = p.iptc;
    ChampsPhoto c = champs;
    c.artiste.clear();
    c.copyright.clear();
    ecrireExif(exif, c);
    // The APP13 segments go first: they precede the EXIF segment in the file, whose maker note may
    // hold file offsets.
    placerChampsIptc(c, iptc);
    // The IPTC segments are placed in the file copy before the XMP and EXIF steps run on that same
    // copy.
    IptcJpeg::placer(jpeg, iptc);
    if (!accorderXmp(jpeg, exif, p.iptc, iptc)) {
        if (erreur)
            *erreur = QStringLiteral("Erreur d'écriture XMP de ") + p.chemin +
                      QStringLiteral(" : le paquet XMP de la photo ne peut pas être mis à jour.");
        return false;
    }
    QString raison;
    // The EXIF block with its maker note is placed last; its failure reason is appended to the
    // message.
    if (!placerExifAvecNote(jpeg, exif, &raison)) {
        if (erreur)
            *erreur =
                QStringLiteral("Erreur d'écriture Exif de ") + p.chemin + QStringLiteral(" : ") + raison;
        return false;
    }
    return true;
}

} // namespace

QString erreurEcriture(const QString& chemin, const QString& raison) {
    return QStringLiteral("Erreur d'écriture de la photo ") + chemin + QStringLiteral(" : ") + raison;
}

bool preparer(const PhotoMetadonnees& p, const ChampsPhoto& champs, RemplacementFichier& remplacement,
              QString* erreur) {
    FichierJpeg jpeg;
    // Composition and the write share the same error text forms as sauver, but the photo in memory
    // is not reloaded here.
    if (!composer(p, champs, jpeg, erreur))
        return false;
    QString raison;
    if (!jpeg.preparer(remplacement, &raison)) {
        if (erreur)
            *erreur = erreurEcriture(p.chemin, raison);
        return false;
    }
    return true;
}

bool sauver(PhotoMetadonnees& p, const ChampsPhoto& champs, QString* erreur) {
    FichierJpeg jpeg;
    if (!composer(p, champs, jpeg, erreur))
        return false;
    QString raison;
    // Only after a successful write is the photo reloaded, so p afterwards shows the file as
    // saved, including any anomalies found on reading it back.
    if (!jpeg.ecrire(p.chemin, &raison)) {
        if (erreur)
            *erreur = erreurEcriture(p.chemin, raison);
        return false;
    }
    p = charger(p.chemin);
    return true;
}

} // namespace ChargementPhoto
