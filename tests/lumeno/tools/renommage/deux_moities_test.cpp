#include "DeuxMoities.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

// Both halves run, the second on another thread; a failure of the second reaches the caller once
// the first is done, and a failure of the first still waits for the second.
TEST(DeuxMoities, LesDeuxMoitiesEtLeursErreurs) {
    std::thread::id ici = std::this_thread::get_id(), premiere, seconde;
    DeuxMoities::executer([&] { premiere = std::this_thread::get_id(); },
                          [&] { seconde = std::this_thread::get_id(); });
    EXPECT_EQ(premiere, ici);
    EXPECT_NE(seconde, std::thread::id());
    EXPECT_NE(seconde, ici);

    bool premiereFinie = false;
    EXPECT_THROW(
        DeuxMoities::executer([&] { premiereFinie = true; }, [] { throw std::runtime_error("seconde"); }),
        std::runtime_error);
    EXPECT_TRUE(premiereFinie);

    bool secondeFinie = false;
    EXPECT_THROW(
        DeuxMoities::executer([] { throw std::logic_error("premiere"); }, [&] { secondeFinie = true; }),
        std::logic_error);
    EXPECT_TRUE(secondeFinie);
}
