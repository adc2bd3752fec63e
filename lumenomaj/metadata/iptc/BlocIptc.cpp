/*
 * Turns the APP13 payloads of a photo into IPTC datasets and builds them back. On reading,
 * lireSegments checks the marker and length of each segment and passes the payloads to
 * lireCharges. lireCharges keeps payloads that are not Photoshop payloads as they are, joins the
 * resource bytes of the Photoshop ones, parses them, and decodes the first IPTC resource with
 * lireIptc. Edits change only donnees_, keeping datasets grouped by their numbers. On writing,
 * construireCharges puts the datasets into a copy of the resources read, using positionIptc_,
 * updates the digest, and cuts the result into payloads; construireSegments frames each payload.
 */
#include "BlocIptc.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <tuple>

namespace {

// Used as the identifier when none was read, for example when the payload began directly with
// "8BIM"; construireCharges adds a NUL after it.
const QByteArray kPhotoshop("Photoshop 3.0");

// A Photoshop payload: its identifier (empty when it starts right at "8BIM") and its resource bytes.
struct ChargePhotoshop {
    bool photoshop = false;
    QByteArray identifiant;
    QByteArray ressources;
};

// Example: "Photoshop 3.0\0" followed by "8BIM…" gives the identifier "Photoshop 3.0" and the
// resource bytes after the NUL. A payload with no NUL, or whose identifier matches neither prefix
// and is not followed by "8BIM", comes back with photoshop false.
ChargePhotoshop analyserCharge(const QByteArray& charge) {
    ChargePhotoshop c;
    if (charge.startsWith("8BIM")) {
        c.photoshop = true;
        c.ressources = charge;
        return c;
    }
    const qsizetype zero = charge.indexOf('\0');
    if (zero < 0)
        return c;
    const QByteArray identifiant = charge.left(zero);
    // Old versions of Photoshop wrote "Adobe_Photoshop2.5:"; other APP13 uses (Adobe_CM…) are not ours.
    if (identifiant.startsWith("Photoshop") || identifiant.startsWith("Adobe_Photoshop") ||
        charge.mid(zero + 1, 4) == "8BIM") {
        // Any identifier is also accepted when "8BIM" follows its NUL directly.
        c.photoshop = true;
        c.identifiant = identifiant;
        c.ressources = charge.mid(zero + 1);
    }
    return c;
}

// Only the low 16 bits are written, high byte first, so callers split larger values before calling
// it.
void ajouter16(QByteArray& octets, quint32 valeur) {
    octets.append(static_cast<char>((valeur >> 8) & 0xFF)).append(static_cast<char>(valeur & 0xFF));
}

// Each dataset is written as marker, record, number, length and data, in list order. Example:
// 40000 bytes of data (0x9C40) is too long for the short form and gives the length bytes 80 04 00
// 00 9C 40.
QByteArray ecrireDonnees(const QList<DonneeIptc>& donnees) {
    QByteArray octets;
    for (const DonneeIptc& d : donnees) {
        octets.append(static_cast<char>(d.marqueur))
            .append(static_cast<char>(d.enregistrement))
            .append(static_cast<char>(d.numero));
        const auto longueur = static_cast<quint32>(d.donnees.size());
        // Bit 15 flags the extended form, so 0x7FFF is the largest length the two-byte form can
        // carry.
        if (longueur <= 0x7FFF) {
            ajouter16(octets, longueur);
        } else {
            // Extended form: the high bit set and the count of the length bytes that follow.
            ajouter16(octets, 0x8004);
            // The four length bytes go out as two 16-bit halves, high half first.
            ajouter16(octets, longueur >> 16);
            ajouter16(octets, longueur & 0xFFFF);
        }
        octets += d.donnees;
    }
    return octets;
}

bool memesNumeros(const DonneeIptc& d, quint8 marqueur, quint8 enregistrement, quint8 numero) {
    return d.marqueur == marqueur && d.enregistrement == enregistrement && d.numero == numero;
}

} // namespace

const QByteArray BlocIptc::kJeuUtf8("\x1B%G");

