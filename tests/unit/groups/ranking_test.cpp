#include "groups/ranking.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Ranking, PlacesTiesInOrderOfArrivalButGivesTheLastPlaceToTheLatest) {
  Ranking ranking(3);
  EXPECT_EQ(ranking.GetInsertedPosition(5), 0U);
  EXPECT_EQ(ranking.GetInsertedPosition(9), 0U);
  EXPECT_EQ(ranking.GetInsertedPosition(9), 1U);
  EXPECT_EQ(ranking.GetInsertedPosition(2), std::nullopt);
  EXPECT_EQ(ranking.GetInsertedPosition(5), 2U);
  EXPECT_EQ(ranking.GetInsertedPosition(10), 0U);
  EXPECT_EQ(ranking.GetInsertedPosition(5), std::nullopt);
  EXPECT_EQ(Ranking(0).GetInsertedPosition(1), std::nullopt);
}

}  // namespace
}  // namespace vekt
