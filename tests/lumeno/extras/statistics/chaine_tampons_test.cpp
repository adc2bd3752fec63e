/*
 * Tests ChaineTampons, which takes the strings handed to passer and gives them, in order, to a
 * treatment running on another thread. Each passer leaves the caller's string empty, and finir
 * waits for the work and reports whether every treatment succeeded.
 */
#include "ChaineTampons.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ChaineTampons, EveryBufferIsTreatedInOrderAndComesBackEmpty) {
    // One buffer, then three, so a single buffer alone still keeps the order.
    for (const int tampons : {1, 3}) {
        std::vector<std::string> traites;
        std::thread::id fil;
        ChaineTampons chaine(
            [&](std::string_view t) {
                fil = std::this_thread::get_id();
                // A slow treatment: the filling thread waits for an empty buffer.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                traites.emplace_back(t);
                return true;
            },
            tampons);
        std::string tampon;
        for (int i = 0; i < 40; ++i) {
            tampon = "bloc " + std::to_string(i);
            chaine.passer(tampon);
            EXPECT_TRUE(tampon.empty());
        }
        EXPECT_TRUE(chaine.finir());
        ASSERT_EQ(traites.size(), 40u);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(traites[std::size_t(i)], "bloc " + std::to_string(i));
        // The thread seen inside the treatment must not be the test's own.
        EXPECT_NE(fil, std::this_thread::get_id());
    }
}

TEST(ChaineTampons, AFailedTreatmentDropsTheBuffersAfterIt) {
    int traites = 0;
    // The third call returns false (3 < 3), so the seven later buffers are dropped and the count
    // stops at 3.
    ChaineTampons chaine([&](std::string_view) { return ++traites < 3; });
    std::string tampon;
    for (int i = 0; i < 10; ++i) {
        tampon = "x";
        chaine.passer(tampon);
    }
    EXPECT_FALSE(chaine.finir());
    EXPECT_TRUE(chaine.enEchec());
    EXPECT_EQ(traites, 3);
}

TEST(ChaineTampons, NothingPassedEndsAtOnce) {
    bool appele = false;
    // The assignment yields true, so the treatment would succeed if it ran.
    ChaineTampons chaine([&](std::string_view) { return appele = true; });
    EXPECT_TRUE(chaine.finir());
    EXPECT_FALSE(appele);
}

} // namespace