// A segment shorter than 4 bytes or not starting FF ED is skipped. The length field counts itself,
// so the payload is the length minus 2 bytes, starting at offset 4. A truncated segment still
// gives what is present. Example: a length of 16 in a 10-byte segment is reported as 18 announced
// and 10 present, and the payload holds the 6 bytes that are there.
BlocIptc BlocIptc::lireSegments(const QList<QByteArray>& segments) {
    QList<QByteArray> charges;
    QStringList defauts;
    for (const QByteArray& segment : segments) {
        if (segment.size() < 4 || static_cast<quint8>(segment[0]) != 0xFF ||
            static_cast<quint8>(segment[1]) != 0xED) {
            defauts << QStringLiteral("Segment APP13 mal formé, ignoré.");
            continue;
        }
        const int longueur = qFromBigEndian<quint16>(segment.constData() + 2);
        if (longueur < 2 || longueur + 2 > segment.size())
            defauts << QStringLiteral("Segment APP13 tronqué : %1 octets annoncés, %2 présents.")
                           .arg(longueur + 2)
                           .arg(segment.size());
        charges << segment.mid(4, qMax(0, longueur - 2));
    }
    BlocIptc bloc = lireCharges(charges);
    // Segment defects come first, then those found inside the payloads, which follows the order of
    // the checks.
    bloc.defauts_ = defauts + bloc.defauts_;
    return bloc;
}

// Resource bytes from every Photoshop payload are joined in order, because one resource can span
// several segments. Only the first Photoshop identifier is kept. Only the first resource numbered
// 0x0404 is decoded; its index is kept in positionIptc_.
BlocIptc BlocIptc::lireCharges(const QList<QByteArray>& charges) {
    BlocIptc bloc;
    QByteArray suite;
    bool identifiantLu = false;
    for (const QByteArray& charge : charges) {
        const ChargePhotoshop c = analyserCharge(charge);
        if (!c.photoshop) {
            // Payloads that are not Photoshop payloads are kept whole and in order;
            // construireCharges places them after the Photoshop payloads.
            bloc.etrangers_ << charge;
            continue;
        }
        if (!identifiantLu) {
            bloc.identifiant_ = QString::fromLatin1(c.identifiant);
            identifiantLu = true;
        }
        suite += c.ressources;
    }
    bloc.ressources_ = RessourcesPhotoshop::lire(suite);
    bloc.defauts_ << bloc.ressources_.defauts;
    for (int i = 0; i < bloc.ressources_.ressources.size(); ++i) {
        if (bloc.ressources_.ressources[i].numero == RessourcesPhotoshop::kNumeroIptc) {
            bloc.positionIptc_ = i;
            bloc.lireIptc(bloc.ressources_.ressources[i].donnees);
            // Any later IPTC resource stays in ressources_ and is written back unchanged, like any
            // other resource.
            break;
        }
    }
    return bloc;
}

