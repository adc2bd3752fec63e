/*
 * Checks OrdreClefs::ordonner against a reference stable sort. Each case's keys are turned into
 * views and ordered, and the result, a list of indices into the keys, must equal both the listed
 * order and the order std::stable_sort gives. The fixed cases cover prefixes, equal keys, bytes
 * above 0x7f, zero bytes and differences past sixteen bytes. A random run of 20000 keys then
 * compares the two on many shared beginnings.
 */
#include "OrdreClefs.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// What the order must be: plain byte order of the keys, equal keys as given.
std::vector<std::uint32_t> ordreAttendu(const std::vector<QByteArray>& clefs) {
    std::vector<std::uint32_t> ordre(clefs.size());
    // Indices 0 to n-1 are sorted by their keys. stable_sort leaves equal keys in index order, so
    // "b","a","b","a" gives 1, 3, 0, 2.
    std::iota(ordre.begin(), ordre.end(), 0u);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return clefs[a] < clefs[b]; });
    return ordre;
}

std::vector<std::uint32_t> ordonner(const std::vector<QByteArray>& clefs) {
    // The views refer to the QByteArrays held in clefs, which outlive the call. The returned
    // indices point into clefs.
    std::vector<QByteArrayView> vues(clefs.begin(), clefs.end());
    return OrdreClefs::ordonner(vues);
}

} // namespace

TEST(OrdreClefsTest, ByteOrderWithEqualKeysInTheOrderGiven) {
    struct Cas {
        const char* nom;
        std::vector<QByteArray> clefs;
        std::vector<std::uint32_t> ordre;
    };
    const std::vector<Cas> cas = {
        {"empty", {}, {}},
        {"a prefix comes first", {"2004-06plage", "2004-06", "2004-06plag"}, {1, 2, 0}},
        {"equal keys keep their order", {"b", "a", "b", "a"}, {1, 3, 0, 2}},
        {"differing after sixteen bytes",
         {"2004-06vacances/nice 0002", "2004-06vacances/nice 0001", "2004-06vacances/nice"},
         {2, 1, 0}},
        {"bytes above 0x7f after ASCII", {"\xc3\xa9t\xc3\xa9", "zoo", "\xc3\xa0"}, {1, 2, 0}},
        {"a zero byte against the end of a key",
         {QByteArray("ab\0", 3), QByteArray("ab"), QByteArray("ab\0\0", 4), QByteArray("ab\1", 3)},
         {1, 0, 2, 3}},
        {"a zero byte past sixteen bytes",
         {QByteArray("0123456789abcdefg\0", 18), QByteArray("0123456789abcdefg"),
          QByteArray("0123456789abcdef")},
         {2, 1, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(ordonner(c.clefs), c.ordre);
        // Checking the reference against the hand-written orders too lets the random test below
        // rely on it.
        EXPECT_EQ(ordreAttendu(c.clefs), c.ordre);
    }
}

// Enough keys for the two halves sorted apart and merged, many of them equal or sharing long
// beginnings (a folder's files of one month), some of them cut within the packed bytes.
TEST(OrdreClefsTest, ManyKeysSharingBeginningsAsAStableSortOrdersThem) {
    // A fixed seed gives the same keys on every run, so a failure repeats.
    std::mt19937 hasard(28);
    const QByteArray debuts[] = {"2004-06", "2004-06vacances/nice ", "9999-00", "2004-06vacances/nice 2",
                                 "\xc3\xa9t\xc3\xa9"};
    std::vector<QByteArray> clefs;
    for (int i = 0; i < 20000; ++i) {
        QByteArray c = debuts[hasard() % std::size(debuts)];
        const int suite = int(hasard() % 6);
        for (int k = 0; k < suite; ++k)
            c += "a0\x80 "[hasard() % 4];
        clefs.push_back(c);
    }
    EXPECT_EQ(ordonner(clefs), ordreAttendu(clefs));
}
