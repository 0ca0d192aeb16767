#include "base/lru_cache.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(LruCache, ForgetsWhatWasUsedLeastRecently) {
  LruCache<int, int> cache(2);
  cache.Put(1, 10);
  cache.Put(2, 20);
  cache.Get(1);
  cache.Put(3, 30);
  EXPECT_EQ(cache.Get(2), nullptr);

  cache.Put(1, 11);
  EXPECT_EQ(cache.GetOrLoad(4, [] { return 40; }), 40);
  EXPECT_EQ(cache.Get(3), nullptr);
  EXPECT_EQ(cache.GetOrLoad(1, [] { return -1; }), 11);
  EXPECT_EQ(cache.Count(), 2u);
}

}  // namespace
}  // namespace vekt
