#include "TempsLecture.h"

#include <gtest/gtest.h>

TEST(TempsLecture, ElapsedAndTotalAsAPlayerShowsThem) {
    struct Cas {
        qint64 position, duree;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, 0, "0:00 / 0:00"},
        {42900, 190400, "0:42 / 3:10"}, // seconds counted down
        {9999, 600000, "0:09 / 10:00"},
        {3725000, 7200000, "1:02:05 / 2:00:00"},
        {59999, 3600000, "0:59 / 1:00:00"},
        // At the very end, or a position reported past it: never more than the total.
        {190999, 190400, "3:10 / 3:10"},
        {250000, 190400, "3:10 / 3:10"},
        // A total not known yet: the position alone counts.
        {5000, 0, "0:05 / 0:00"},
        {-300, 4000, "0:00 / 0:04"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TempsLecture::ecoule(c.position, c.duree).toStdString(), c.attendu)
            << c.position << " " << c.duree;
}
