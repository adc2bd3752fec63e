#include "ZipEcriture.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h> // crc32_combine

#include <cstring>

namespace {

constexpr quint16 kVersion = 20;
constexpr quint16 kDeflate = 8;
constexpr quint16 kDescripteur = 0x0008; // sizes after the data: never written here
constexpr quint16 kDate1980 = 0x0021;    // 1 January 1980, as the rest of the workbook
constexpr quint32 kMaxi32 = 0xFFFFFFFF;
constexpr std::size_t kTailleSortie = 256 * 1024;

} // namespace

struct ZipEcriture::Octets {
    char octets[64];
    int n = 0;
    void mot(quint16 v) {
        octets[n++] = char(v & 0xFF);
        octets[n++] = char(v >> 8);
    }
    void long_(quint32 v) {
        mot(quint16(v & 0xFFFF));
        mot(quint16(v >> 16));
    }
};

struct ZipEcriture::Flux {
    isal_zstream z{};
    std::vector<uint8_t> memoire = std::vector<uint8_t>(ISAL_DEF_LVL1_DEFAULT);
    std::vector<uint8_t> sortie = std::vector<uint8_t>(kTailleSortie);
    qsizetype place = 0; // in places_
    qint64 positionTete = 0;
    std::size_t tailleTete = 0;
    quint32 crc = 0;    // of the data after the head
    quint64 entree = 0; // their size
    quint64 compresse = 0;
};

