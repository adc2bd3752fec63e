#include "ReserveOctets.h"

#include <gtest/gtest.h>

#include <vector>

// Texts of every size, some larger than a block, all still whole once many more were taken after
// them, each ending with a zero for callers that read it as a C string.
TEST(ReserveOctetsTest, TextsStayWholeAsTheReserveGrows) {
    ReserveOctets reserve;
    std::vector<QByteArray> attendus;
    std::vector<QByteArray> gardes;
    for (int i = 0; i < 3000; ++i) {
        const int taille = i % 7 == 0 ? 5000 + i : i % 61;
        QByteArray t(taille, char('a' + i % 26));
        if (!t.isEmpty())
            t[0] = char('A' + i % 26);
        attendus.push_back(t);
        gardes.push_back(reserve.garder(t));
    }
    for (size_t i = 0; i < gardes.size(); ++i) {
        ASSERT_EQ(gardes[i], attendus[i]) << i;
        EXPECT_EQ(gardes[i].constData()[gardes[i].size()], '\0') << i;
    }
    ReserveOctets deplacee = std::move(reserve);
    EXPECT_EQ(gardes[1], attendus[1]);
    EXPECT_EQ(gardes[7], attendus[7]);
}