// Parsing stops at the first problem, and the datasets read up to then are kept. A tail of zero
// bytes only is kept as padding so it can be written back. Any other byte where a marker should be
// is reported as a defect.
void BlocIptc::lireIptc(const QByteArray& octets) {
    const qsizetype taille = octets.size();
    qsizetype pos = 0;
    while (pos < taille) {
        if (static_cast<quint8>(octets[pos]) != kMarqueur) {
            const QByteArray reste = octets.mid(pos);
            if (reste.count('\0') == reste.size())
                remplissage_ = reste;
            else
                defauts_ << QStringLiteral("Donnée IPTC illisible à la position %1.").arg(pos);
            return;
        }
        // A dataset header takes 5 bytes: marker, record, number and a two-byte length.
        if (taille - pos < 5) {
            defauts_ << QStringLiteral("Donnée IPTC tronquée à la position %1.").arg(pos);
            return;
        }
        DonneeIptc d;
        d.marqueur = kMarqueur;
        d.enregistrement = static_cast<quint8>(octets[pos + 1]);
        d.numero = static_cast<quint8>(octets[pos + 2]);
        quint64 longueur = qFromBigEndian<quint16>(octets.constData() + pos + 3);
        pos += 5;
        // With bit 15 set, the low 15 bits give how many length bytes follow, and only 1 to 4 are
        // accepted. Example: 80 04 00 01 00 00 means a length of 65536.
        if (longueur & 0x8000) {
            const int nombreOctets = static_cast<int>(longueur & 0x7FFF);
            if (nombreOctets < 1 || nombreOctets > 4 || taille - pos < nombreOctets) {
                defauts_ << QStringLiteral("Longueur étendue IPTC illisible à la position %1.").arg(pos - 5);
                return;
            }
            longueur = 0;
            for (int i = 0; i < nombreOctets; ++i)
                longueur = (longueur << 8) | static_cast<quint8>(octets[pos + i]);
            pos += nombreOctets;
        }
        // Data longer than what remains keep the bytes present and end the parse. On writing, that
        // dataset gets a length that matches the shorter data.
        if (longueur > static_cast<quint64>(taille - pos)) {
            defauts_ << QStringLiteral("Donnée IPTC %1:%2 tronquée : %3 octets annoncés, %4 présents.")
                            .arg(d.enregistrement)
                            .arg(d.numero)
                            .arg(longueur)
                            .arg(taille - pos);
            d.donnees = octets.mid(pos);
            donnees_ << d;
            return;
        }
        d.donnees = octets.mid(pos, static_cast<qsizetype>(longueur));
        donnees_ << d;
        pos += static_cast<qsizetype>(longueur);
    }
}

// A copy of the resources as read, without the IPTC resource. Dataset edits live in donnees_, so
// they never show up here.
QList<RessourcePhotoshop> BlocIptc::autresRessources() const {
    QList<RessourcePhotoshop> autres = ressources_.ressources;
    if (positionIptc_ >= 0)
        autres.removeAt(positionIptc_);
    return autres;
}

// Empty data means removal. The method counts the datasets with the same three numbers. When not
// adding, the occurrence-th one is replaced in place. Otherwise the new dataset goes after the
// last dataset with the same numbers, or before the first dataset with a larger key, or at the
// end. Example: for 1:90, 2:25, 2:25, 2:120, setting occurrence 3 of 2:25 inserts at index 3.
void BlocIptc::definirOctets(quint8 marqueur, quint8 enregistrement, quint8 numero, const QByteArray& donnees,
                             int occurrence, bool ajout) {
    if (donnees.isEmpty()) {
        supprimer(marqueur, enregistrement, numero, occurrence);
        return;
    }
    int compte = 0;
    int derniereEgale = -1;
    for (int i = 0; i < donnees_.size(); ++i) {
        if (!memesNumeros(donnees_[i], marqueur, enregistrement, numero))
            continue;
        derniereEgale = i;
        if (!ajout && ++compte == occurrence) {
            donnees_[i].donnees = donnees;
            return;
        }
    }
    DonneeIptc nouvelle{marqueur, enregistrement, numero, donnees};
    int position = donnees_.size();
    if (derniereEgale >= 0) {
        // After its namesakes, so that repeated values keep the order they were set in.
        position = derniereEgale + 1;
    } else {
        // Tuples compare field by field as numbers, so 2:5 sorts before 2:25, and 2:25 before
        // 2:120.
        const auto cle = [](const DonneeIptc& d) {
            return std::make_tuple(d.marqueur, d.enregistrement, d.numero);
        };
        for (int i = 0; i < donnees_.size(); ++i) {
            if (cle(donnees_[i]) > cle(nouvelle)) {
                position = i;
                break;
            }
        }
    }
    donnees_.insert(position, nouvelle);
}

// With -1, every match is removed. Otherwise only the occurrence-th match, counted in list order,
// is removed. i does not advance after a removal, because the next element has moved into slot i.
void BlocIptc::supprimer(quint8 marqueur, quint8 enregistrement, quint8 numero, int occurrence) {
    int compte = 0;
    for (int i = 0; i < donnees_.size();) {
        if (memesNumeros(donnees_[i], marqueur, enregistrement, numero)) {
            ++compte;
            if (occurrence == -1 || compte == occurrence) {
                donnees_.removeAt(i);
                if (occurrence != -1)
                    return;
                continue;
            }
        }
        ++i;
    }
}

