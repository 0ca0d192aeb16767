/*
 * Overfills a cache of two entries and checks which key each Put pushes out.
 */
#include "base/lru_cache.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(LruCache, ForgetsWhatWasUsedLeastRecently) {
  LruCache<int, int> cache(2);
  cache.Put(1, 10);
  cache.Put(2, 20);
  // This makes 2 the oldest key, so adding 3 drops it.
  cache.Get(1);
  cache.Put(3, 30);
  EXPECT_EQ(cache.Get(2), nullptr);

  // Overwriting also counts as use, so 4 pushes out 3.
  cache.Put(1, 11);
  EXPECT_EQ(cache.Put(4, 40), 40);
  EXPECT_EQ(cache.Get(3), nullptr);
  ASSERT_NE(cache.Get(1), nullptr);
  EXPECT_EQ(*cache.Get(1), 11);
  EXPECT_EQ(cache.Count(), 2u);
}

}  // namespace
}  // namespace vekt