ZipEcriture::ZipEcriture(const QString& chemin) : fichier_(chemin) {
    // Unbuffered: a refused write shows at once, on the call that made it.
    echec_ = !fichier_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

ZipEcriture::~ZipEcriture() = default;

bool ZipEcriture::ecrire(const void* octets, qint64 taille) {
    if (!echec_ && fichier_.write(static_cast<const char*>(octets), taille) != taille)
        echec_ = true;
    return !echec_;
}

// The fields that the local header and the central directory both hold, in the same order.
void ZipEcriture::champsCommuns(Octets& o, const Place& p) {
    const EntreeZip& e = p.entree;
    o.mot(kVersion);
    o.mot(e.drapeaux);
    o.mot(e.methode);
    o.mot(e.heure);
    o.mot(e.date);
    o.long_(e.crc);
    o.long_(p.tailleCompressee);
    o.long_(e.taille);
    o.mot(quint16(e.nom.size()));
    o.mot(0); // extra field
}

bool ZipEcriture::ecrireEntete(const Place& p) {
    Octets o;
    o.long_(0x04034b50);
    champsCommuns(o, p);
    return ecrire(o.octets, o.n) && ecrire(p.entree.nom.constData(), p.entree.nom.size());
}

bool ZipEcriture::copier(const EntreeZip& entree) {
    if (echec_ || flux_ || entree.nom.size() > 0xFFFF || quint64(entree.donnees.size()) > kMaxi32)
        return echouer();
    Place p;
    p.entree = entree;
    p.entree.donnees.clear();
    p.entree.drapeaux &= quint16(~kDescripteur);
    p.tailleCompressee = quint32(entree.donnees.size());
    p.position = fichier_.pos();
    places_ << p;
    return ecrireEntete(p) && ecrire(entree.donnees.constData(), entree.donnees.size());
}

bool ZipEcriture::commencer(const QByteArray& nom, std::string_view tete) {
    if (echec_ || flux_ || nom.size() > 0xFFFF || tete.size() > 0xFFFF)
        return echouer();
    auto f = std::make_unique<Flux>();
    // ISA-L's fastest level: deflating is most of the time of a large entry, and zlib's fastest level
    // is several times slower for a slightly smaller file.
    isal_deflate_init(&f->z);
    f->z.level = 1;
    f->z.level_buf = f->memoire.data();
    f->z.level_buf_size = uint32_t(f->memoire.size());
    f->z.gzip_flag = IGZIP_DEFLATE; // raw deflate, as a zip entry holds it
    f->z.flush = NO_FLUSH;
    Place p;
    p.entree.nom = nom;
    p.entree.methode = kDeflate;
    p.entree.date = kDate1980;
    p.position = fichier_.pos();
    places_ << p;
    f->place = places_.size() - 1;
    // The sizes and the CRC are written over once known.
    if (!ecrireEntete(p))
        return false;
    // A stored block that is not the last one: a zero byte (its header and the padding to the
    // byte), then the length and its complement.
    Octets o;
    o.octets[o.n++] = 0;
    o.mot(quint16(tete.size()));
    o.mot(quint16(~tete.size()));
    if (!ecrire(o.octets, o.n))
        return false;
    f->positionTete = fichier_.pos();
    f->tailleTete = tete.size();
    flux_ = std::move(f);
    return ecrire(tete.data(), qint64(tete.size()));
}

bool ZipEcriture::deflater(bool fin) {
    isal_zstream& z = flux_->z;
    z.end_of_stream = fin ? 1 : 0;
    do {
        z.next_out = flux_->sortie.data();
        z.avail_out = uint32_t(flux_->sortie.size());
        if (isal_deflate(&z) != COMP_OK)
            return echouer();
        const std::size_t produit = flux_->sortie.size() - z.avail_out;
        flux_->compresse += produit;
        if (!ecrire(flux_->sortie.data(), qint64(produit)))
            return false;
    } while (z.avail_in > 0 || z.avail_out == 0 || (fin && z.internal_state.state != ZSTATE_END));
    return true;
}

bool ZipEcriture::ajouter(std::string_view donnees) {
    if (echec_ || !flux_)
        return echouer();
    // ISA-L counts in 32 bits: large data go in slices.
    while (!donnees.empty()) {
        const std::size_t tranche = std::min<std::size_t>(donnees.size(), 1u << 30);
        auto* octets = reinterpret_cast<uint8_t*>(const_cast<char*>(donnees.data()));
        flux_->crc = crc32_gzip_refl(flux_->crc, octets, uint64_t(tranche));
        flux_->entree += tranche;
        flux_->z.next_in = octets;
        flux_->z.avail_in = uint32_t(tranche);
        if (!deflater(false))
            return false;
        donnees.remove_prefix(tranche);
    }
    return true;
}

bool ZipEcriture::terminer(std::string_view teteFinale) {
    if (echec_ || !flux_ || teteFinale.size() != flux_->tailleTete)
        return echouer();
    if (!deflater(true))
        return false;
    const quint64 taille = quint64(teteFinale.size()) + flux_->entree;
    const quint64 tailleCompressee = 5 + quint64(teteFinale.size()) + flux_->compresse;
    // No zip64 here: an entry of 4 GiB or more is refused rather than written wrong.
    if (taille > kMaxi32 || tailleCompressee > kMaxi32)
        return echouer();
    Place& p = places_[flux_->place];
    const auto* tete = reinterpret_cast<const uint8_t*>(teteFinale.data());
    const uLong crcTete = crc32_gzip_refl(0, tete, uint64_t(teteFinale.size()));
    p.entree.crc = quint32(crc32_combine(crcTete, flux_->crc, z_off_t(flux_->entree)));
    p.entree.taille = quint32(taille);
    p.tailleCompressee = quint32(tailleCompressee);
    const qint64 fin = fichier_.pos();
    Octets o;
    o.long_(p.entree.crc);
    o.long_(p.tailleCompressee);
    o.long_(p.entree.taille);
    const bool ok = fichier_.seek(flux_->positionTete) &&
                    ecrire(teteFinale.data(), qint64(teteFinale.size())) && fichier_.seek(p.position + 14) &&
                    ecrire(o.octets, o.n) && fichier_.seek(fin);
    flux_.reset();
    return ok || echouer();
}

bool ZipEcriture::fermer() {
    if (echec_ || flux_)
        return echouer();
    const qint64 debut = fichier_.pos();
    for (const Place& p : places_) {
        if (p.position > qint64(kMaxi32))
            return echouer();
        Octets o;
        o.long_(0x02014b50);
        o.mot(kVersion); // made by: MS-DOS attributes
        champsCommuns(o, p);
        o.mot(0); // comment
        o.mot(0); // disk
        o.mot(0); // internal attributes
        o.long_(0);
        o.long_(quint32(p.position));
        if (!ecrire(o.octets, o.n) || !ecrire(p.entree.nom.constData(), p.entree.nom.size()))
            return false;
    }
    const qint64 taille = fichier_.pos() - debut;
    if (places_.size() > 0xFFFF || debut > qint64(kMaxi32))
        return echouer();
    Octets o;
    o.long_(0x06054b50);
    o.mot(0);
    o.mot(0);
    o.mot(quint16(places_.size()));
    o.mot(quint16(places_.size()));
    o.long_(quint32(taille));
    o.long_(quint32(debut));
    o.mot(0);
    if (!ecrire(o.octets, o.n))
        return false;
    fichier_.close();
    if (fichier_.error() != QFileDevice::NoError)
        echec_ = true;
    return !echec_;
}