// Only non-empty values are counted, so "a", "", "b" set occurrences 1 and 2. After the removal,
// each call finds one fewer dataset with these numbers than its occurrence, so each value is
// inserted after the one before it.
void BlocIptc::remplacerTextes(quint8 numero, const QStringList& valeurs) {
    supprimer(kMarqueur, kApplication, numero, -1);
    int occurrence = 0;
    for (const QString& valeur : valeurs) {
        if (!valeur.isEmpty())
            definirTexte(kMarqueur, kApplication, numero, valeur, ++occurrence, false);
    }
}

// The new IPTC bytes replace the old resource at the same index, with the padding read after them.
// Without an IPTC resource read, a new one is placed first. With no datasets, the old resource is
// removed.
QList<QByteArray> BlocIptc::construireCharges() const {
    SuiteRessources suite = ressources_;
    QByteArray donneesIptc;
    if (!donnees_.isEmpty()) {
        donneesIptc = ecrireDonnees(donnees_);
        if (positionIptc_ >= 0) {
            donneesIptc += remplissage_;
            suite.ressources[positionIptc_].donnees = donneesIptc;
        } else {
            RessourcePhotoshop iptc;
            iptc.numero = RessourcesPhotoshop::kNumeroIptc;
            iptc.donnees = donneesIptc;
            suite.ressources.prepend(iptc);
        }
    } else if (positionIptc_ >= 0) {
        suite.ressources.removeAt(positionIptc_);
    }
    // The digest tells readers whether the XMP was written with this IPTC: when the datasets change it
    // follows them (MD5 of the IPTC block), and goes with them when none is left. Unchanged datasets
    // leave it as it was.
    const QByteArray donneesLues =
        positionIptc_ >= 0 ? ressources_.ressources[positionIptc_].donnees : QByteArray();
    // Runs only when the IPTC bytes differ from those read. Walking backwards means removeAt skips
    // no entry. Every digest resource found is updated.
    for (qsizetype i = suite.ressources.size() - 1; i >= 0 && donneesIptc != donneesLues; --i) {
        if (suite.ressources[i].numero != RessourcesPhotoshop::kNumeroDigestIptc)
            continue;
        if (donneesIptc.isEmpty())
            suite.ressources.removeAt(i);
        else
            suite.ressources[i].donnees = QCryptographicHash::hash(donneesIptc, QCryptographicHash::Md5);
    }

    QList<QByteArray> charges;
    const QByteArray octets = RessourcesPhotoshop::ecrire(suite);
    // An empty serialization produces no Photoshop payload, and only the foreign payloads are
    // returned.
    if (!octets.isEmpty()) {
        const QByteArray entete =
            (identifiant_.isEmpty() ? kPhotoshop : identifiant_.toLatin1()) + QByteArray(1, '\0');
        // Even pieces keep every segment length even.
        const qsizetype morceau = (kChargeMaxi - entete.size()) & ~qsizetype(1);
        // Example: the header "Photoshop 3.0\0" takes 14 bytes, so each piece is (65533 − 14) & ~1
        // = 65518 bytes. 100000 resource bytes then give pieces of 65518 and 34482 bytes.
        for (qsizetype pos = 0; pos < octets.size(); pos += morceau)
            charges << entete + octets.mid(pos, morceau);
    }
    // Foreign payloads always come after the Photoshop ones, wherever they sat when read.
    return charges + etrangers_;
}

// The length covers its own two bytes: a payload of 65533 bytes gives 65535, the largest value the
// field holds.
QList<QByteArray> BlocIptc::construireSegments() const {
    QList<QByteArray> segments;
    for (const QByteArray& charge : construireCharges()) {
        QByteArray segment("\xFF\xED", 2);
        ajouter16(segment, static_cast<quint32>(charge.size() + 2));
        segments << segment + charge;
    }
    return segments;
}
